// Rich-text parsing: colour tags, bold, malformed markup and escaped names.
#include "ui_kit/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "platform/ui/text_shaping.h"

namespace {
bool Same(ImVec4 a, ImVec4 b) {
  auto near = [](float x, float y) { return std::abs(x - y) < 1e-4f; };
  return near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z) && near(a.w, b.w);
}
}  // namespace

TEST(RichText, ColourTagsMakeColouredRuns) {
  auto runs = RichText::Parse("Sold <color=#40CAFF>NEW</color> phones", ImVec4(1, 1, 1, 1));
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].text, "Sold ");
  EXPECT_FALSE(runs[0].colored);
  EXPECT_EQ(runs[1].text, "NEW");
  EXPECT_TRUE(Same(runs[1].color, ImVec4(0x40 / 255.0f, 0xCA / 255.0f, 1, 1)));
  EXPECT_EQ(runs[2].text, " phones");
  EXPECT_TRUE(Same(runs[2].color, ImVec4(1, 1, 1, 1)));
}

TEST(RichText, ColourValuesInEveryForm) {
  struct Case {
    const char* value;
    bool ok;
    ImVec4 color;
  } cases[] = {
      {"#FFFFFF00", true, {1, 1, 1, 0}},
      {"\"#FFFFFF00\"", true, {1, 1, 1, 0}},
      {"\"#40CAFF\"", true, {0x40 / 255.0f, 0xCA / 255.0f, 1, 1}},
      {"#F00", true, {1, 0, 0, 1}},
      {"#F008", true, {1, 0, 0, 0x88 / 255.0f}},
      {"red", true, {1, 0, 0, 1}},
      {"'white'", true, {1, 1, 1, 1}},
      {"#GG0000", false, {}},
      {"#12345", false, {}},
      {"", false, {}},
      {"#123456789", false, {}},
      {"nocolour", false, {}},
  };
  for (const auto& c : cases) {
    auto got = RichText::ParseColor(c.value);
    EXPECT_EQ(got.has_value(), c.ok) << c.value;
    if (got && c.ok) {
      EXPECT_TRUE(Same(*got, c.color)) << c.value;
    }
  }
}

TEST(RichText, NestedTagsBoldAndMalformedMarkup) {
  struct Case {
    const char* text;
    const char* stripped;
  } cases[] = {
      {"<color=red>a<color=#00FF00>b</color>c</color>d", "abcd"},
      {"<b>bold</b> plain", "bold plain"},
      {"<color=#ZZZ>x</color>", "<color=#ZZZ>x"},  // a bad colour is shown as typed
      {"a < b and c > d", "a < b and c > d"},
      {"unclosed <color=red>tail", "unclosed tail"},
      {"stray </color></b>close", "stray close"},
      {"<unknown>tag", "<unknown>tag"},
      {"<color=red", "<color=red"},
      {"<<b>x</b>", "<x"},
      {"<noparse><b>kept</b></noparse>", "<b>kept</b>"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.stripped) << c.text;

  auto runs = RichText::Parse("<color=red>a<color=#00FF00>b</color>c</color>d");
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_TRUE(Same(runs[1].color, ImVec4(0, 1, 0, 1)));
  EXPECT_TRUE(Same(runs[2].color, ImVec4(1, 0, 0, 1)));  // back to the outer colour
  EXPECT_FALSE(runs[3].colored);
  EXPECT_TRUE(RichText::Parse("<b>x</b>")[0].bold);
}

TEST(RichText, EscapedPlayerNamesShowExactlyAsTyped) {
  const char* names[] = {
      "<color=#FF0000FF>Evil</color> Corp", "Tom & Jerry &lt;Ltd&gt;", "</color><b>", "Plain", "A<B", "Grüße & Söhne"};
  for (const char* name : names) {
    std::string text = "<color=#40CAFF>" + RichText::Escape(name) + "</color> bought a factory";
    auto runs = RichText::Parse(text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text, name);
    EXPECT_TRUE(runs[0].colored);
    EXPECT_EQ(RichText::Strip(text), std::string(name) + " bought a factory");
  }
}

TEST(RichText, DrawsAndMeasuresHeadless) {
  HeadlessImGui ui;
  ImVec2 one, wrapped;
  int vertices = 0;
  for (int frame = 0; frame < 2; ++frame) {  // a new window shows from its second frame
    ui.NewFrame();
    ImGui::SetNextWindowSize(ImVec2(400, 300));
    ImGui::Begin("rich");
    one = RichText::Measure("Price 120^ and 45` points");
    wrapped = RichText::Measure("word word word word word word word word", 60.0f);
    RichText::Draw("<color=#40CAFF>NEW</color> <b>bold</b> 1.23m^", 300.0f);
    RichText::Draw("");
    ImGui::End();
    vertices = ui.EndFrame();
  }
  EXPECT_GT(vertices, 0);
  EXPECT_GT(one.x, 0.0f);
  EXPECT_GT(wrapped.y, one.y * 2);  // wrapped onto several lines
  EXPECT_LE(wrapped.x, 80.0f);
}

// The lines ImGui draws `text` in at `width`: its own breaks after the
// explicit ones, blanks at a break dropped.
std::vector<std::string> ImGuiLines(ImFont* font, float size, const std::string& text, float width) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from <= text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    for (const char* s = text.c_str() + from; s < text.c_str() + end;) {
      const char* eol = font->CalcWordWrapPositionA(size / font->FontSize, s, text.c_str() + end, width);
      if (eol == s) ++eol;
      std::string line(s, eol);
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(line);
      for (s = eol; s < text.c_str() + end && *s == ' ';) ++s;
    }
    from = end + 1;
  }
  return lines;
}

