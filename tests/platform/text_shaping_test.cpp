// The display strings of shaped scripts against HarfBuzz's own shaping of
// the same font, and the plain texts that must pass through untouched.
#include "platform/ui/text_shaping.h"

#include <gtest/gtest.h>
#include <hb.h>
#include <imgui.h>

#include <cfloat>
#include <string>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "state/utf8.h"

namespace {

using TextShaping::Script;

// One drawn unit of a display string: a shaped glyph id, or a plain character.
struct Unit {
  bool glyph = false;
  uint32_t value = 0;
  bool operator==(const Unit&) const = default;
};

std::u32string Utf32(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size(); i = Utf8::NextBoundary(s, i)) out.push_back(Utf8::Decode(s, i).value);
  return out;
}

std::vector<Unit> Units(const std::string& display) {
  std::vector<Unit> out;
  const auto& glyphs = TextShaping::RegisteredGlyphs();
  for (char32_t c : Utf32(display)) {
    if (c >= TextShaping::kFirstCode && c < TextShaping::kFirstCode + glyphs.size())
      out.push_back({true, glyphs[c - TextShaping::kFirstCode].id});
    else
      out.push_back({false, c});
  }
  return out;
}

struct HbFont {
  hb_font_t* font = nullptr;
  explicit HbFont(Script script) {
    hb_blob_t* blob = hb_blob_create_from_file(TextShaping::ScriptFontFile(script, false).c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    font = hb_font_create(face);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
  }
  ~HbFont() { hb_font_destroy(font); }
  // HarfBuzz's glyph ids for a one-direction text, left to right as drawn.
  std::vector<Unit> Shape(const std::string& text, bool rtl) const {
    hb_buffer_t* buf = hb_buffer_create();
    hb_buffer_add_utf8(buf, text.c_str(), -1, 0, -1);
    hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buf);
    hb_shape(font, buf, nullptr, 0);
    unsigned n = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &n);
    std::vector<Unit> out;
    for (unsigned i = 0; i < n; ++i) out.push_back({true, info[i].codepoint});
    hb_buffer_destroy(buf);
    return out;
  }
  uint32_t Nominal(char32_t c) const {
    hb_codepoint_t g = 0;
    hb_font_get_nominal_glyph(font, c, &g);
    return g;
  }
};

std::vector<Unit> Plain(const std::string& s) {
  std::vector<Unit> out;
  for (char32_t c : Utf32(s)) out.push_back({false, c});
  return out;
}

void Append(std::vector<Unit>& to, const std::vector<Unit>& more) { to.insert(to.end(), more.begin(), more.end()); }

class TextShapingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TextShaping::ScriptFontFile(Script::Arabic, false).empty() ||
        TextShaping::ScriptFontFile(Script::Devanagari, false).empty())
      GTEST_SKIP() << "the Noto fonts are not installed (scripts/install-deps)";
  }
  void TearDown() override { TextShaping::BeginGlyphSet(false); }
};

TEST_F(TextShapingTest, ArabicIsJoinedRightToLeftWithNumbersAndNamesKeptInOrder) {
  HbFont font(Script::Arabic);
  // "The company Silicon Dynasty sold 2025 devices", in logical order.
  const std::string text = "شركة Silicon Dynasty باعت 2025 جهاز";
  TextShaping::BeginGlyphSet(true);
  TextShaping::RegisterText(text);
  const std::vector<Unit> shown = Units(TextShaping::Display(text));

  // Read from the right: the last word is drawn leftmost; the number and the
  // name keep their own left-to-right order.
  std::vector<Unit> expected = font.Shape("جهاز", true);
  Append(expected, Plain(" 2025 "));
  Append(expected, font.Shape("باعت", true));
  Append(expected, Plain(" Silicon Dynasty "));
  Append(expected, font.Shape("شركة", true));
  EXPECT_EQ(shown, expected);

  // Joined forms, not the letters' own: "شركة" starts (drawn rightmost) with
  // an initial shin, which is not the isolated glyph.
  const std::vector<Unit> word = font.Shape("شركة", true);
  ASSERT_FALSE(word.empty());
  EXPECT_NE(word.back().value, font.Nominal(U'ش'));
}

