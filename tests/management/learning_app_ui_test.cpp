// The research app's characteristic descriptions, clicked as a player clicks
// them on the desktop: every kind's tile, every characteristic's info button,
// the panel's text, its close button and Esc, and what the tables hold for them.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "designer/characteristic_text.h"
#include "management/learning.h"
#include "management/ui/learning_app.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/language_cases.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class LearningAppUiTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    // The rows' levels and prices come from the shipped component tables.
    Data::InitializeComponentsDatabase(false);
    Data::SetInt("OfficesUnlocked", Variables::KIND_COUNT);
    for (const std::string& kind : Variables::OfficeKeys) Data::SetBool(kind + "Unlocked", true);
    Data::SetInt("FirstComponent", 0);
    MakeLogic();
    learningApp.Start();
    research.Start();
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    Data::SetLong("Balance", 100'000'000);
    Data::SetInt("ResearchPoints", 100000);
    ShowFrames();
    OpenApp(Learning::kAppId);
  }

  // Scrolls the grid of rows until the item of `label` shows whole, as a
  // player drags the grid's scroll bar; answers whether it does.
  bool ScrollTo(const std::string& label) {
    ImGuiWindow* grid = nullptr;
    for (ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
      if (std::string(w->Name).find("##research_grid") != std::string::npos) grid = w;
    if (!grid) return false;
    for (float x = 0;; x += 120.0f) {
      ImGui::SetScrollX(grid, x);
      ui.RunFrames(2);
      const UiProbe::Item* item = ui.Find(label);
      if (item && item->max.x - item->min.x >= 20.0f) return true;
      if (x > grid->ScrollMax.x) return false;
    }
  }
  const UiProbe::Item* PanelClose() {
    const UiProbe::Item* item = ui.Find(L("close"));
    return item && item->window.ends_with("###characteristic_info") ? item : nullptr;
  }

  Learning research;
  LearningApp learningApp{research};
};

TEST_F(LearningAppUiTest, EveryInfoButtonOpensItsDescriptionAndTheCloseButtonAndEscCloseIt) {
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    ASSERT_TRUE(ui.Click("##kind" + std::to_string(k)));
    ui.RunSeconds(0.3f);
    ASSERT_EQ(research._selectedOffice, k);
    const auto& keys = Variables::ComponentKeys(k);
    ASSERT_EQ(research.RowCount(), static_cast<int>(keys.size()));
    for (int i = 0; i < research.RowCount(); ++i) {
      SCOPED_TRACE(Variables::OfficeKeys[static_cast<size_t>(k)] + " " + keys[static_cast<size_t>(i)]);
      const std::string info = "##info" + std::to_string(i);
      ASSERT_TRUE(ScrollTo(info)) << ui.Drawn();
      ASSERT_TRUE(ui.Click(info));
      EXPECT_EQ(learningApp.infoRow, i);
      // The panel's own text, not a key, and no level staged by the click.
      const std::string shown = learningApp.DescriptionShown();
      EXPECT_FALSE(shown.empty());
      EXPECT_EQ(shown.find(".description"), std::string::npos) << shown;
      EXPECT_EQ(research.StagedLevels(), 0);
      ASSERT_NE(PanelClose(), nullptr) << ui.Drawn();
      // The panel holds the clicks meant for the row and tiles under it.
      EXPECT_TRUE(ui.Click("##kind" + std::to_string((k + 1) % Variables::KIND_COUNT)));
      EXPECT_EQ(research._selectedOffice, k);
      EXPECT_EQ(learningApp.infoRow, i);
      if (i % 2 == 0) {
        ASSERT_TRUE(ui.Click(L("close")));
      } else {
        ui.PressEscape();
      }
      EXPECT_EQ(learningApp.infoRow, -1);
      EXPECT_EQ(PanelClose(), nullptr);
      EXPECT_TRUE(hub->IsOnTop(Learning::kAppId));
      EXPECT_EQ(research.StagedLevels(), 0);
    }
  }
  // The row around the info button still stages a level.
  ASSERT_TRUE(ui.Click("##kind0"));
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ScrollTo("##tech_row0"));
  ASSERT_TRUE(ui.Click("##tech_row0"));
  EXPECT_EQ(research.StagedLevels(), 1);
  EXPECT_EQ(learningApp.infoRow, -1);
}

