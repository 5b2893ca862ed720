// Fuzz target: the colour, bold and noparse tags of the game's texts (a
// table's text, or one with a player's name put in). Parsing must never
// crash, hang or leak; runs are never empty and a run always differs in look
// from the one before it (they merge); a colour that reads is within 0..1;
// a player-typed name, escaped, shows exactly as typed and leaves the look of
// what follows it as it was; and the text laid out in lines (at a wrap width
// the first byte picks) keeps every letter of a UTF-8 text, in order.
#include <cmath>

#include "fuzz_support.h"
#include "platform/ui/text_shaping.h"
#include "state/utf8.h"
#include "ui_kit/rich_text.h"

namespace {
bool SameLook(const RichRun& a, const RichRun& b) {
  return a.colored == b.colored && a.bold == b.bold && a.color.x == b.color.x && a.color.y == b.color.y &&
         a.color.z == b.color.z && a.color.w == b.color.w;
}

std::string Letters(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\n') out.push_back(c);
  return out;
}

// Whether every byte belongs to a whole code point. A tag between the bytes of
// one letter (only in text that is not UTF-8) gives a run of half a letter,
// which the shaper draws with the letter's other half.
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size(); i += Utf8::Decode(text, i).length)
    if (!Utf8::Decode(text, i).valid) return false;
  return true;
}

// ImGui's own font: measuring needs a font but no window or context.
ImFont* Font() {
  static ImFont* font = [] {
    auto* atlas = new ImFontAtlas;
    ImFont* f = atlas->AddFontDefault();
    atlas->Build();
    return f;
  }();
  return font;
}

bool InUnitRange(float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; }

void CheckRuns(const std::vector<RichRun>& runs) {
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].text.empty()) __builtin_trap();
    if (i > 0 && SameLook(runs[i - 1], runs[i])) __builtin_trap();
    const ImVec4& c = runs[i].color;
    if (!InUnitRange(c.x) || !InUnitRange(c.y) || !InUnitRange(c.z) || !InUnitRange(c.w)) __builtin_trap();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);

  CheckRuns(RichText::Parse(text));
  std::string stripped;
  for (const RichRun& r : RichText::Parse(text)) stripped += r.text;
  if (RichText::Strip(text) != stripped) __builtin_trap();
  if (const std::optional<ImVec4> c = RichText::ParseColor(text)) {
    if (!InUnitRange(c->x) || !InUnitRange(c->y) || !InUnitRange(c->z) || !InUnitRange(c->w)) __builtin_trap();
  }

  // The same bytes as a player's name inside a red, bold part of a text.
  const std::string name = EscapeRichText(text);
  const std::string framed = "<b><color=\"#FF0000FF\">" + name + "</color></b> wins";
  const std::vector<RichRun> runs = RichText::Parse(framed);
  CheckRuns(runs);
  std::string shown;
  for (const RichRun& r : runs) {
    const bool inName = shown.size() < text.size();
    if (inName && (!r.colored || !r.bold || r.color.x != 1.0f || r.color.y != 0.0f)) __builtin_trap();
    if (!inName && (r.colored || r.bold)) __builtin_trap();
    shown += r.text;
    if (shown.size() > text.size() && shown.size() - r.text.size() < text.size()) __builtin_trap();  // a run spans both
  }
  if (shown != std::string(text) + " wins") __builtin_trap();

  // Laid out: a wrap drops only the spaces that would open a line.
  TextShaping::NewFrame();  // the shaper keeps a frame's strings until the next
  constexpr float kSize = 13.0f;
  const float wrap = size > 0 ? static_cast<float>(data[0] % 200) : 0.0f;
  const ImVec2 measured = RichText::Measure(text, wrap, Font(), kSize);
  if (!std::isfinite(measured.x) || measured.x < 0.0f || !(measured.y >= kSize)) __builtin_trap();
  std::string laid;
  for (const RichText::ShownLine& line : RichText::ShownLines(text, wrap, Font(), kSize)) laid += line.logical;
  if (IsUtf8(text) && Letters(laid) != Letters(RichText::Strip(text))) __builtin_trap();
  return 0;
}