TEST_F(TextShapingTest, DevanagariFormsConjunctsAndPutsTheIVowelBeforeItsConsonant) {
  HbFont font(Script::Devanagari);
  const std::string text = "क्षमता किताब";  // "capacity", "book"
  TextShaping::BeginGlyphSet(false);
  TextShaping::RegisterText(text);
  const std::vector<Unit> shown = Units(TextShaping::Display(text));
  std::vector<Unit> expected = font.Shape("क्षमता", false);
  Append(expected, Plain(" "));
  Append(expected, font.Shape("किताब", false));
  EXPECT_EQ(shown, expected);

  // क्ष is one glyph; in कि the sign ि is drawn before क.
  EXPECT_EQ(font.Shape("क्ष", false).size(), 1u);
  const std::vector<Unit> ki = Units(TextShaping::Display("कि"));
  ASSERT_EQ(ki.size(), 2u);
  EXPECT_NE(ki[0].value, font.Nominal(U'क'));
  EXPECT_EQ(ki[1].value, font.Nominal(U'क'));
}

TEST_F(TextShapingTest, PlainScriptsPassThroughUntouched) {
  TextShaping::BeginGlyphSet(false);
  for (const char* text :
       {"New game 2025: 100%", "Новая игра, ґ є ї", "新游戏 设置", "Nová hra: ą ę ł ř ů ğ ş ı İ", ""}) {
    EXPECT_FALSE(TextShaping::NeedsShaping(text)) << text;
    EXPECT_EQ(Shaped(text), text) << "the very pointer comes back";
    const std::string s = text;
    EXPECT_EQ(Shaped(s), s.c_str());
    EXPECT_EQ(TextShaping::Display(text), text);
  }
  EXPECT_EQ(TextShaping::CachedCount(), 0u);
}

TEST_F(TextShapingTest, IdSuffixesSurviveAndUnknownGlyphsFallBackWithoutFailing) {
  TextShaping::BeginGlyphSet(true);
  TextShaping::RegisterText("مرحبا");
  const std::string label = Shaped("مرحبا##menu###x");
  EXPECT_EQ(label.substr(label.find("##")), "##menu###x");
  EXPECT_EQ(std::string(Shaped("مرحبا##menu###x")).find("مرحبا"), std::string::npos) << "the visible part is shaped";

  // Words composed later use only glyphs of the set (or plain characters).
  const size_t registered = TextShaping::RegisteredGlyphs().size();
  const std::string later = TextShaping::Display("بحر مرحبا ثلج");
  EXPECT_EQ(TextShaping::RegisteredGlyphs().size(), registered);
  for (const Unit& u : Units(later)) {
    if (!u.glyph) {
      EXPECT_TRUE(u.value < TextShaping::kFirstCode || u.value > 0xF8FF) << u.value;
    }
  }
  EXPECT_FALSE(later.empty());
}

TEST_F(TextShapingTest, RightToLeftParagraphsBreakInReadingOrder) {
  HeadlessImGui ui;
  TextShaping::BeginGlyphSet(true);
  const std::string text = "واحد اثنان ثلاثة أربعة خمسة ستة";  // one two three four five six
  TextShaping::RegisterText(text);
  ImFont* font = Fonts::Regular;
  const float size = font->FontSize;
  const std::string firstTwo = TextShaping::Display("واحد اثنان");
  const float width = font->CalcTextSizeA(size, FLT_MAX, 0, firstTwo.c_str()).x + 2.0f;
  const std::vector<std::string> lines = TextShaping::WrapLines(text, width, font, size);
  ASSERT_GE(lines.size(), 3u);
  // The top line holds the sentence's first words, drawn right to left; the
  // bottom one its last word, drawn leftmost.
  EXPECT_EQ(lines[0], firstTwo);
  const std::string last = TextShaping::Display("ستة");
  EXPECT_EQ(lines.back().substr(0, last.size()), last);
  for (const std::string& line : lines) EXPECT_LE(font->CalcTextSizeA(size, FLT_MAX, 0, line.c_str()).x, width);
}

}  // namespace
