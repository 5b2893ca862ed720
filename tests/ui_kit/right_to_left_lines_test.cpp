// Right-to-left paragraphs read the same in every text the game draws: the
// bidirectional levels of the whole paragraph decide each wrapped line's
// order, as FriBidi orders the same paragraph, in plain and in rich text.
#include <fribidi.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "platform/ui/text_shaping.h"
#include "state/utf8.h"
#include "ui_kit/rich_text.h"

namespace {

// Review sentences that mix Arabic, a Latin company name, numbers, brackets
// and final punctuation; some lines of them open with the name.
const char* const kSentences[] = {
    "أطلقت شركة Orbitek معالجها Nova 5 بسعر 299 دولارًا.",
    "يتفوق Orbitek Nova 5 على كل المنافسين في السوق هذا العام.",
    "Orbitek تقدم 32 نواة في معالج واحد!",
    "قال المراجع: «أداء رائع» من Orbitek (الإصدار 2) بعد 3 أسابيع من الاختبار.",
    "هذه أول مرة تقدم فيها Orbitek ذاكرة DDR5 بسرعة 6400 MHz؟",
};

struct CodePoints {
  std::u32string text;
  std::vector<size_t> bytes;  // each code point's byte offset, and the end's
};

CodePoints Decode(const std::string& s) {
  CodePoints out;
  for (size_t i = 0; i < s.size(); i = Utf8::NextBoundary(s, i)) {
    out.text.push_back(Utf8::Decode(s, i).value);
    out.bytes.push_back(i);
  }
  out.bytes.push_back(s.size());
  return out;
}

size_t IndexOf(const CodePoints& c, size_t byte) {
  return static_cast<size_t>(std::lower_bound(c.bytes.begin(), c.bytes.end(), byte) - c.bytes.begin());
}

// FriBidi's visual order of the code points [begin, end) of a paragraph
// whose levels it resolved as a whole, reading from the right.
std::vector<size_t> FriBidiOrder(const CodePoints& c, size_t begin, size_t end) {
  const auto n = static_cast<FriBidiStrIndex>(c.text.size());
  const auto* chars = reinterpret_cast<const FriBidiChar*>(c.text.data());
  std::vector<FriBidiCharType> types(c.text.size());
  std::vector<FriBidiBracketType> brackets(c.text.size());
  std::vector<FriBidiLevel> levels(c.text.size());
  fribidi_get_bidi_types(chars, n, types.data());
  fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
  FriBidiParType base = FRIBIDI_PAR_RTL;
  EXPECT_TRUE(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()));
  std::vector<FriBidiStrIndex> map(c.text.size());
  for (size_t i = 0; i < map.size(); ++i) map[i] = static_cast<FriBidiStrIndex>(i);
  EXPECT_GT(fribidi_reorder_line(0, types.data(), static_cast<FriBidiStrIndex>(end - begin),
                                 static_cast<FriBidiStrIndex>(begin), base, levels.data(), nullptr, map.data()),
            0);
  return std::vector<size_t>(map.begin() + static_cast<std::ptrdiff_t>(begin),
                             map.begin() + static_cast<std::ptrdiff_t>(end));
}

// Greedy lines of at most `columns` code points, broken at spaces (a word
// longer than a line stands alone): byte ranges without the breaking space.
std::vector<std::pair<size_t, size_t>> BreakLines(const std::string& s, size_t columns) {
  const CodePoints c = Decode(s);
  std::vector<std::pair<size_t, size_t>> lines;
  size_t start = 0;
  while (start < c.text.size()) {
    size_t end = c.text.size();
    if (end - start > columns) {
      size_t space = start + columns;
      while (space > start && c.text[space] != U' ') --space;
      if (space == start) space = c.text.find(U' ', start + columns);
      end = space == std::u32string::npos ? c.text.size() : space;
    }
    lines.emplace_back(c.bytes[start], c.bytes[end]);
    start = end + 1;
  }
  return lines;
}

// The concatenated display string of one line of a paragraph.
std::string LineShown(const std::string& paragraph, size_t begin, size_t end, const std::vector<size_t>& cuts = {}) {
  std::string shown;
  for (const auto& piece : TextShaping::LinePieces(paragraph, begin, end, cuts)) shown += piece.shown;
  return shown;
}

class RightToLeftLines : public ::testing::Test {
 protected:
  void SetUp() override {
    if (TextShaping::ScriptFontFile(TextShaping::Script::Arabic, false).empty())
      GTEST_SKIP() << "the Noto fonts are not installed (scripts/install-deps)";
    TextShaping::BeginGlyphSet(true);
    for (const char* s : kSentences) TextShaping::RegisterText(s);
  }
  void TearDown() override { TextShaping::BeginGlyphSet(false); }
};