// An amount never breaks across lines: not at its group separators (ImGui
// would break after any ',' or '.'), not at a no-break space, not between
// the figure and the sign, even when the sign is coloured apart.
TEST(RichText, AnAmountInANarrowWrappedTextStaysOnOneLine) {
  HeadlessImGui ui;
  ui.NewFrame();
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const auto width = [&](const std::string& s) { return font->CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x; };
  const std::string nb = "\u00A0";
  for (const std::string& amount : std::vector<std::string>{"2,016,000$", "1.5m$", "-12.000.000" + nb + "$",
                                                            "2" + nb + "016" + nb + "000" + nb + "$"}) {
    const std::string text = "Paid " + amount + " today";
    const float w = width(amount) + 1.0f;  // the amount fits a line, and nothing more
    const std::string broken = TextShaping::KeepAmountsWhole(font, size, text, w);
    const std::vector<std::string> lines = ImGuiLines(font, size, broken, w);
    EXPECT_EQ(lines, (std::vector<std::string>{"Paid", amount, "today"})) << amount;
    EXPECT_FLOAT_EQ(TextShaping::MeasureWrapped(font, size, text, w).y, size * 3) << amount;

    // The same in rich text, with the sign outside the figure's colour.
    const std::string coloured = "Paid <color=#40CAFF>" + amount.substr(0, amount.size() - 1) + "</color>$ today";
    // Wide enough for "Paid " and the figure, not for the sign as well.
    const float figure = width("Paid " + amount.substr(0, amount.size() - 1)) + 1.0f;
    for (const float at : {w, figure}) {
      std::vector<std::string> shown;
      for (const RichText::ShownLine& line : RichText::ShownLines(coloured, at, font, size)) {
        std::string l = line.logical;
        while (!l.empty() && l.back() == ' ') l.pop_back();
        shown.push_back(l);
      }
      ASSERT_GE(shown.size(), 2u) << amount;
      EXPECT_EQ(shown[1].substr(0, amount.size()), amount) << amount << " at " << at;
    }
  }
  // A text without amounts keeps ImGui's own breaks.
  EXPECT_EQ(TextShaping::KeepAmountsWhole(font, size, "one, two, three", width("one, tw")), "one, two, three");
  ui.EndFrame();
}

// Chinese writes no spaces, so a line breaks between its characters, but
// never before a closing mark and never inside an amount and its unit.
TEST(RichText, ChineseBreaksBetweenCharactersAndKeepsAmountsWhole) {
  HeadlessImGui ui;
  ui.NewFrame();
  ImFont* font = ImGui::GetFont();
  const float size = ImGui::GetFontSize();
  const std::string text =
      "这款处理器的性能非常出色，价格也很合理。售价1.23百万$，物有所值。<b>强烈</b>推荐给每一位玩家。";
  // Room for the amount and the mark that follows it, and nothing more.
  const float wrap = font->CalcTextSizeA(size, FLT_MAX, 0, "1.23百万$，").x + 1.0f;
  const std::vector<RichText::ShownLine> lines = RichText::ShownLines(text, wrap, font, size);
  ASSERT_GT(lines.size(), 4u);
  std::string joined;
  bool amountWhole = false;
  for (const RichText::ShownLine& line : lines) {
    joined += line.logical;
    EXPECT_LE(font->CalcTextSizeA(size, FLT_MAX, 0, line.logical.c_str()).x, wrap + 2.0f) << line.logical;
    for (const char* closing : {"，", "。", "$"}) EXPECT_NE(line.logical.rfind(closing, 0), 0u) << line.logical;
    amountWhole = amountWhole || line.logical.find("1.23百万$") != std::string::npos;
  }
  EXPECT_TRUE(amountWhole);
  EXPECT_EQ(joined, RichText::Strip(text));  // no character lost or doubled
  ui.EndFrame();
}
