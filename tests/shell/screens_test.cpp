// The three real screens in a window-less ImGui: the boot screen hands over
// to the menu by itself, the menu opens the game and the game returns to the
// menu; every screen-scoped Instance and subscription is gone with its screen.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>

#include "app/game_screen.h"
#include "app/screen_factory.h"
#include "management/ui/office_view.h"
#include "management/employees.h"
#include "management/learning.h"
#include "platform/game_service.h"
#include "platform/ui/headless.h"
#include "shell/apps_manager.h"
#include "shell/main_menu_ui.h"
#include "shell/scene_controller.h"
#include "shell/ui/boot_screen.h"
#include "shell/ui/main_menu.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/initialization.h"
#include "simulation/time_controller.h"
#include "state/data.h"

namespace {

class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    SceneController::CurrentScene = 0;
  }
  void TearDown() override {
    scenes.reset();
    Data::ResetAll();
    SceneController::CurrentScene = 0;
  }
  // Runs frames of 1/30 s for `seconds`; answers the vertices of the last frame.
  int Run(float seconds) {
    int vertices = 0;
    for (float t = 0; t < seconds; t += 1.0f / 30.0f) {
      imgui.NewFrame(1.0f / 30.0f);
      scenes->Frame(1.0f / 30.0f);
      vertices = imgui.EndFrame();
    }
    return vertices;
  }

  HeadlessImGui imgui;
  std::unique_ptr<SceneController> scenes = std::make_unique<SceneController>(MakeGameScreen);
};

TEST_F(ScreensTest, BootHandsOverToTheMenuWithoutSaving) {
  Data::LoadSave(0);
  int saves = 0;
  auto sub = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  scenes->ShowDirectly(SceneController::kBootScene);
  EXPECT_GT(Run(1.0f), 0);
  EXPECT_EQ(SceneController::CurrentScene, 0);
  Run(3.0f);
  EXPECT_EQ(SceneController::CurrentScene, 1);
  EXPECT_NE(MainMenuUI::Instance, nullptr);
  EXPECT_FALSE(scenes->coverVisible);
  EXPECT_EQ(saves, 0);
}

TEST_F(ScreensTest, ScreenObjectsLeaveNoInstanceOrListenerBehind) {
  size_t listeners = GameService::Current().OnAuthAction.Count();
  SceneController::CurrentScene = SceneController::kMenuScene;
  scenes->ShowDirectly(SceneController::kMenuScene);
  Run(0.5f);
  EXPECT_NE(MainMenuUI::Instance, nullptr);
  EXPECT_NE(Initialization::Instance, nullptr);
  EXPECT_EQ(GameService::Current().OnAuthAction.Count(), listeners + 1);

  Data::LoadSave(0);
  SceneController::LoadScene("MainScene");
  Run(2.5f);
  EXPECT_EQ(SceneController::CurrentScene, 2);
  EXPECT_EQ(MainMenuUI::Instance, nullptr);
  EXPECT_EQ(Initialization::Instance, nullptr);
  EXPECT_EQ(GameService::Current().OnAuthAction.Count(), listeners);
  EXPECT_NE(UIController::Instance, nullptr);
  EXPECT_NE(AppsManager::Instance, nullptr);
  EXPECT_NE(TimeController::Instance, nullptr);
  EXPECT_NE(FinanceController::Instance, nullptr);
  EXPECT_GT(Run(0.2f), 0);

  SceneController::LoadScene("SampleScene");
  Run(2.5f);
  EXPECT_EQ(SceneController::CurrentScene, 1);
  EXPECT_EQ(UIController::Instance, nullptr);
  EXPECT_EQ(AppsManager::Instance, nullptr);
  EXPECT_EQ(TimeController::Instance, nullptr);
  EXPECT_EQ(FinanceController::Instance, nullptr);
  EXPECT_NE(MainMenuUI::Instance, nullptr);

  scenes.reset();
  EXPECT_EQ(MainMenuUI::Instance, nullptr);
  EXPECT_EQ(SceneController::Instance, nullptr);
  EXPECT_EQ(GameService::Current().OnAuthAction.Count(), listeners);
}

TEST_F(ScreensTest, TheGameScreenPlaysTheOfficesBubblesOutAndHidesItsSeatButton) {
  Data::LoadSave(0);
  SceneController::LoadScene("MainScene");
  Run(2.5f);
  auto* game = dynamic_cast<GameScreen*>(scenes->CurrentScreen());
  ASSERT_NE(game, nullptr);
  OfficeView& office = game->Office();
  office.GeneratePoints(0, 5, 3);
  office.ClickLowEnergy(0);
  ASSERT_EQ(office.BubbleCount(), 2u);
  ASSERT_TRUE(office.HolidayButtonShown(0));
  // The longest bubble lives 1.2 x 1.75 s; the seat's button hides after 5 s.
  Run(2.5f);
  EXPECT_EQ(office.BubbleCount(), 0u);
  Run(3.0f);
  EXPECT_FALSE(office.HolidayButtonShown(0));
}

TEST_F(ScreensTest, TheGameScreenStartsTheStaffAndTheResearchOnce) {
  // Their apps start with the screen too; they must not run the start step
  // a second time (a second generation of people, a second office choice).
  Data::LoadSave(0);
  SceneController::LoadScene("MainScene");
  Run(2.5f);
  ASSERT_EQ(SceneController::CurrentScene, 2);
  ASSERT_NE(Employees::Instance, nullptr);
  ASSERT_NE(Learning::Instance, nullptr);
  EXPECT_EQ(Employees::Instance->StartCount(), 1);
  EXPECT_EQ(Learning::Instance->StartCount(), 1);
}
}  // namespace