// A row shows what the designer offers now and, apart, what the next
// research gives: staging and confirming move each in turn.
TEST_F(LearningAppUiTest, ARowShowsTheLevelHeldAndTheNextLevelApart) {
  Data::SetInt(Learning::CharLevelKey(0, 0), 1);
  research.UpdateChars();
  ASSERT_TRUE(ScrollTo("##tech_row0"));
  const auto value = [](int level) { return CharacteristicText::Value(0, 0, level); };
  ASSERT_NE(value(1), value(2));
  ASSERT_NE(value(2), value(3));
  const std::string name = L("cores_number");
  const std::string next = LanguageController::GetString("research_next");
  const auto nextText = [&](int level) { return next.substr(0, next.find("{0}")) + value(level); };
  EXPECT_EQ(learningApp.RowTitle(0), name + ": " + value(1));
  EXPECT_EQ(learningApp.RowLevelText(0), L("level") + " 2");
  EXPECT_EQ(learningApp.RowNextText(0), nextText(2));

  ASSERT_TRUE(ui.Click("##tech_row0"));
  ASSERT_TRUE(ui.Click("##tech_row0"));
  ASSERT_EQ(research.StagedLevels(), 2);
  // Staged levels are not held yet: the title keeps the value researched.
  EXPECT_EQ(learningApp.RowTitle(0), name + ": " + value(1));
  EXPECT_EQ(learningApp.RowLevelText(0), L("level") + " 2 (+2)");
  EXPECT_EQ(learningApp.RowNextText(0), nextText(3));

  ASSERT_TRUE(ui.Click(L("confirm")));
  ASSERT_EQ(Learning::ResearchedLevel(0, 0), 3);
  EXPECT_EQ(learningApp.RowTitle(0), name + ": " + value(3));
  EXPECT_EQ(learningApp.RowLevelText(0), L("level") + " 4");
  EXPECT_EQ(learningApp.RowNextText(0), nextText(4));

  // At the top of the ladder there is no next level to show.
  const int top = Data::ComponentMaxLevel(0, 0);
  Data::SetInt(Learning::CharLevelKey(0, 0), top);
  research.UpdateChars();
  EXPECT_EQ(learningApp.RowTitle(0), name + ": " + value(top));
  EXPECT_EQ(learningApp.RowNextText(0), "");
}

// A row's title (a characteristic and its value) stays left of the row's
// info button in every language: a long one is drawn smaller, or cut with
// "...", and never runs under the button or past the row's edge
// ("Frecuencia máx. de memoria: 2133 MHz" in Spanish did).
class LearningAppTitleTest : public LearningAppUiTest, public ::testing::WithParamInterface<int> {
 protected:
  void TearDown() override {
    Data::Language = 0;
    LanguageController::UpdateLanguage();
    LearningAppUiTest::TearDown();
  }
};

TEST_P(LearningAppTitleTest, EveryProcessorRowTitleFitsLeftOfItsInfoButton) {
  Data::Language = GetParam();
  LanguageController::UpdateLanguage();
  ui.RunFrames(3);
  ASSERT_EQ(research._selectedOffice, 0);
  for (int i = 0; i < research.RowCount(); ++i) {
    SCOPED_TRACE(learningApp.RowTitle(i));
    const std::string rowLabel = "##tech_row" + std::to_string(i);
    ASSERT_TRUE(ScrollTo(rowLabel));
    const UiProbe::Item* row = ui.Find(rowLabel);
    const UiProbe::Item* info = ui.Find("##info" + std::to_string(i));
    // The title is recorded under the text it shows.
    const UiProbe::Item* title = nullptr;
    for (const UiProbe::Item& item : UiProbe::Items())
      if (item.id.ends_with("##tech_title" + std::to_string(i))) title = &item;
    ASSERT_TRUE(row && info && title) << ui.Drawn();
    EXPECT_LE(title->max.x, info->min.x);
    EXPECT_LE(title->max.x, row->max.x);
    // Shrinking is enough for every shipped title: none loses its value.
    EXPECT_EQ(title->label, learningApp.RowTitle(i));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LearningAppTitleTest, EveryLanguage(), LanguageCaseName);

TEST(LearningTexts, EveryCharacteristicAndEveryKindTileHasEnglishText) {
  FreshGame fresh;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const std::string& kind = Variables::OfficeKeys[static_cast<size_t>(k)];
    const std::string tab = "research_tab." + kind;
    EXPECT_TRUE(LanguageController::HasKey(tab)) << tab;
    const auto& keys = Variables::ComponentKeys(k);
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) {
      const std::string key = Learning::DescriptionKey(k, i);
      ASSERT_FALSE(key.empty()) << kind << " " << keys[static_cast<size_t>(i)];
      const std::string text = LanguageController::GetString(key);
      EXPECT_FALSE(text.empty()) << key;
      EXPECT_NE(text, key);
    }
  }
  // A kind's own wording wins over the general one.
  EXPECT_EQ(Learning::DescriptionKey(1, 0), "Gpu.memory_size.description");
  EXPECT_EQ(Learning::DescriptionKey(3, 1), "memory_size.description");
  EXPECT_TRUE(Learning::DescriptionKey(0, -1).empty());
  EXPECT_TRUE(Learning::DescriptionKey(0, static_cast<int>(Variables::ComponentKeys(0).size())).empty());
}

}  // namespace
