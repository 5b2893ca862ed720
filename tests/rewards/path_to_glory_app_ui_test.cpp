// The level track's window on the desktop, clicked as a player clicks it:
// the collect buttons of reached levels, the explanations and their Close
// and Esc, the scroll arrows, the extra level's gems, Esc and the window's
// close button; the level-up banner opens the track.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "rewards/ui/path_to_glory_app.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }
// The collect button of a row ("free0", "premium_extra" ...).
std::string Collect(const char* row) { return L("collect") + "##" + row; }

class PathToGloryAppTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    PathToGlory::ResetLevels();
    MakeLogic();
    app.Start();
    track.Start();
    wallet.Start();
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    ShowFrames();
  }
  void Open() { OpenApp(app.appID); }

  DailyQuests wallet;
  PathToGlory track;
  PathToGloryApp app{track, wallet};
};

TEST_F(PathToGloryAppTest, EveryProfileHasTheTrackOnItsTaskbar) {
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked11"));
  EXPECT_TRUE(Data::GetBoolSetting("AppAdded11"));
  EXPECT_TRUE(hub->taskbarButtons[11].active);
  // The first apps of a new profile are placed beside it.
  EXPECT_TRUE(Data::GetBoolSetting("AppAdded0"));
  // A player who took it off keeps it off.
  Data::SetBoolSetting("AppAdded11", false);
  hub->StartApps();
  EXPECT_FALSE(Data::GetBoolSetting("AppAdded11"));
}

TEST_F(PathToGloryAppTest, ReachedLevelsAreCollectedByTheirButtons) {
  Data::SetIntSetting("PTGLevel", 2);
  track.Start();
  EXPECT_TRUE(hub->taskbarPings[static_cast<size_t>(app.appID)].active);
  Open();
  // Level 3 is not reached: no collect button there.
  EXPECT_FALSE(ui.Has(Collect("free2")));
  ASSERT_TRUE(ui.Has(Collect("premium0"))) << ui.Drawn();
  const float premiumTop = ui.Find(Collect("premium0"))->min.y;
  ASSERT_TRUE(ui.Click(Collect("free0"))) << ui.Drawn();
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked4"));
  EXPECT_FALSE(ui.Has(Collect("free0")));
  EXPECT_FALSE(ui.Has("##info_free0"));  // the explanation goes with the reward
  // The second button stays under the cursor once the first is taken.
  ui.RunFrames(2);
  EXPECT_FLOAT_EQ(ui.Find(Collect("premium0"))->min.y, premiumTop);
  ASSERT_TRUE(ui.Click(Collect("premium0")));
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked5"));
  ASSERT_TRUE(ui.Click(Collect("free1")));
  ASSERT_TRUE(ui.Click(Collect("premium1")));
  EXPECT_TRUE(Data::GetBoolSetting(PathToGlory::Levels()[1].premium.key));
  // The header's readout follows the wallet.
  EXPECT_EQ(wallet.gemTexts.at(0).text, std::to_string(GemWallet::Balance()) + "^");
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(hub->taskbarPings[static_cast<size_t>(app.appID)].active);
  // Esc closes the window.
  ui.PressEscape();
  ui.RunSeconds(0.7f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(PathToGloryAppTest, AnExplanationOpensAndLeavesByCloseAndEsc) {
  Open();
  ASSERT_TRUE(ui.Click("##info_free0")) << ui.Drawn();
  EXPECT_EQ(app.rewardInfoKey, PathToGlory::Levels()[0].free.infoKey);
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_TRUE(app.rewardInfoKey.empty());
  EXPECT_TRUE(hub->IsOnTop(app.appID));
  ASSERT_TRUE(ui.Click("##info_premium0"));
  ui.PressEscape();
  EXPECT_TRUE(app.rewardInfoKey.empty());
  EXPECT_TRUE(hub->IsOnTop(app.appID));  // the first Esc only closed the explanation
  // The window's own close button.
  ASSERT_TRUE(ui.Click("##close " + L("app_level_track"))) << ui.Drawn();
  ui.RunSeconds(0.7f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(PathToGloryAppTest, TheArrowsScrollAndTheExtraLevelPaysItsGems) {
  const int n = PathToGlory::LevelCount();
  Data::SetIntSetting("PTGLevel", n + 3);
  Data::SetIntSetting("ptg_free_rewards", 3);
  Data::SetIntSetting("ptg_premium_rewards", 1);
  for (int i = 0; i < n; ++i) {
    Data::SetBoolSetting("FreeRewardCollected" + std::to_string(i), true);
    Data::SetBoolSetting("PremiumRewardCollected" + std::to_string(i), true);
  }
  track.Start();
  Open();
  ui.RunSeconds(0.2f);
  // Opened at the level reached: the end of the track is in view.
  EXPECT_GT(app.scrollX, 0.0f);
  ASSERT_TRUE(ui.Has(Collect("free_extra"))) << ui.Drawn();
  const float premiumTop = ui.Find(Collect("premium_extra"))->min.y;
  ASSERT_TRUE(ui.Click(Collect("free_extra")));
  EXPECT_EQ(GemWallet::Balance(), 30);
  ui.RunFrames(2);
  EXPECT_FLOAT_EQ(ui.Find(Collect("premium_extra"))->min.y, premiumTop);
  ASSERT_TRUE(ui.Click(Collect("premium_extra")));
  EXPECT_EQ(GemWallet::Balance(), 55);
  EXPECT_FALSE(ui.Has(Collect("free_extra")));
  const float end = app.scrollX;
  ASSERT_TRUE(ui.Click("##track_left"));
  ui.RunFrames(2);
  EXPECT_LT(app.scrollX, end);
  ASSERT_TRUE(ui.Click("##track_right"));
  ui.RunFrames(2);
  EXPECT_GT(app.scrollX, end - 1.0f - 3 * PathToGloryApp::kCardWidth);
}

TEST_F(PathToGloryAppTest, TheLevelUpBannerOpensTheTrack) {
  Data::SetIntSetting("PTGCollected", PathToGlory::_needed - 1);
  PathToGlory::AddXp(1);
  EXPECT_EQ(PathToGlory::CurrentLevel(), 1);
  ASSERT_FALSE(hub->appOpened);
  app.ClickLevelUpNotification();
  ui.RunSeconds(0.7f);
  EXPECT_TRUE(hub->IsOnTop(app.appID));
  EXPECT_TRUE(ui.Has(Collect("free0")));
}

TEST_F(PathToGloryAppTest, TheGemButtonOpensTheGamesOfChance) {
  Open();
  EXPECT_FALSE(ui.Has(L("gem_games.title")));  // no games wired, no button
  int opened = 0;
  app.openGemGames = [&] { ++opened; };
  ui.RunFrames(2);
  ASSERT_TRUE(ui.Click(L("gem_games.title"))) << ui.Drawn();
  EXPECT_EQ(opened, 1);
}

}  // namespace
