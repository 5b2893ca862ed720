// The frame-rate counter switched on in the main menu's settings: it shows
// on the menu, over the loading cover and on the game screen, and goes when
// it is switched off again.
#include <gtest/gtest.h>

#include <string>

#include "shell/scene_controller.h"
#include "shell/ui/loading_cover.h"
#include "state/data.h"
#include "test_support/clicking_game.h"
#include "ui_kit/widgets.h"

namespace {

class FrameRateCounterTest : public ClickingGame {
 protected:
  void SetUp() override {
    ClickingGame::SetUp();
    // The game's frame: the screens, then the loading cover over them.
    ui.SetFrame([this](float dt) {
      time_ += dt;
      Data::Update(dt);
      scenes->Frame(dt);
      LoadingCover::Draw(*scenes, time_);
    });
  }
  void TearDown() override {
    ClickingGame::TearDown();
    ShowFPS::Shared().UpdateFPS();  // the store is empty again: the counter is off
  }
  // The counter's text as drawn in the last frame ("" when none was drawn).
  std::string Counter() const {
    std::string shown;
    for (const UiProbe::Item& item : UiProbe::Items())
      if (item.id.ends_with("##fps_counter")) shown = item.label;
    return shown;
  }
  void SwitchInSettings(const char* row) {
    ASSERT_TRUE(Press("Settings"));
    ASSERT_TRUE(Press(std::string(">##") + row));
    ASSERT_TRUE(Press("Close"));
  }
  float time_ = 0;
};

TEST_F(FrameRateCounterTest, TheSettingShowsTheCounterOnEveryScreen) {
  ASSERT_TRUE(FoundCompany("Counter Works"));
  ASSERT_TRUE(Press("Skip tutorial"));
  EXPECT_EQ(Counter(), "");  // off for a new player
  ASSERT_TRUE(Press("Menu"));
  ASSERT_TRUE(Press("Main menu"));
  ASSERT_TRUE(ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kMenuScene; }, 10.0f));
  ASSERT_TRUE(ui.WaitFor("Continue")) << ui.Drawn();
  EXPECT_EQ(Counter(), "");

  SwitchInSettings("ShowFps");
  ui.RunSeconds(0.5f);
  const std::string menuCount = Counter();
  ASSERT_NE(menuCount, "") << "no counter on the menu";
  EXPECT_GT(std::stoi(menuCount), 0);

  // Over the loading cover, then on the game screen.
  ASSERT_TRUE(Press("Continue"));
  bool overTheCover = false;
  ASSERT_TRUE(ui.RunUntil(
      [&] {
        if (scenes->coverVisible && scenes->coverAlpha >= 1.0f && !Counter().empty()) overTheCover = true;
        return SceneController::CurrentScene == SceneController::kGameScene && !scenes->coverVisible;
      },
      15.0f));
  EXPECT_TRUE(overTheCover);
  ui.RunSeconds(0.5f);
  EXPECT_NE(Counter(), "") << "no counter on the game screen";
}

TEST_F(FrameRateCounterTest, TheAverageFollowsItsSwitchAndTheCounterGoesWhenSwitchedOff) {
  ASSERT_TRUE(Press("English"));
  ASSERT_TRUE(ui.WaitFor("New game"));
  SwitchInSettings("ShowFps");
  SwitchInSettings("count_average_fps");
  // Thirty refreshes show the rate alone, then the average comes first.
  ui.RunSeconds(5.0f);
  EXPECT_TRUE(Counter().starts_with("Avg: ")) << Counter();
  SwitchInSettings("ShowFps");
  ui.RunSeconds(0.3f);
  EXPECT_EQ(Counter(), "");
}

}  // namespace