TEST_F(RightToLeftLines, EveryWrappedLineIsOrderedAsFriBidiOrdersTheWholeParagraph) {
  for (const std::string sentence : kSentences) {
    const CodePoints c = Decode(sentence);
    for (size_t columns : {6, 11, 17, 24, 1000}) {
      for (const auto& [begin, end] : BreakLines(sentence, columns)) {
        // Each piece cut at every space as well, as styled text cuts it.
        std::vector<size_t> cuts;
        for (size_t i = begin; i < end; ++i)
          if (sentence[i] == ' ') cuts.push_back(i);
        std::vector<size_t> drawn;
        for (const auto& piece : TextShaping::LinePieces(sentence, begin, end, cuts)) {
          const size_t from = IndexOf(c, piece.begin), to = IndexOf(c, piece.end);
          if (piece.rightToLeft)
            for (size_t i = to; i-- > from;) drawn.push_back(i);
          else
            for (size_t i = from; i < to; ++i) drawn.push_back(i);
        }
        // FriBidi lists the line from the left, as it is drawn.
        EXPECT_EQ(drawn, FriBidiOrder(c, IndexOf(c, begin), IndexOf(c, end)))
            << sentence << " (" << columns << " columns, line at byte " << begin << ")";
        // The pieces' strings join into the line the plain text path draws.
        EXPECT_EQ(LineShown(sentence, begin, end, cuts), LineShown(sentence, begin, end));
      }
    }
  }
}

// The review cards' rich text draws the same lines as the plain text path,
// styles and all: the full stop stays at the sentence's end (drawn
// leftmost), and a line that opens with the name draws it rightmost.
TEST_F(RightToLeftLines, RichTextDrawsTheLinesOfThePlainTextPath) {
  HeadlessImGui ui;
  TextShaping::BeginGlyphSet(true);
  for (const char* s : kSentences) TextShaping::RegisterText(s);
  ImFont* font = Fonts::Regular;
  const float size = font->FontSize;
  const std::string plain = "يتفوق Orbitek Nova 5 على كل المنافسين في السوق هذا العام.";
  const std::string rich = "يتفوق <b>Orbitek Nova 5</b> على كل <color=#ff8800>المنافسين</color> في السوق هذا العام.";
  const std::string name = "Orbitek";
  bool nameOpensALine = false;
  for (float width : {60.0f, 90.0f, 140.0f, 220.0f, 5000.0f}) {
    const std::vector<RichText::ShownLine> lines = RichText::ShownLines(rich, width, font, size);
    ASSERT_FALSE(lines.empty());
    size_t at = 0;
    for (const RichText::ShownLine& line : lines) {
      std::string logical = line.logical;
      while (!logical.empty() && logical.back() == ' ') logical.pop_back();
      while (!logical.empty() && logical.front() == ' ') logical.erase(logical.begin());
      const size_t begin = plain.find(logical, at);
      ASSERT_NE(begin, std::string::npos) << logical;
      at = begin + logical.size();
      std::string shown = line.shown;
      while (!shown.empty() && shown.back() == ' ') shown.pop_back();
      while (!shown.empty() && shown.front() == ' ') shown.erase(shown.begin());
      EXPECT_EQ(shown, LineShown(plain, begin, at)) << "width " << width << ": " << logical;
      if (logical.rfind(name, 0) == 0) {
        nameOpensALine = true;
        EXPECT_TRUE(shown.ends_with(name)) << shown;
      }
    }
    EXPECT_EQ(lines.back().shown.front(), '.') << "width " << width;
  }
  EXPECT_TRUE(nameOpensALine) << "no width wrapped before the name";
}

// A window size reads "1600 × 900" in a right-to-left language, alone and
// after its label, and its marks are not drawn.
TEST_F(RightToLeftLines, NumbersKeptTogetherByAnIsolateStayInOrder) {
  const std::string size =
      "\xE2\x81\xA6"
      "1600 \xC3\x97 900"
      "\xE2\x81\xA9";
  for (const std::string& text : {size, "حجم النافذة: " + size}) {
    TextShaping::RegisterText(text);
    const std::string shown = TextShaping::Display(text);
    EXPECT_NE(shown.find("1600 \xC3\x97 900"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\xE2\x81"), std::string::npos) << "an isolate mark is drawn";
  }
}

// A figure of two numbers joined by a sign reads as it is written inside an
// Arabic sentence, as if the sentence isolated it with LRI...PDI; left to the
// bidirectional rules alone, "1600 × 900" would be drawn "900 × 1600".
TEST_F(RightToLeftLines, FiguresOfTwoNumbersKeepTheirOrderInArabic) {
  const std::string lri = "\xE2\x81\xA6", pdi = "\xE2\x81\xA9";
  struct Case {
    std::string before, figure, after;
  };
  const Case cases[] = {
      {"حجم النافذة ", "1600 \xC3\x97 900", ""},
      {"حجم النافذة: ",
       "1600\xC3\x97"
       "900",
       " بكسل"},
      {"أكمل ", "3 / 4", " المهام"},
      {"من ", "10 \xE2\x80\x93 20", " يومًا"},
      {"من ", "10-20", " يومًا"},
      {"الحساب ", "1,250 \xC3\x97 12", " شهريًا"},
      {"نسبة ", "16:9", ""},
  };
  for (const Case& c : cases) {
    const std::string text = c.before + c.figure + c.after;
    TextShaping::RegisterText(text);
    const std::string shown = TextShaping::Display(text);
    EXPECT_NE(shown.find(c.figure), std::string::npos) << text << " -> " << shown;
    EXPECT_EQ(shown, TextShaping::Display(c.before + lri + c.figure + pdi + c.after)) << text;
    // Wrapped lines and styled pieces read the same.
    EXPECT_EQ(LineShown(text, 0, text.size()), shown) << text;
  }
  // Two numbers with a word between them are two figures, in the sentence's order.
  const std::string years = "بين 2012 و 2015";
  TextShaping::RegisterText(years);
  const std::string shown = TextShaping::Display(years);
  EXPECT_LT(shown.find("2015"), shown.find("2012")) << shown;
}

}  // namespace
