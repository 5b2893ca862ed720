#include "platform/ui/text_shaping.h"

#include <fribidi.h>
#include <hb.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "state/utf8.h"

namespace TextShaping {
namespace {

// Display strings kept between frames; past this many the cache starts afresh
// at the next frame start (a frame's own strings are never dropped mid-frame).
constexpr size_t kCacheLimit = 4096;

struct ScriptFont {
  hb_font_t* font = nullptr;
  bool tried = false;
};

// Lookups by string_view, so that a cached label costs no copy per frame.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <typename T>
using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

struct State {
  ScriptFont fonts[kScriptCount];
  bool rightToLeft = false;
  int asWritten = 0;  // AsWrittenScopes alive
  bool registering = false;
  std::vector<Glyph> glyphs;
  std::unordered_map<uint64_t, ImWchar> byKey;
  std::unordered_map<uint32_t, ImWchar> byId;  // script << 16 | glyph id: the first instance of a glyph
  std::unordered_set<uint32_t> reported;
  std::unordered_set<std::string, TextHash, std::equal_to<>> words;  // words already shaped into the set
  TextMap<std::string> cache;
  TextMap<std::vector<std::string>> wrapped;  // lines of wrapped texts by text, width and font
  std::deque<std::string> frame;              // texts handed out this frame that had no other home
};

State& S() {
  static State s;
  return s;
}

hb_font_t* FontOf(Script script) {
  ScriptFont& f = S().fonts[static_cast<int>(script)];
  if (!f.tried) {
    f.tried = true;
    const std::string file = ScriptFontFile(script, false);
    if (!file.empty()) {
      hb_blob_t* blob = hb_blob_create_from_file_or_fail(file.c_str());
      if (blob) {
        hb_face_t* face = hb_face_create(blob, 0);
        f.font = hb_font_create(face);
        hb_face_destroy(face);
        hb_blob_destroy(blob);
      }
    }
    if (!f.font)
      std::fprintf(stderr, "No font for shaping %s text: %s\n", script == Script::Arabic ? "Arabic" : "Hindi",
                   file.c_str());
  }
  return f.font;
}

uint64_t KeyOf(const Glyph& g) {
  return (static_cast<uint64_t>(g.id) | static_cast<uint64_t>(g.script) << 16) << 48 |
         static_cast<uint64_t>(static_cast<uint16_t>(g.advance)) << 32 |
         static_cast<uint64_t>(static_cast<uint16_t>(g.xOffset)) << 16 | static_cast<uint16_t>(g.yOffset);
}

// Which shaping font a code point belongs to; -1 for text drawn as it is.
int ClassOf(char32_t c) {
  if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
      (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF))
    return static_cast<int>(Script::Arabic);
  if ((c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF))
    return static_cast<int>(Script::Devanagari);
  return -1;
}

bool Joiner(char32_t c) { return c == 0x200C || c == 0x200D; }

std::u32string Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const Utf8::CodePoint cp = Utf8::Decode(s, i);
    out.push_back(cp.valid ? cp.value : 0xFFFD);
    i += cp.length;
  }
  return out;
}

void Encode(char32_t c, std::string& out) { Utf8::Append(out, c); }

char32_t Mirrored(char32_t c) {
  FriBidiChar m = c;
  return fribidi_get_mirror_char(c, &m) ? m : c;
}

