// The main road played without a mouse: once with the keyboard alone and
// once with a game controller alone. Every step walks the selection to what
// the player reads on the screen with the arrow keys (or the pad) and presses
// it with Space (or A); names are typed on the keyboard or picked from the
// pad's letter board; Esc (or B) leaves the dialogs. A control the keys
// cannot reach, or a dialog they cannot leave, stops the story here.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_factory.h"
#include "designer/creation.h"
#include "designer/developments_list.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "release/copies_panel.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "shell/scene_controller.h"
#include "shell/ui/main_menu.h"
#include "shell/ui_controller.h"
#include "simulation/initialization.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "simulation/ui/new_game_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/clicking_game.h"
#include "test_support/ui_harness.h"

namespace {

using Hands = UiHarness::Hands;

class KeysRoadTest : public ::testing::TestWithParam<Hands>, public ClickingWorld {
 protected:
  void SetUp() override {
    StartWorld();
    if (GetParam() == Hands::Pad) ui.PlugPad();
  }
  void TearDown() override { EndWorld(); }

  ::testing::AssertionResult Press(const std::string& label, float wait = 5.0f) {
    return ui.Press(label, GetParam(), wait);
  }
};

TEST_P(KeysRoadTest, FromTheMainMenuToAProductOnSale) {
  const Hands hands = GetParam();
  // ---- 1. A new company from the main menu -----------------------------------
  auto* menu = dynamic_cast<MainMenuScreen*>(scenes->CurrentScreen());
  ASSERT_NE(menu, nullptr);
  const Initialization& newGame = menu->NewGame().Controller();
  ASSERT_TRUE(Press("English"));
  EXPECT_EQ(Data::GetIntSetting("Language", -1), 0);
  ASSERT_TRUE(Press("New game"));
  ASSERT_TRUE(ui.TypeInto("##company_name", "Key Works", hands));
  // Enter at the end of the typing goes on by itself; the pad's board does not.
  if (ui.Has("##company_name")) {
    ASSERT_TRUE(Press("Next"));
  }
  ASSERT_FALSE(ui.Has("##company_name")) << newGame.CompanyName() << " / "
                                         << (ui.Selected() ? ui.Selected()->id : "none");
  // The logo grid wraps round under the arrows; pressing the chosen logo
  // again moves on to the confirm button.
  ASSERT_TRUE(Press("##logo0"));
  ui.RunFrames(2);
  ASSERT_NE(ui.Selected(), nullptr);
  EXPECT_EQ(ui.Selected()->label, "Next");
  ui.Submit(hands);
  // The mode, the length (once unlocked) and the first office: a choice
  // the selection lands on takes one press, another takes two.
  for (int i = 0; i < 8 && !scenes->IsChanging() && SceneController::CurrentScene != SceneController::kGameScene; ++i) {
    const Initialization::Step step = newGame.CurrentStep();
    if (step == Initialization::Step::Mode || step == Initialization::Step::Length) {
      ASSERT_TRUE(Press("Normal"));
    } else if (step == Initialization::Step::Component) {
      ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
      if (ui.Has("Start the game")) {
        ASSERT_TRUE(Press("Start the game"));
      }
    } else {
      FAIL() << "the new game stopped at step " << static_cast<int>(step);
    }
    ui.RunFrames(3);
  }
  ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kGameScene; }, 10.0f));
  ui.RunSeconds(2.0f);
  ASSERT_NE(UIController::Instance, nullptr);
  EXPECT_EQ(Data::GetString("CompanyName"), "Key Works");
  // A first game starts the tutorial; this player knows the game and skips it.
  ASSERT_TRUE(Press("Skip tutorial")) << ui.Drawn();

  // ---- 2. A processor on the designer ------------------------------------------
  ASSERT_TRUE(Press("Designer")) << ui.Drawn();
  ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
  ASSERT_TRUE(ui.TypeInto("##series", "Road", hands));
  ASSERT_TRUE(ui.TypeInto("##model", "1", hands));
  ASSERT_NE(Creation::Instance, nullptr);
  Creation& designer = *Creation::Instance;
  ASSERT_TRUE(designer.NameCorrect()) << designer.ConfirmButtonText();
  ASSERT_TRUE(Press(designer.ConfirmButtonText()));
  for (int page = 0; page < 12 && !ui.Has("Start development"); ++page) {
    ASSERT_TRUE(Press("Next"));
    ui.RunSeconds(0.3f);
  }
  ASSERT_TRUE(Press("Start development"));
  ASSERT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_EQ(Data::GetString("CpuName0"), "Road 1");

  // ---- 3. Days pass at full speed until the staff finish it ---------------------
  ASSERT_TRUE(Press("Fast"));
  EXPECT_EQ(TimeController::TactSpeed, 2);
  UIController& desk = *UIController::Instance;
  ASSERT_TRUE(ui.RunUntil(
      [&] { return !desk.developments->Rows().empty() && desk.developments->Rows()[0]->_devFinished; }, 600.0f, 0.25f));

  // ---- 4. The release -------------------------------------------------------------
  ASSERT_TRUE(Press("Road 1"));
  ui.RunSeconds(0.5f);
  Presentation& release = *Presentation::Instance;
  ASSERT_EQ(release.page, Presentation::Page::Selection);
  ASSERT_TRUE(Press("Road 1"));
  ASSERT_TRUE(Press("Continue"));
  ui.RunSeconds(0.5f);
  CopiesPanel& run = *CopiesPanel::Instance;
  ASSERT_EQ(run.stage, CopiesPanel::Stage::Production);
  // The production slider: selected, then pushed to the right.
  ASSERT_TRUE(ui.NavigateTo("##copies", hands));
  for (int i = 0; i < 6; ++i) {
    if (hands == Hands::Keys)
      ui.PressKey(ImGuiKey_RightArrow);
    else
      ui.PressPad(PadState::DpadRight);
  }
  const int64_t copies = run.Components[0].Copies;
  EXPECT_GT(copies, 0);
  ASSERT_TRUE(Press("Start production"));
  ASSERT_EQ(run.stage, CopiesPanel::Stage::Rating);
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), copies);

  ASSERT_TRUE(Press("Analysis", 15.0f));
  ASSERT_TRUE(ui.Has("##analysis_close"));
  ui.Cancel(hands);  // Esc or B leaves the analysis
  ui.RunFrames(2);
  EXPECT_FALSE(ui.Has("##analysis_close"));
  ASSERT_TRUE(Press("Continue"));
  ASSERT_TRUE(ui.RunUntil([&] { return run.benchmarksPanelShown; }, 5.0f));
  ASSERT_TRUE(Press("Close"));
  ui.RunSeconds(1.0f);
  EXPECT_EQ(run.stage, CopiesPanel::Stage::Closed);
  EXPECT_FALSE(Presentation::InPresentation);

  // ---- 5. On sale -------------------------------------------------------------------
  ASSERT_EQ(SellingsList::Count(), 1);
  ASSERT_TRUE(ui.RunUntil([] { return Data::GetLong("CpuCopiesSold0") > 0; }, 120.0f, 0.25f));
  ASSERT_TRUE(Press("Road 1"));
  EXPECT_TRUE(ui.WaitFor("Sale", 2.0f)) << ui.Drawn();

  // ---- 6. The in-game menu, left with Cancel ---------------------------------------
  ASSERT_TRUE(Press("Menu"));
  ASSERT_TRUE(ui.WaitFor("Resume"));
  ui.Cancel(hands);
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(desk.menuPanelOpen);
}

INSTANTIATE_TEST_SUITE_P(Hands, KeysRoadTest, ::testing::Values(Hands::Keys, Hands::Pad),
                         [](const auto& info) { return info.param == Hands::Keys ? "Keyboard" : "Controller"; });

}  // namespace
