// In Arabic the kit's texts line up at the right edge of their area, the way
// the language reads, whether or not a text holds Arabic letters (a name, a
// number); in a left-to-right language they start at the left edge.
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <map>
#include <string>

#include "platform/ui/text_shaping.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/widgets.h"

namespace {

constexpr int kArabic = 14;

// Where a draw call put its glyphs, read off the draw list it wrote to.
struct Extent {
  float left = FLT_MAX, right = -FLT_MAX;
};
Extent Drawn(ImDrawList* dl, const std::function<void()>& draw) {
  const int before = dl->VtxBuffer.Size;
  draw();
  Extent e;
  for (int i = before; i < dl->VtxBuffer.Size; ++i) {
    e.left = std::min(e.left, dl->VtxBuffer[i].pos.x);
    e.right = std::max(e.right, dl->VtxBuffer[i].pos.x);
  }
  return e;
}

class RightToLeftLayout : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Data::Language = GetParam();
    LanguageController::UpdateLanguage();
  }
  void TearDown() override {
    Data::Language = 0;
    LanguageController::UpdateLanguage();
    TextShaping::BeginGlyphSet(false);
  }

  // Each kit text drawn in a window, with its area's left and right edges.
  struct Placed {
    Extent text;
    float areaLeft = 0, areaRight = 0;
    bool followsLanguage = true;  // false: starts at the area's left edge in every language
  };
  std::map<std::string, Placed> DrawEach() {
    std::map<std::string, Placed> placed;
    const std::string sentence = LanguageController::GetString("setting_window_size");
    const std::string name = "Orbitek Nova 5";
    UiHarness ui([&](float) {
      ImGui::SetNextWindowPos(ImVec2(100, 100));
      ImGui::SetNextWindowSize(ImVec2(600, 500));
      ImGui::Begin("texts", nullptr, ImGuiWindowFlags_NoDecoration);
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const float left = ImGui::GetCursorScreenPos().x,
                  right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
      auto inWindow = [&](const std::string& what, const std::function<void()>& draw) {
        placed[what] = {Drawn(dl, draw), left, right};
      };
      inWindow("wrapped sentence", [&] { TextShaping::TextWrapped(sentence); });
      inWindow("wrapped name", [&] { TextShaping::TextWrapped(name); });
      inWindow("caption", [&] { Widgets::Caption(name.c_str()); });
      inWindow("heading", [&] { Widgets::Heading(sentence.c_str()); });
      // A terminal's typed commands keep to their own letters' side.
      placed["typed command"] = {Drawn(dl,
                                       [&] {
                                         const TextShaping::AsWrittenScope asTyped;
                                         RichText::Draw("> run " + name);
                                       }),
                                 left, right, false};
      // Headings that share their line with other items keep their place.
      ImGui::Dummy(ImVec2(40, 10));
      ImGui::SameLine(0, 0);
      placed["heading after an icon"] = {Drawn(dl, [&] { Widgets::Heading(sentence.c_str()); }), left + 40, right,
                                         false};
      placed["heading before a button"] = {Drawn(dl, [&] { Widgets::RowHeading(sentence.c_str()); }), left, right,
                                           false};
      ImGui::SameLine();
      ImGui::Button("Go");
      // A narrower column set by a wrap position, in a window away from the screen's left edge.
      ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 400);
      placed["wrapped sentence in a column"] = {Drawn(dl, [&] { TextShaping::TextWrapped(sentence); }), left,
                                                left + 400};
      ImGui::PopTextWrapPos();
      inWindow("rich text", [&] { RichText::Draw("<b>Orbitek</b> Nova 5"); });
      const ImVec2 at(left + 50, ImGui::GetCursorScreenPos().y);
      placed["paragraph on a draw list"] = {Drawn(dl,
                                                  [&] {
                                                    TextShaping::AddTextWrapped(
                                                        dl, ImGui::GetFont(), ImGui::GetFontSize(), at,
                                                        ImGui::GetColorU32(ImGuiCol_Text), name, 300);
                                                  }),
                                            at.x, at.x + 300};
      // A centred paragraph stays centred in every language.
      const float centreY = ImGui::GetCursorScreenPos().y + 60;
      const Extent centred = Drawn(dl, [&] {
        TextShaping::AddTextCentred(dl, ImGui::GetFont(), ImGui::GetFontSize(), left + 250, centreY,
                                    ImGui::GetColorU32(ImGuiCol_Text), name, 400);
      });
      placed["centred paragraph"] = {centred, left + 250 - (centred.right - centred.left) * 0.5f, right, false};
      // A list row's title, and one too long for its row: cut, it still ends at the edge.
      const float rowY = ImGui::GetCursorScreenPos().y + 40;
      auto row = [&](const std::string& what, const std::string& text) {
        placed[what] = {Drawn(dl,
                              [&] {
                                Widgets::LineText(dl, nullptr, 0, ImVec2(left, rowY), left + 300,
                                                  ImGui::GetColorU32(ImGuiCol_Text), text);
                              }),
                        left, left + 300};
      };
      row("list row", sentence);
      row("list row cut short", sentence + " " + sentence + " " + sentence + " " + sentence);
      ImGui::End();
    });
    ui.RunFrames(3);
    return placed;
  }
};

TEST_P(RightToLeftLayout, TextsLineUpAtTheEdgeTheLanguageReadsFrom) {
  const bool arabic = GetParam() == kArabic;
  const std::map<std::string, Placed> placed = DrawEach();
  ASSERT_EQ(TextShaping::RightToLeftLayout(), arabic);
  for (const auto& [what, p] : placed) {
    ASSERT_LT(p.text.left, p.text.right) << what << " drew nothing";
    if (what.ends_with("cut short")) {
      EXPECT_GE(p.text.left, p.areaLeft - 1.0f) << what;
      EXPECT_LE(p.text.right, p.areaRight + 1.0f) << what;
      continue;
    }
    ASSERT_LT(p.text.right - p.text.left, (p.areaRight - p.areaLeft) * 0.8f) << what << " fills its area";
    // A glyph's quad may stand a pixel or two off its pen position.
    if (arabic && p.followsLanguage) {
      EXPECT_NEAR(p.text.right, p.areaRight, 3.0f) << what;
    } else {
      EXPECT_NEAR(p.text.left, p.areaLeft, 3.0f) << what;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftLayout, ::testing::Values(0, kArabic),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(LanguageController::LanguageCode(info.param));
                         });

}  // namespace