// The display code of a shaped glyph: registered as a new instance while
// the font loader builds the set, else the nearest registered form.
ImWchar CodeOf(const Glyph& g, char32_t source, hb_font_t* font) {
  State& s = S();
  const uint64_t key = KeyOf(g);
  if (auto it = s.byKey.find(key); it != s.byKey.end()) return it->second;
  const uint32_t idKey = static_cast<uint32_t>(g.script) << 16 | g.id;
  if (s.registering && static_cast<int>(s.glyphs.size()) < kMaxGlyphs) {
    const auto code = static_cast<ImWchar>(kFirstCode + s.glyphs.size());
    s.glyphs.push_back(g);
    s.byKey.emplace(key, code);
    s.byId.emplace(idKey, code);
    return code;
  }
  if (s.reported.insert(idKey).second)
    std::fprintf(stderr, "Text glyph %u of the %s font is not in the font atlas; a near form is drawn\n", g.id,
                 g.script == Script::Arabic ? "Arabic" : "Devanagari");
  if (auto it = s.byId.find(idKey); it != s.byId.end()) return it->second;
  // The letter's own (unjoined) form.
  hb_codepoint_t nominal = 0;
  if (hb_font_get_nominal_glyph(font, source, &nominal)) {
    const uint32_t nominalKey = static_cast<uint32_t>(g.script) << 16 | nominal;
    if (auto it = s.byId.find(nominalKey); it != s.byId.end()) return it->second;
  }
  return 0;
}

struct Run {
  size_t start = 0;
  size_t length = 0;
  int level = 0;
  int cls = -1;
};

// A right-to-left letter of a script without a shaping font (Hebrew,
// Syriac) has no glyph in the atlas; it is drawn as the replacement sign,
// which also keeps a display string from ever being shaped twice.
char32_t Drawable(char32_t c) { return c >= 0x0580 && c <= 0x08FF ? 0xFFFD : c; }

