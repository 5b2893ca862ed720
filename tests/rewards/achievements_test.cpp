// Achievements: progress as a share of the needed amount (exact for every
// 64-bit value), goals reached per slot with the gems granted once per
// profile, secret goals, collecting, the retry list of reports the service
// has not confirmed, and the checks that stop for good in a sandbox slot or
// in vantor mode.
#include "rewards/achievements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_service.h"
#include "rewards/daily_quests.h"
#include "rewards/sandbox_use.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "test_support/temp_dir.h"

namespace {

using E = Achievements::Entry;

std::vector<E> TestTable() {
  return {
      E{"fans", "1000", "Points", Achievements::SaveInt, 1000, 10, false, "points", "fans"},
      E{"track_level", "10", "Level", Achievements::SettingInt, 10, 20, false, "level", "level_track"},
      E{"night_owl", "", "Owl", Achievements::SaveBool, 1, 5, true, "owl", "music"},
  };
}

class AchievementsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    service.Authenticate(true, nullptr);
    a.service = &service;
    a.SetTable(TestTable());
    a.hooks.reached = [this](const std::string& title) { banners.push_back(title); };
    a.Start();
  }
  void TearDown() override { Data::ResetAll(); }
  // Runs the timer past one check.
  void Tick() { a.Update(Achievements::kUpdateRate + 0.1f); }

  TempDir dir;
  FolderGameService service{dir.path() / "cloud"};
  DailyQuests wallet;
  Achievements a{wallet};
  std::vector<std::string> banners;
};

TEST(AchievementProgress, IsTheShareOfTheNeededAmount) {
  struct Case {
    int64_t v, needed;
    float p;
  };
  const Case cases[] = {
      {250, 1000, 25.0f},
      {1500, 1000, 100.0f},
      {-40, 1000, 0.0f},
      {0, 1000, 0.0f},
      {1, 3, 33.333333f},
      {999, 1000, 99.9f},
      // v × 100 is far beyond 64 bits here.
      {9'000'000'000'000'000'000, 9'200'000'000'000'000'000, 97.826087f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Achievements::ProgressOf(c.v, c.needed), c.p, 1e-4) << c.v;
}

TEST_F(AchievementsTest, AGoalIsReachedPerSlotAndPaysItsGemsOncePerProfile) {
  Data::SetInt("Points", 250);
  Tick();
  EXPECT_FLOAT_EQ(Achievements::Progress(0), 25.0f);
  EXPECT_DOUBLE_EQ(service.AchievementProgress("points"), 25.0);
  Data::SetInt("Points", 1200);
  Data::SetIntSetting("Level", 12);
  const int xp = Data::GetIntSetting("PTGCollected", 0);
  Tick();
  EXPECT_TRUE(Achievements::Reached(0));
  EXPECT_TRUE(Achievements::Reached(1));
  EXPECT_EQ(banners.size(), 2u);
  EXPECT_GT(Data::GetIntSetting("PTGCollected", 0), xp);
  EXPECT_EQ(Data::GetIntSetting("AchievementGems"), 30);
  EXPECT_TRUE(service.AchievementUnlocked("points"));
  EXPECT_TRUE(a.RetryList().empty());

  // A second slot: the slot's goal brings its banner again, the profile's
  // goal is marked quietly; no new gems either way.
  Data::StartFreshSave();
  banners.clear();
  Data::SetInt("Points", 1000);
  Tick();
  EXPECT_TRUE(Achievements::Reached(0));
  EXPECT_TRUE(Achievements::Reached(1));
  EXPECT_EQ(banners.size(), 1u);
  EXPECT_EQ(Data::GetIntSetting("AchievementGems"), 30);
}

TEST_F(AchievementsTest, SecretGoalsShowNothingUntilReached) {
  EXPECT_EQ(a.Title(2), LanguageController::GetCapString("secret_achievement"));
  Tick();
  EXPECT_FLOAT_EQ(Achievements::Progress(2), 0.0f);
  EXPECT_DOUBLE_EQ(service.AchievementProgress("owl"), 0.0);
  Data::SetBool("Owl", true);
  Tick();
  EXPECT_TRUE(Achievements::Reached(2));
  EXPECT_EQ(a.Title(2), LanguageController::GetCapString("ach.night_owl"));
}

TEST_F(AchievementsTest, GemsAreCollectedOnceFromAGoalReachedHere) {
  EXPECT_FALSE(a.GetAchievementGem(0));  // not reached
  EXPECT_FALSE(a.GetAchievementGem(7));  // no such goal
  Data::SetInt("Points", 1000);
  Tick();
  EXPECT_EQ(a.RowOrder(), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(a.GetAchievementGem(0));
  EXPECT_EQ(GemWallet::Balance(), 10);
  EXPECT_EQ(Data::GetIntSetting("AchievementGems"), 0);
  EXPECT_FALSE(a.GetAchievementGem(0));
  EXPECT_EQ(GemWallet::Balance(), 10);
  // Collected rows go last.
  EXPECT_EQ(a.RowOrder(), (std::vector<int>{1, 2, 0}));
}

TEST_F(AchievementsTest, ChecksStopForGoodInASandboxSlotAndInVantorMode) {
  for (int variant = 0; variant < 2; ++variant) {
    Data::StartFreshSave();
    if (variant == 0) SandboxUse::Mark();
    if (variant == 1) Data::SetInt("GameMode", 1);
    Data::SetInt("Points", 5000);
    Achievements later{wallet};  // also after a restart of the screen
    later.SetTable(TestTable());
    later.service = &service;
    later.Start();
    later.Update(Achievements::kUpdateRate + 0.1f);
    EXPECT_TRUE(later.Stopped()) << variant;
    for (int i = 0; i < 30; ++i) later.Update(10.0f);
    EXPECT_FALSE(Data::GetBool("Achievement0")) << variant;
    EXPECT_FALSE(Data::HasInt("ResearchesProgress")) << variant;
  }
}

TEST_F(AchievementsTest, AProfileValueWrittenByASandboxCountsInNoSlot) {
  Data::SetIntSetting("Level", 50);
  SandboxUse::MarkProfileValue("Level");
  Data::StartFreshSave();  // a slot that never used the sandbox
  Tick();
  EXPECT_FALSE(Achievements::Reached(1));
  EXPECT_FALSE(Data::GetBoolSetting("Achievement1"));
  EXPECT_FLOAT_EQ(Achievements::Progress(1), 0.0f);
}

TEST_F(AchievementsTest, UnconfirmedReportsWaitOnTheSavedRetryList) {
  service.options().offline = true;
  Data::SetInt("Points", 400);
  Tick();
  EXPECT_EQ(a.RetryList(), std::vector<int>{0});
  Data::ON_SAVE_ACTION.Invoke();
  EXPECT_EQ(*Data::GetIntArraySetting("report_achievements"), std::vector<int32_t>{0});
  // A restart reads it back, dropping what the table does not hold.
  Data::SetIntArraySetting("report_achievements", std::vector<int32_t>{0, 0, 9, -1});
  Achievements later{wallet};
  later.SetTable(TestTable());
  later.service = &service;
  later.Start();
  EXPECT_EQ(later.RetryList(), std::vector<int>{0});
  // Back online: the next check's retry is confirmed (at once, during the walk).
  service.options().offline = false;
  later.CheckAchievements();
  EXPECT_TRUE(later.RetryList().empty());
  EXPECT_DOUBLE_EQ(service.AchievementProgress("points"), 40.0);
}

}  // namespace
