// Text of scripts that ImGui cannot draw code point by code point. ImGui puts
// one glyph per code point, left to right; Arabic letters must join and run
// right to left, and Devanagari letters form conjuncts and reorder their
// vowel signs. So a text in logical order is shaped (HarfBuzz) and ordered
// (FriBidi) into a *display string* in visual order, where each shaped
// Arabic or Devanagari glyph is a Private Use Area code point standing for
// one glyph instance (glyph id, advance, offset). Fonts::Load registers the
// instances the language's tables need as custom glyphs of every font.
//
// Text without such scripts (English, Cyrillic, Latin, Chinese) passes
// through unchanged after a byte scan. Every text the interface draws goes
// through Shaped (or one of the helpers below) just before it reaches ImGui.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TextShaping {

// The script fonts shaping uses (their Regular and Bold faces share glyph ids).
enum class Script : uint8_t { Arabic = 0, Devanagari = 1 };
constexpr int kScriptCount = 2;

// What one display code point stands for, in font units of the Regular face.
struct Glyph {
  Script script = Script::Arabic;
  uint16_t id = 0;
  int16_t advance = 0;
  int16_t xOffset = 0;
  int16_t yOffset = 0;  // up is positive
};

// First code point of the glyph instances; ImWchar is 16-bit, so the Private
// Use Area U+E000..U+F8FF holds at most 6400 of them.
constexpr ImWchar kFirstCode = 0xE000;
constexpr int kMaxGlyphs = 0xF8FF - 0xE000 + 1;

// Font file of a script ("" when the system lacks it).
std::string ScriptFontFile(Script script, bool bold);

// Starts the glyph set of a language (forgets instances and cached strings):
// called by the font loader, which then registers the language's texts.
void BeginGlyphSet(bool rightToLeft);
// Shapes `text`, adding every glyph instance it needs to the set.
void RegisterText(std::string_view text);
// The instances registered, in code point order (code = kFirstCode + index).
const std::vector<Glyph>& RegisteredGlyphs();

// Whether `text` holds a letter that needs shaping (a byte scan, no allocation).
bool NeedsShaping(std::string_view text);
// Whether `text` holds a right-to-left letter.
bool HasRightToLeft(std::string_view text);
// The display string of a logical text (not cached; text that needs no
// shaping comes back as it is). A glyph missing from the set falls back to
// the nearest registered form, reported once.
std::string Display(std::string_view logical);

// One line of a paragraph as pieces drawn left to right, for text whose
// pieces have styles of their own. The paragraph's levels are resolved as a
// whole (a wrapped line reads as its part of the paragraph does); a piece is
// a byte range [begin, end) of the paragraph of one direction, also cut at
// every byte offset of `cuts`, with its display string.
struct LinePiece {
  size_t begin = 0, end = 0;
  bool rightToLeft = false;
  std::string shown;
};
std::vector<LinePiece> LinePieces(std::string_view paragraph, size_t lineBegin, size_t lineEnd,
                                  const std::vector<size_t>& cuts = {});

// The display string to hand to ImGui, valid until the end of the frame.
// An ImGui "##id" / "###id" suffix is kept as it is.
const char* Shaped(const char* text);
const char* Shaped(const std::string& text);
const char* Shaped(std::string&& text);
const char* Shaped(std::string_view text);
// As Shaped, for a piece of text drawn by begin and end pointers: the piece
// itself when it needs no shaping.
std::string_view ShapedView(std::string_view text);
// printf-style formatting first, then shaping.
const char* ShapedF(const char* fmt, ...) IM_FMTARGS(1);

// Whether the language shown reads right to left (Arabic): its paragraphs
// and labels line up at the right edge of their area.
bool RightToLeftLayout();
// Whether `logical` lines up at the right edge of its area: in a
// right-to-left language always, elsewhere when it holds a right-to-left letter.
bool AlignsRight(std::string_view logical);
// While one lives, texts line up by their own letters only, whatever the
// language (a terminal's typed commands): right-to-left text at the right,
// any other at the left.
class AsWrittenScope {
 public:
  AsWrittenScope();
  ~AsWrittenScope();
  AsWrittenScope(const AsWrittenScope&) = delete;
  AsWrittenScope& operator=(const AsWrittenScope&) = delete;
};

// Text wrapped at the current wrap position (ImGui::PushTextWrapPos; the
// window's right edge when none), in the given colour (alpha 0: the style's).
// Right-to-left text breaks in logical order (the first line is the start of
// the sentence) and each line is drawn in visual order, right-aligned (as is
// every line in a right-to-left language).
void TextWrapped(std::string_view logical, ImVec4 color = ImVec4(0, 0, 0, 0));
void TextWrappedF(const char* fmt, ...) IM_FMTARGS(1);
void TextWrappedColoredF(ImVec4 color, const char* fmt, ...) IM_FMTARGS(2);
// ImDrawList::AddText with a wrap width, and the size it takes, for logical
// text: right-to-left lines break and align as in TextWrapped.
void AddTextWrapped(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, ImU32 color, std::string_view logical,
                    float wrapWidth);
ImVec2 MeasureWrapped(ImFont* font, float size, std::string_view logical, float wrapWidth);
// Left-to-right display text with the line breaks ImGui makes at `width`,
// except that a break inside an amount ("2,016," | "000$": ImGui allows one
// after any ',' or '.') moves back to the space before the amount. Answers
// the text itself when no break moves, else the text with its breaks as
// '\n', which ImGui then draws the same way at that width.
std::string KeepAmountsWhole(ImFont* font, float size, std::string_view shown, float width);
// A paragraph wrapped at `wrapWidth` with each line centred on `centreX`,
// from `top` down, in every language; answers the size it takes.
ImVec2 AddTextCentred(ImDrawList* dl, ImFont* font, float size, float centreX, float top, ImU32 color,
                      std::string_view logical, float wrapWidth);
// Splits a logical text into lines no wider than `width` with `font` at
// `size`, in logical order; each line comes back as a display string.
std::vector<std::string> WrapLines(std::string_view logical, float width, ImFont* font, float size);

// Called at the start of every frame: display strings from the previous
// frame may be dropped from here on.
void NewFrame();
// Cached display strings now (for tests).
size_t CachedCount();

}  // namespace TextShaping

using TextShaping::Shaped;
using TextShaping::ShapedF;
