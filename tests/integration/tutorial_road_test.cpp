// A new player's first game, played with the mouse by what the tutorial
// asks: from the main menu's new game through every step of both parts of
// the tutorial, each step done by clicking what its text names, with a
// trip back to the main menu in the middle of it (the tutorial must come
// back at a step that can still be done), to the end of the tutorial.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "management/learning.h"
#include "release/copies_panel.h"
#include "rewards/tutorial.h"
#include "rewards/ui/tutorial_view.h"
#include "shell/app_table.h"
#include "shell/scene_controller.h"
#include "shell/ui_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/clicking_game.h"
#include "ui_kit/ui_probe.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }
std::string App(int id) { return L(std::string(AppTable::TitleKey(id)).c_str()); }

class TutorialRoadTest : public ClickingGame {
 protected:
  // The tutorial's Go on, and the step it must lead to.
  ::testing::AssertionResult GoOn(int expected) {
    auto pressed = Press(L("tutorial_go_on"));
    if (!pressed) return pressed;
    TrainingController* t = TrainingController::Instance;
    if (!t) return ::testing::AssertionFailure() << "no tutorial";
    if (t->Step() != expected)
      return ::testing::AssertionFailure() << "on step " << t->Step() << ", not " << expected << "; " << ui.Drawn();
    ui.RunSeconds(0.3f);
    return ::testing::AssertionSuccess();
  }
  TrainingController& Tutorial() { return *TrainingController::Instance; }
};

