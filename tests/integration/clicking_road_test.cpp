// The main road played with the mouse: from the main menu's new game,
// through the designer, the days of development, the release screens and
// the reveal, to the product on sale on the desktop. Every step is a click
// on what the player reads on the screen, fed frame by frame into the real
// screens, so a button that cannot be pressed or a dialog that cannot be
// left stops the story where a player would be stuck.
#include <gtest/gtest.h>

#include <string>

#include "designer/creation.h"
#include "designer/developments_list.h"
#include "release/copies_panel.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "shell/scene_controller.h"
#include "shell/ui_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/clicking_game.h"

namespace {

using ClickingRoadTest = ClickingGame;

TEST_F(ClickingRoadTest, FromTheMainMenuToAProductOnSale) {
  // ---- 1. A new company from the main menu -----------------------------------
  ASSERT_TRUE(FoundCompany("Click Works"));
  ASSERT_NE(UIController::Instance, nullptr);
  // A first game starts the tutorial; this player knows the game and skips it.
  ASSERT_TRUE(Press("Skip tutorial"));
  EXPECT_EQ(Data::GetString("CompanyName"), "Click Works");
  EXPECT_EQ(TimeController::GetDateString(), "01.01.2012");

  // ---- 2. A processor on the designer ------------------------------------------
  ASSERT_TRUE(Press("Designer")) << ui.Drawn();
  ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
  ASSERT_TRUE(Press("##series"));
  ui.Type("Road");
  ASSERT_TRUE(Press("##model"));
  ui.Type("1");
  ASSERT_NE(Creation::Instance, nullptr);
  Creation& designer = *Creation::Instance;
  ASSERT_TRUE(designer.NameCorrect()) << designer.ConfirmButtonText();
  ASSERT_TRUE(Press(designer.ConfirmButtonText()));
  // Through the characteristics, the design and the price as they come.
  // (A player reads each page a moment; the designer ignores a second click
  // within a quarter of a second.)
  for (int page = 0; page < 12 && !ui.Has("Start development"); ++page) {
    ASSERT_TRUE(Press("Next"));
    ui.RunSeconds(0.3f);
  }
  ASSERT_TRUE(Press("Start development"));
  ASSERT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_EQ(Data::GetString("CpuName0"), "Road 1");
  const int32_t price = Data::GetInt("CpuPrice0");
  EXPECT_GT(price, 0);

  // ---- 3. Days pass at full speed until the staff finish it ---------------------
  ASSERT_TRUE(Press("Fast"));
  EXPECT_EQ(TimeController::TactSpeed, 2);
  UIController& desk = *UIController::Instance;
  ASSERT_TRUE(ui.RunUntil(
      [&] { return !desk.developments->Rows().empty() && desk.developments->Rows()[0]->_devFinished; }, 600.0f, 0.25f));
  EXPECT_NE(TimeController::GetDateString(), "01.01.2012");

  // ---- 4. The release -------------------------------------------------------------
  ASSERT_TRUE(Press("Road 1"));  // the finished row opens the release
  ui.RunSeconds(0.5f);
  Presentation& release = *Presentation::Instance;
  ASSERT_EQ(release.page, Presentation::Page::Selection);
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the release pauses the game
  ASSERT_TRUE(Press("Road 1"));             // the product's card, above the desktop's row
  ASSERT_TRUE(Press("Continue"));
  ui.RunSeconds(0.5f);
  // The production run: the slider dragged to its middle, then started.
  CopiesPanel& run = *CopiesPanel::Instance;
  ASSERT_EQ(run.stage, CopiesPanel::Stage::Production);
  const int64_t beforeRun = Data::GetLong("Balance");
  ASSERT_TRUE(Press("##copies"));
  const int64_t copies = run.Components[0].Copies;
  EXPECT_GT(copies, 0);
  ASSERT_TRUE(Press("Start production"));
  ASSERT_EQ(run.stage, CopiesPanel::Stage::Rating);
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), copies);
  EXPECT_EQ(Data::GetLong("Balance"), beforeRun - copies * Data::GetInt("CpuProductionCost0"));

  // The reveal: the analysis looked at and left, the rating closed.
  ASSERT_TRUE(Press("Analysis", 15.0f));
  ASSERT_TRUE(ui.Has("##analysis_close"));
  ASSERT_TRUE(Press("Close"));
  EXPECT_FALSE(ui.Has("##analysis_close"));
  const float rating = Data::GetFloat("CpuRating0", -1.0f);
  EXPECT_GE(rating, 1.0f);
  EXPECT_LE(rating, 10.0f);
  ASSERT_TRUE(Press("Continue"));
  // The benchmarks: the place among the rivals, then closed.
  ASSERT_TRUE(ui.RunUntil([&] { return run.benchmarksPanelShown; }, 5.0f));
  ASSERT_TRUE(Press("Close"));
  ui.RunSeconds(1.0f);
  EXPECT_EQ(run.stage, CopiesPanel::Stage::Closed);
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_EQ(TimeController::TactSpeed, 2);  // the pause is given back

  // ---- 5. On sale -------------------------------------------------------------------
  ASSERT_EQ(SellingsList::Count(), 1);
  EXPECT_TRUE(desk.developments->Rows().empty());
  ASSERT_TRUE(ui.Has("Road 1"));  // the desktop's sale row
  ASSERT_TRUE(ui.RunUntil([] { return Data::GetLong("CpuCopiesSold0") > 0; }, 120.0f, 0.25f));
  EXPECT_EQ(Data::GetLong("CpuRevenue0"), Data::GetLong("CpuCopiesSold0") * price);
  // The row opens its side panel with the sale button.
  ASSERT_TRUE(Press("Road 1"));
  EXPECT_TRUE(ui.WaitFor("Sale", 2.0f)) << ui.Drawn();

  // ---- 6. The in-game menu: a pause, then back to the main menu ----------------------
  ASSERT_TRUE(Press("Menu"));
  ASSERT_TRUE(Press("Resume"));
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(desk.menuPanelOpen);
  EXPECT_EQ(TimeController::TactSpeed, 2);
  const std::string date = TimeController::GetDateString();
  ASSERT_TRUE(Press("Menu"));
  ASSERT_TRUE(Press("Main menu"));
  ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kMenuScene; }, 10.0f));
  // The company waits under "Continue", saved on the day it was left.
  ASSERT_TRUE(ui.WaitFor("Continue")) << ui.Drawn();
  EXPECT_EQ(Data::GetStringSetting("SaveDate" + std::to_string(Data::GetIntSetting("SaveId", 0))), date);
}

}  // namespace