bool DirectionControl(char32_t c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void EmitPlain(const std::u32string& text, const Run& r, std::string& out) {
  if (r.level % 2 == 0) {
    for (size_t i = r.start; i < r.start + r.length; ++i)
      if (!DirectionControl(text[i])) Encode(Drawable(text[i]), out);
  } else {
    for (size_t i = r.start + r.length; i-- > r.start;)
      if (!DirectionControl(text[i])) Encode(Drawable(Mirrored(text[i])), out);
  }
}

void EmitShaped(const std::u32string& text, const Run& r, std::string& out) {
  const auto script = static_cast<Script>(r.cls);
  hb_font_t* font = FontOf(script);
  if (!font) {
    EmitPlain(text, r, out);
    return;
  }
  hb_buffer_t* buf = hb_buffer_create();
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(r.start), static_cast<int>(r.length));
  hb_buffer_set_direction(buf, r.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_buffer_set_script(buf, script == Script::Arabic ? HB_SCRIPT_ARABIC : HB_SCRIPT_DEVANAGARI);
  hb_buffer_set_language(buf, hb_language_from_string(script == Script::Arabic ? "ar" : "hi", -1));
  hb_shape(font, buf, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
  for (unsigned i = 0; i < count; ++i) {
    const char32_t source = text[std::min<size_t>(info[i].cluster, text.size() - 1)];
    ImWchar code = 0;
    if (info[i].codepoint != 0) {
      Glyph g;
      g.script = script;
      g.id = static_cast<uint16_t>(info[i].codepoint);
      g.advance = static_cast<int16_t>(pos[i].x_advance);
      g.xOffset = static_cast<int16_t>(pos[i].x_offset);
      g.yOffset = static_cast<int16_t>(pos[i].y_offset);
      code = CodeOf(g, source, font);
    }
    if (code != 0) {
      Encode(code, out);
    } else if (!Joiner(source)) {
      // A sign the script font lacks (Latin punctuation) is drawn by the
      // interface font; a letter outside the set shows as the replacement sign.
      Encode(ClassOf(source) >= 0 ? 0xFFFD : Drawable(r.level % 2 ? Mirrored(source) : source), out);
    }
  }
  hb_buffer_destroy(buf);
}

bool Digit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Signs inside one number: "1,250", "1.5", "1'000", "1 000" with a no-break space.
bool InNumber(char32_t c) { return c == U',' || c == U'.' || c == U'\'' || c == 0x00A0 || c == 0x202F; }

// Signs that join two numbers into one figure: a size, a fraction, a range, a ratio.
bool JoinsNumbers(char32_t c) { return c == 0x00D7 || c == U'/' || c == 0x2013 || c == U'-' || c == U':'; }

bool Gap(char32_t c) { return c == U' ' || c == 0x00A0 || c == 0x202F || c == 0x2009; }

// The end of the number starting at `i` (a digit).
size_t NumberEnd(const std::u32string& t, size_t i) {
  while (i < t.size() && (Digit(t[i]) || (InNumber(t[i]) && i + 1 < t.size() && Digit(t[i + 1])))) ++i;
  return i;
}

// Figures such as "1600 × 900", "3 / 4" or "10–20" read left to right as
// one unit in a right-to-left sentence too, the way a single number does:
// left alone, the neutral sign between two numbers takes the sentence's
// direction and the numbers swap places ("900 × 1600"). Their types become
// left-to-right, so each reads as one left-to-right unit (as if isolated
// with LRI...PDI; a number right after it then follows it left to right).
void KeepFiguresInOrder(const std::u32string& t, std::vector<FriBidiCharType>& types) {
  for (size_t i = 0; i < t.size();) {
    if (!Digit(t[i])) {
      ++i;
      continue;
    }
    const size_t begin = i;
    size_t end = NumberEnd(t, i);
    while (true) {
      size_t j = end;
      while (j < t.size() && Gap(t[j])) ++j;
      if (j >= t.size() || !JoinsNumbers(t[j])) break;
      ++j;
      while (j < t.size() && Gap(t[j])) ++j;
      if (j >= t.size() || !Digit(t[j])) break;
      end = NumberEnd(t, j);
    }
    if (end > NumberEnd(t, begin))
      std::fill(types.begin() + static_cast<std::ptrdiff_t>(begin), types.begin() + static_cast<std::ptrdiff_t>(end),
                FRIBIDI_TYPE_LTR);
    i = end;
  }
}

// A paragraph with its code points, their byte offsets (and the end's), its
// resolved bidirectional levels and its base level.
struct Paragraph {
  std::u32string text;
  std::vector<size_t> bytes;
  std::vector<FriBidiLevel> levels;
  std::vector<FriBidiCharType> types;
  int baseLevel = 0;
};

Paragraph Resolve(std::string_view logical) {
  Paragraph p;
  for (size_t i = 0; i < logical.size();) {
    const Utf8::CodePoint cp = Utf8::Decode(logical, i);
    p.text.push_back(cp.valid ? cp.value : 0xFFFD);
    p.bytes.push_back(i);
    i += cp.length;
  }
  p.bytes.push_back(logical.size());
  const auto n = static_cast<FriBidiStrIndex>(p.text.size());
  p.levels.assign(p.text.size(), 0);
  p.types.resize(p.text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(p.text.data());
  fribidi_get_bidi_types(chars, n, p.types.data());
  const bool anyRtl = std::any_of(p.types.begin(), p.types.end(),
                                  [](FriBidiCharType t) { return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL; });
  if (!anyRtl || n == 0) return p;
  KeepFiguresInOrder(p.text, p.types);
  std::vector<FriBidiBracketType> brackets(p.text.size());
  fribidi_get_bracket_types(chars, n, p.types.data(), brackets.data());
  // In a right-to-left language a line reads from the right even when it
  // opens with a number or a Latin name.
  FriBidiParType base = S().rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_ON;
  if (!fribidi_get_par_embedding_levels_ex(p.types.data(), brackets.data(), n, &base, p.levels.data())) {
    std::fill(p.levels.begin(), p.levels.end(), 0);
    return p;
  }
  p.baseLevel = FRIBIDI_DIR_TO_LEVEL(base);
  return p;
}

// The levels of a line of a paragraph: spaces at its end take the
// paragraph's own level, so that a wrapped line's last space never lands
// amid its words.
std::vector<int> LineLevels(const Paragraph& p, size_t begin, size_t end) {
  std::vector<int> levels(p.levels.begin() + static_cast<std::ptrdiff_t>(begin),
                          p.levels.begin() + static_cast<std::ptrdiff_t>(end));
  for (size_t i = end; i-- > begin;) {
    const FriBidiCharType t = p.types[i];
    if (t != FRIBIDI_TYPE_WS && !DirectionControl(p.text[i]) && t != FRIBIDI_TYPE_BN) break;
    levels[i - begin] = p.baseLevel;
  }
  return levels;
}

// Visual order: from the highest level down to the lowest odd one, every
// stretch of runs at that level or above is reversed.
void ReorderRuns(std::vector<Run>& runs) {
  int maxLevel = 0, minOdd = 1000;
  for (const Run& r : runs) {
    maxLevel = std::max(maxLevel, r.level);
    if (r.level % 2) minOdd = std::min(minOdd, r.level);
  }
  for (int level = maxLevel; level >= minOdd && level > 0; --level) {
    for (size_t i = 0; i < runs.size();) {
      if (runs[i].level < level) {
        ++i;
        continue;
      }
      size_t j = i;
      while (j < runs.size() && runs[j].level >= level) ++j;
      std::reverse(runs.begin() + static_cast<std::ptrdiff_t>(i), runs.begin() + static_cast<std::ptrdiff_t>(j));
      i = j;
    }
  }
}

// The display string of code points [begin, end) of `text` at `levels`
// (one a code point of the range): runs of one level and one shaping font,
// put in visual order and each shaped or copied.
std::string EmitRuns(const std::u32string& text, const std::vector<int>& levels, size_t begin, size_t end) {
  std::vector<Run> runs;
  int prevCls = -1;
  for (size_t i = begin; i < end; ++i) {
    int cls = ClassOf(text[i]);
    if (Joiner(text[i]) || (fribidi_get_bidi_type(text[i]) == FRIBIDI_TYPE_NSM && cls < 0)) cls = prevCls;
    prevCls = cls;
    const int level = levels[i - begin];
    if (runs.empty() || runs.back().level != level || runs.back().cls != cls) runs.push_back(Run{i, 0, level, cls});
    ++runs.back().length;
  }
  ReorderRuns(runs);
  std::string out;
  for (const Run& r : runs) {
    if (r.cls < 0)
      EmitPlain(text, r, out);
    else
      EmitShaped(text, r, out);
  }
  return out;
}

std::string EmitLine(const Paragraph& p, size_t begin, size_t end) {
  return EmitRuns(p.text, LineLevels(p, begin, end), begin, end);
}

std::string Format(const char* fmt, va_list args) {
  va_list copy;
  va_copy(copy, args);
  char small[512];
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return {};
  if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
  std::string big(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(big.data(), big.size(), fmt, args);
  big.resize(static_cast<size_t>(n));
  return big;
}

// The shaped form of a label, its "##" suffix kept as typed.
const std::string& Cached(std::string_view text) {
  State& s = S();
  if (auto it = s.cache.find(text); it != s.cache.end()) return it->second;
  const size_t hashes = text.find("##");
  std::string shown = Display(text.substr(0, hashes));
  if (hashes != std::string_view::npos) shown.append(text.substr(hashes));
  return s.cache.emplace(std::string(text), std::move(shown)).first->second;
}

}  // namespace

static void RegisterLetters(std::string_view word);

std::string ScriptFontFile(Script script, bool bold) {
  const char* name = script == Script::Arabic
                         ? (bold ? "NotoSansArabic-Bold.ttf" : "NotoSansArabic-Regular.ttf")
                         : (bold ? "NotoSansDevanagari-Bold.ttf" : "NotoSansDevanagari-Regular.ttf");
  std::string path = std::string(SD_NOTO_FONT_DIR) + "/" + name;
  std::error_code ec;
  return std::filesystem::exists(path, ec) ? path : std::string();
}

void BeginGlyphSet(bool rightToLeft) {
  State& s = S();
  s.rightToLeft = rightToLeft;
  s.glyphs.clear();
  s.byKey.clear();
  s.byId.clear();
  s.reported.clear();
  s.words.clear();
  s.cache.clear();
  s.wrapped.clear();
}

void RegisterText(std::string_view text) {
  if (!NeedsShaping(text)) return;
  State& s = S();
  s.registering = true;
  // Letters join and reorder within a word only, so each distinct word is
  // shaped once: the tables repeat their words thousands of times.
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find_first_of(" \n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (!NeedsShaping(word) || !s.words.emplace(word).second) continue;
    Display(word);
    RegisterLetters(word);
  }
  s.registering = false;
}

static void RegisterLetters(std::string_view word) {
  State& s = S();
  // The unjoined form of every letter, so that a text composed later always
  // finds at least the letter itself.
  for (char32_t c : Decode(word)) {
    const int cls = ClassOf(c);
    if (cls < 0) continue;
    hb_font_t* font = FontOf(static_cast<Script>(cls));
    hb_codepoint_t id = 0;
    if (!font || !hb_font_get_nominal_glyph(font, c, &id) || id == 0) continue;
    if (s.byId.count(static_cast<uint32_t>(cls) << 16 | id)) continue;
    Glyph g;
    g.script = static_cast<Script>(cls);
    g.id = static_cast<uint16_t>(id);
    g.advance = static_cast<int16_t>(hb_font_get_glyph_h_advance(font, id));
    CodeOf(g, c, font);
  }
}

const std::vector<Glyph>& RegisteredGlyphs() { return S().glyphs; }

bool NeedsShaping(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const unsigned char b = p[i];
    if (b < 0xD6) continue;
    // U+0580..U+077F: Hebrew, Arabic, Syriac.
    if (b <= 0xDD) return true;
    if (i + 1 >= n) break;
    // U+0800..U+0FFF lead byte E0: Arabic Extended-A and Devanagari (A0..A5).
    if (b == 0xE0 && p[i + 1] >= 0xA0 && p[i + 1] <= 0xA5) return true;
    // Devanagari Extended (U+A8E0) and Vedic signs (U+1CD0).
    if (b == 0xEA && p[i + 1] == 0xA3) return true;
    if (b == 0xE1 && p[i + 1] == 0xB3) return true;
    // Arabic presentation forms (U+FB50..U+FDFF, U+FE70..U+FEFF).
    if (b == 0xEF && p[i + 1] >= 0xAD && p[i + 1] <= 0xBB) return true;
    // Direction marks and isolates (U+200E, U+200F, U+202A..U+202E,
    // U+2066..U+2069): they order the text and are not drawn.
    if (b == 0xE2 && i + 2 < n && p[i + 1] == 0x80 && (p[i + 2] == 0x8E || p[i + 2] == 0x8F)) return true;
    if (b == 0xE2 && i + 2 < n && p[i + 1] == 0x80 && p[i + 2] >= 0xAA && p[i + 2] <= 0xAE) return true;
    if (b == 0xE2 && i + 2 < n && p[i + 1] == 0x81 && p[i + 2] >= 0xA6 && p[i + 2] <= 0xA9) return true;
  }
  return false;
}

bool HasRightToLeft(std::string_view text) {
  if (!NeedsShaping(text)) return false;
  for (char32_t c : Decode(text)) {
    const FriBidiCharType t = fribidi_get_bidi_type(c);
    if (t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL) return true;
  }
  return false;
}

std::string Display(std::string_view logical) {
  if (!NeedsShaping(logical)) return std::string(logical);
  const Paragraph p = Resolve(logical);
  return EmitLine(p, 0, p.text.size());
}

std::vector<LinePiece> LinePieces(std::string_view paragraph, size_t lineBegin, size_t lineEnd,
                                  const std::vector<size_t>& cuts) {
  const Paragraph p = Resolve(paragraph);
  auto index = [&](size_t byte) {
    return static_cast<size_t>(std::lower_bound(p.bytes.begin(), p.bytes.end(), byte) - p.bytes.begin());
  };
  const size_t b = std::min(index(lineBegin), p.text.size()), e = std::min(index(lineEnd), p.text.size());
  const std::vector<int> levels = LineLevels(p, b, e);
  std::vector<size_t> cutAt;
  for (size_t c : cuts) cutAt.push_back(index(c));
  std::sort(cutAt.begin(), cutAt.end());
  // Pieces of one level, cut where asked, in logical order...
  std::vector<Run> pieces;
  for (size_t i = b; i < e; ++i) {
    const int level = levels[i - b];
    if (pieces.empty() || pieces.back().level != level || std::binary_search(cutAt.begin(), cutAt.end(), i))
      pieces.push_back(Run{i, 0, level, -1});
    ++pieces.back().length;
  }
  // ...then in the order they are drawn.
  ReorderRuns(pieces);
  std::vector<LinePiece> out;
  for (const Run& r : pieces) {
    LinePiece piece;
    piece.begin = p.bytes[r.start];
    piece.end = p.bytes[r.start + r.length];
    piece.rightToLeft = r.level % 2 != 0;
    piece.shown = EmitRuns(p.text, std::vector<int>(r.length, r.level), r.start, r.start + r.length);
    out.push_back(std::move(piece));
  }
  return out;
}

const char* Shaped(const char* text) {
  if (!text) return "";
  const std::string_view v(text);
  return NeedsShaping(v) ? Cached(v).c_str() : text;
}

const char* Shaped(const std::string& text) { return NeedsShaping(text) ? Cached(text).c_str() : text.c_str(); }

const char* Shaped(std::string&& text) {
  if (NeedsShaping(text)) return Cached(text).c_str();
  return S().frame.emplace_back(std::move(text)).c_str();
}

const char* Shaped(std::string_view text) {
  if (NeedsShaping(text)) return Cached(text).c_str();
  return S().frame.emplace_back(text).c_str();
}

std::string_view ShapedView(std::string_view text) {
  return NeedsShaping(text) ? std::string_view(Cached(text)) : text;
}

const char* ShapedF(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = Format(fmt, args);
  va_end(args);
  return Shaped(std::move(text));
}

std::vector<std::string> WrapLines(std::string_view logical, float width, ImFont* font, float size) {
  State& s = S();
  std::string key(logical);
  key += '\0';
  key += std::to_string(static_cast<int>(width)) + "/" + std::to_string(reinterpret_cast<uintptr_t>(font)) + "/" +
         std::to_string(static_cast<int>(size * 16));
  if (auto it = s.wrapped.find(key); it != s.wrapped.end()) return it->second;
  std::vector<std::string> lines;
  auto widthOf = [&](std::string_view piece) {
    const std::string shown = Display(piece);
    return font->CalcTextSizeA(size, FLT_MAX, 0.0f, shown.data(), shown.data() + shown.size()).x;
  };
  size_t paragraph = 0;
  while (paragraph <= logical.size()) {
    size_t end = logical.find('\n', paragraph);
    if (end == std::string_view::npos) end = logical.size();
    const std::string_view para = logical.substr(paragraph, end - paragraph);
    // Levels are resolved for the whole paragraph; each line is then put in
    // order on its own.
    const Paragraph resolved = Resolve(para);
    auto line = [&](size_t from, size_t to) {
      auto index = [&](size_t byte) {
        return static_cast<size_t>(std::lower_bound(resolved.bytes.begin(), resolved.bytes.end(), byte) -
                                   resolved.bytes.begin());
      };
      return EmitLine(resolved, index(from), index(to));
    };
    size_t lineStart = 0;
    while (true) {
      // Take whole words while the line fits; a word longer than a line stands alone.
      size_t fit = std::string_view::npos;
      size_t at = lineStart;
      while (at <= para.size()) {
        size_t space = para.find(' ', at);
        if (space == std::string_view::npos) space = para.size();
        if (widthOf(para.substr(lineStart, space - lineStart)) > width && fit != std::string_view::npos) break;
        fit = space;
        at = space + 1;
      }
      if (fit == std::string_view::npos || fit >= para.size()) {
        lines.push_back(line(lineStart, para.size()));
        break;
      }
      lines.push_back(line(lineStart, fit));
      lineStart = fit + 1;
    }
    paragraph = end + 1;
  }
  s.wrapped.emplace(std::move(key), lines);
  return lines;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Whether a line that ends before `at` splits a figure: "1,|000", "1.|5".
bool SplitsFigure(std::string_view text, size_t at) {
  return at >= 2 && at < text.size() && (text[at - 1] == ',' || text[at - 1] == '.') && IsDigit(text[at - 2]) &&
         IsDigit(text[at]);
}
}  // namespace

std::string KeepAmountsWhole(ImFont* font, float size, std::string_view shown, float width) {
  if (width <= 0 || !font) return std::string(shown);
  // Most texts hold no figure with a separator: they need no second wrap.
  bool figure = false;
  for (size_t at = 2; at < shown.size() && !figure; ++at) figure = SplitsFigure(shown, at);
  if (!figure) return std::string(shown);
  const float scale = size / font->FontSize;
  std::string out;
  bool moved = false;
  size_t paragraph = 0;
  while (paragraph <= shown.size()) {
    size_t end = shown.find('\n', paragraph);
    if (end == std::string_view::npos) end = shown.size();
    size_t line = paragraph;
    while (line < end) {
      const char* begin = shown.data();
      size_t eol = static_cast<size_t>(font->CalcWordWrapPositionA(scale, begin + line, begin + end, width) - begin);
      if (eol <= line) eol = line + 1;  // as ImGui: at least one character a line
      if (eol < end && SplitsFigure(shown, eol)) {
        size_t word = eol;
        while (word > line && !IsBlank(shown[word - 1])) --word;
        if (word > line) {
          eol = word;
          moved = true;
        }
      }
      out.append(shown.substr(line, eol - line));
      line = eol;
      while (line < end && IsBlank(shown[line])) ++line;  // a wrap swallows the blanks after it
      if (line < end) out += '\n';
    }
    if (end < shown.size()) out += '\n';
    paragraph = end + 1;
  }
  return moved ? out : std::string(shown);
}

bool RightToLeftLayout() { return S().rightToLeft; }

bool AlignsRight(std::string_view logical) {
  return (S().rightToLeft && S().asWritten == 0) || HasRightToLeft(logical);
}

AsWrittenScope::AsWrittenScope() { ++S().asWritten; }
AsWrittenScope::~AsWrittenScope() { --S().asWritten; }

void TextWrapped(std::string_view logical, ImVec4 color) {
  const bool colored = color.w > 0;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float wrapPos = window->DC.TextWrapPos;
  if (!AlignsRight(logical)) {
    if (colored) ImGui::PushStyleColor(ImGuiCol_Text, color);
    // A text outside any wrap position wraps at the window's edge, as ImGui::TextWrapped does.
    if (wrapPos < 0) ImGui::PushTextWrapPos(0.0f);
    const float width = ImGui::CalcWrapWidthForPos(window->DC.CursorPos, window->DC.TextWrapPos);
    const std::string shown = KeepAmountsWhole(ImGui::GetFont(), ImGui::GetFontSize(), Shaped(logical), width);
    ImGui::TextUnformatted(shown.c_str(), shown.c_str() + shown.size());
    if (wrapPos < 0) ImGui::PopTextWrapPos();
    if (colored) ImGui::PopStyleColor();
    return;
  }
  const float startX = ImGui::GetCursorPosX();
  // A wrap position is in the window's own coordinates, as the cursor's is.
  const float right = wrapPos > 0 ? wrapPos : ImGui::GetContentRegionMaxAbs().x - window->Pos.x + window->Scroll.x;
  const float width = std::max(1.0f, right - startX);
  ImGui::PushTextWrapPos(-1.0f);
  if (colored) ImGui::PushStyleColor(ImGuiCol_Text, color);
  for (const std::string& line : WrapLines(logical, width, ImGui::GetFont(), ImGui::GetFontSize())) {
    const float w = ImGui::CalcTextSize(line.c_str()).x;
    ImGui::SetCursorPosX(startX + std::max(0.0f, width - w));
    ImGui::TextUnformatted(line.c_str());
  }
  if (colored) ImGui::PopStyleColor();
  ImGui::PopTextWrapPos();
}

void AddTextWrapped(ImDrawList* dl, ImFont* font, float size, ImVec2 pos, ImU32 color, std::string_view logical,
                    float wrapWidth) {
  if (!AlignsRight(logical) || wrapWidth <= 0) {
    const std::string shown = KeepAmountsWhole(font, size, ShapedView(logical), wrapWidth);
    dl->AddText(font, size, pos, color, shown.data(), shown.data() + shown.size(), wrapWidth);
    return;
  }
  const float lineH = size;
  float y = pos.y;
  for (const std::string& line : WrapLines(logical, wrapWidth, font, size)) {
    const float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x;
    dl->AddText(font, size, ImVec2(pos.x + std::max(0.0f, wrapWidth - w), y), color, line.c_str());
    y += lineH;
  }
}

ImVec2 MeasureWrapped(ImFont* font, float size, std::string_view logical, float wrapWidth) {
  if (!AlignsRight(logical) || wrapWidth <= 0) {
    const std::string shown = KeepAmountsWhole(font, size, ShapedView(logical), wrapWidth);
    return font->CalcTextSizeA(size, FLT_MAX, wrapWidth, shown.data(), shown.data() + shown.size());
  }
  const std::vector<std::string> lines = WrapLines(logical, wrapWidth, font, size);
  float w = 0;
  for (const std::string& line : lines) w = std::max(w, font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x);
  return ImVec2(w, size * static_cast<float>(std::max<size_t>(1, lines.size())));
}

ImVec2 AddTextCentred(ImDrawList* dl, ImFont* font, float size, float centreX, float top, ImU32 color,
                      std::string_view logical, float wrapWidth) {
  std::vector<std::string> lines;
  if (HasRightToLeft(logical)) {
    lines = WrapLines(logical, std::max(1.0f, wrapWidth), font, size);
  } else {
    // Lines broken as ImGui breaks them (Chinese between any two characters).
    const std::string_view shown = ShapedView(logical);
    const char* at = shown.data();
    const char* end = at + shown.size();
    while (at < end) {
      const char* paragraphEnd = std::find(at, end, '\n');
      const char* eol = font->CalcWordWrapPositionA(size / font->FontSize, at, paragraphEnd, std::max(1.0f, wrapWidth));
      if (eol <= at && at < paragraphEnd) eol = at + Utf8::NextBoundary(std::string_view(at, end - at), 0);
      std::string_view line(at, static_cast<size_t>(eol - at));
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      at = eol;
      while (at < paragraphEnd && *at == ' ') ++at;
      if (at == paragraphEnd && at < end) ++at;  // the paragraph's newline
    }
    if (lines.empty()) lines.emplace_back();
  }
  float widest = 0, y = top;
  for (const std::string& line : lines) {
    const float w = font->CalcTextSizeA(size, FLT_MAX, 0.0f, line.c_str()).x;
    dl->AddText(font, size, ImVec2(std::round(centreX - w * 0.5f), y), color, line.c_str());
    widest = std::max(widest, w);
    y += size;
  }
  return ImVec2(widest, size * static_cast<float>(std::max<size_t>(1, lines.size())));
}

void TextWrappedF(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const std::string text = Format(fmt, args);
  va_end(args);
  TextWrapped(text);
}

void TextWrappedColoredF(ImVec4 color, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  const std::string text = Format(fmt, args);
  va_end(args);
  TextWrapped(text, color);
}

void NewFrame() {
  State& s = S();
  s.frame.clear();
  if (s.cache.size() > kCacheLimit) s.cache.clear();
  if (s.wrapped.size() > kCacheLimit / 8) s.wrapped.clear();
}

size_t CachedCount() { return S().cache.size(); }

}  // namespace TextShaping