TEST_F(TutorialRoadTest, ANewPlayerFollowsTheTutorialToItsEnd) {
  // ---- A new company: the tutorial greets it --------------------------------------
  ASSERT_TRUE(FoundCompany("First Steps"));
  ASSERT_NE(TrainingController::Instance, nullptr);
  EXPECT_TRUE(TrainingController::IsTraining);
  EXPECT_EQ(Tutorial().Step(), 0);
  EXPECT_FALSE(ui.Has("##add_apps"));

  // ---- Part one: the first product ----------------------------------------------------
  ASSERT_TRUE(GoOn(1));
  // The designer's window covers its taskbar button: opening it is the step.
  ASSERT_TRUE(Press(App(AppTable::kDesigner)));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 2; }, 2.0f));
  ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
  ASSERT_TRUE(Press("##series"));
  ui.Type("Lesson");
  ASSERT_TRUE(Press("##model"));
  ui.Type("1");
  ASSERT_TRUE(GoOn(3));
  Creation& designer = *Creation::Instance;
  ASSERT_TRUE(Press(designer.ConfirmButtonText()));
  // The Create step names no Go on: pressing Create is what moves it on.
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 4; }, 2.0f)) << "on step " << Tutorial().Step();
  EXPECT_EQ(TutorialView::Targets(4, 0), std::vector<std::string>{L("designer.next")});
  for (int i = 0; i < 12 && designer.Page() < 5; ++i) {
    ASSERT_TRUE(Press(L("designer.next")));
    ui.RunSeconds(0.3f);
  }
  ASSERT_TRUE(GoOn(5));
  // Before the first price is chosen, the price categories are explained:
  // both pages of the explainer, then back to the designer.
  ui.RunSeconds(0.5f);
  EXPECT_TRUE(Tutorial().PageOpen(TrainingController::Page::PriceCategory));
  ASSERT_TRUE(Press(L("tutorial_next_page") + "##tutorial_page9"));
  ASSERT_TRUE(Press(L("tutorial_got_it") + "##tutorial_page9"));
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(Tutorial().PageOpen(TrainingController::Page::PriceCategory));
  for (int page = 0; page < 12 && !ui.Has(L("designer.start_development")); ++page) {
    ASSERT_TRUE(Press(L("designer.next")));
    ui.RunSeconds(0.3f);
  }
  ASSERT_TRUE(Press(L("designer.start_development")));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 6; }, 2.0f)) << "on step " << Tutorial().Step();
  ASSERT_TRUE(GoOn(7));

  // ---- A trip to the main menu: the tutorial comes back where it can go on -------------
  ASSERT_TRUE(Press(L("desktop_fast")));
  const int day = TimeController::TotalDays;
  ASSERT_TRUE(ui.RunUntil([&] { return TimeController::TotalDays > day; }, 30.0f));
  ui.RunSeconds(0.2f);
  ASSERT_TRUE(Press("Menu"));
  ASSERT_TRUE(Press("Main menu"));
  ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kMenuScene; }, 10.0f));
  ASSERT_TRUE(Press("Continue"));
  ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kGameScene; }, 10.0f));
  ui.RunSeconds(1.0f);
  ASSERT_NE(TrainingController::Instance, nullptr);
  EXPECT_EQ(Tutorial().Step(), 7);
  EXPECT_TRUE(Tutorial().StepPanelShown());
  EXPECT_TRUE(TrainingController::IsTraining);

  // ---- The days of development: the tutorial goes on by itself -------------------------
  ASSERT_TRUE(Press(L("desktop_fast")));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 8; }, 600.0f, 0.25f)) << ui.Drawn();
  EXPECT_EQ(TimeController::TactSpeed, 0);

  // ---- The release ------------------------------------------------------------------------
  const std::string product = "Lesson 1";
  ASSERT_TRUE(Press(product));  // the finished row opens the release
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(GoOn(9));
  ASSERT_FALSE(GoOn(10));  // nothing picked yet
  ASSERT_EQ(Tutorial().Step(), 9);
  ASSERT_TRUE(Press(product));  // the product's card
  ASSERT_TRUE(GoOn(10));
  ASSERT_TRUE(Press("Continue"));
  ui.RunSeconds(0.5f);
  CopiesPanel& run = *CopiesPanel::Instance;
  ASSERT_EQ(run.stage, CopiesPanel::Stage::Production) << ui.Drawn();
  // The slider clicked along its length until the run is 100,000 to 200,000 copies.
  const auto copies = [&] {
    const int64_t cost = run.Components.empty() ? 0 : run.Components[0].ProductionCost;
    return cost > 0 ? run.totalBudjetUsed / cost : 0;
  };
  bool inRange = false;
  for (int step = 1; step < 100 && !inRange; ++step) {
    const UiProbe::Item* slider = ui.Find("##copies");
    ASSERT_NE(slider, nullptr) << ui.Drawn();
    ui.ClickAt(ImVec2(slider->min.x + (slider->max.x - slider->min.x) * step / 100.0f,
                      (slider->min.y + slider->max.y) * 0.5f));
    inRange = copies() >= TrainingController::kMinCopies && copies() <= TrainingController::kMaxCopies;
  }
  ASSERT_TRUE(inRange) << copies();
  ASSERT_TRUE(GoOn(11));
  EXPECT_EQ(run.stage, CopiesPanel::Stage::Rating);
  ASSERT_TRUE(Press("Continue", 20.0f));  // the rating read, the release ends
  ASSERT_TRUE(ui.RunUntil([&] { return run.stage == CopiesPanel::Stage::Closed; }, 10.0f));
  EXPECT_EQ(SellingsList::Count(), 1);
  ASSERT_TRUE(GoOn(12));
  ASSERT_TRUE(GoOn(13));

  // ---- Sales days, then research ---------------------------------------------------------
  EXPECT_FALSE(ui.Has(L("tutorial_go_on")));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 14; }, 300.0f, 0.25f));
  EXPECT_GE(Data::GetInt("ResearchPoints"), 22);
  ASSERT_TRUE(Press(App(AppTable::kResearch)));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 15; }, 2.0f));
  ui.RunSeconds(0.8f);
  // While the first product sells, the panel leaves the on-sale list free.
  {
    const ImGuiWindow* panel = ImGui::FindWindowByName("###tutorial_step");
    ASSERT_NE(panel, nullptr);
    const ImVec2 d = ImGui::GetIO().DisplaySize;
    const float scale = std::min(d.x / 1600.0f, d.y / 900.0f);
    EXPECT_LE(panel->Pos.x + panel->Size.x, d.x - (16.0f + 360.0f) * scale);
  }
  ASSERT_TRUE(GoOn(15));
  ASSERT_TRUE(GoOn(15));
  ASSERT_TRUE(GoOn(16));
  ASSERT_NE(Learning::Instance, nullptr);
  EXPECT_GT(Learning::Instance->StagedLevels(), 0);
  // The panel says how many of the three levels the points covered.
  if (Learning::Instance->StagedLevels() < 3) {
    EXPECT_EQ(Tutorial().StepText(16).find(Tutorial().Text("training_step_16")), std::string::npos);
  }
  ASSERT_TRUE(Press(L("confirm")));
  EXPECT_EQ(Learning::Instance->StagedLevels(), 0);
  ASSERT_TRUE(GoOn(17));
  ASSERT_TRUE(Press(L("tutorial_go_on")));
  EXPECT_TRUE(Data::GetBoolSetting("BaseTrainingPassed", false));
  EXPECT_FALSE(TrainingController::IsTraining);
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(ui.Has(L("tutorial_go_on")));

  // ---- Part two: the level track ------------------------------------------------------------
  if (UIController::Instance->appOpened) {
    ASSERT_TRUE(Press("##close " + App(AppTable::kResearch)));
  }
  ASSERT_TRUE(Press(L("desktop_fast")));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 18; }, 900.0f, 0.25f));
  EXPECT_EQ(TimeController::TactSpeed, 0);
  ASSERT_TRUE(Press(App(AppTable::kLevelTrack)));
  ASSERT_TRUE(ui.RunUntil([&] { return Tutorial().Step() == 19; }, 2.0f));
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(Press(L("collect") + "##free0"));
  ASSERT_TRUE(Press(L("collect") + "##premium0"));
  ASSERT_TRUE(GoOn(20));
  ASSERT_TRUE(GoOn(21));
  EXPECT_GE(Data::GetInt("ResearchPoints"), 10);
  ASSERT_TRUE(GoOn(22));
  ASSERT_TRUE(GoOn(23));
  ASSERT_TRUE(GoOn(24));
  ASSERT_TRUE(Press(L("tutorial_go_on")));
  EXPECT_TRUE(Data::GetBoolSetting("TrainingFinished", false));
  ui.RunSeconds(1.0f);
  EXPECT_FALSE(ui.Has(L("tutorial_go_on")));
  // The apps the tutorial handed out are on the taskbar, with the add-apps button.
  EXPECT_TRUE(ui.Has(App(AppTable::kMarketing))) << ui.Drawn();
  EXPECT_TRUE(ui.Has(App(AppTable::kUpgrades)));
  EXPECT_TRUE(ui.Has("##add_apps"));
  ASSERT_TRUE(Press(App(AppTable::kMarketing)));
}

}  // namespace
