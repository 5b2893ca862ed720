// A new company played headless on the shipped content, as a player plays
// its first months: a processor designed, released and sold, the
// days passing. The experience of play lifts the level track, and its first
// level hands out the marketing and upgrades apps within the first game
// months; the next levels follow before the first year is out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "management/learning.h"
#include "rewards/path_to_glory.h"
#include "shell/app_table.h"
#include "test_support/road_fixture.h"

namespace {

bool AppUnlocked(int slot) { return Data::GetBoolSetting("AppUnlocked" + std::to_string(slot), false); }

TEST(LevelTrackRoad, PlayBringsTheFirstUnlocksWithinTheFirstMonths) {
  RoadFixture game;
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_NE(PathToGlory::Instance, nullptr);
  ASSERT_GE(PathToGlory::LevelCount(), 20);
  EXPECT_EQ(PathToGlory::CurrentLevel(), 0);
  EXPECT_FALSE(AppUnlocked(AppTable::kMarketing));
  EXPECT_FALSE(AppUnlocked(AppTable::kUpgrades));

  // The first product, made by the one employee a new company starts with.
  ASSERT_EQ(game.DesignProduct(0, "Track", "1", 1.6f), Creation::FinishResult::Stored);
  game.SetSpeed(2);

  // Days pass; the finished processor is released as a player would.
  int day = 0;
  for (; day < 120 && PathToGlory::CurrentLevel() < 1; ++day) {
    if (DevelopmentsList::Count() > 0 && Data::GetBool(DevelopmentsList::FinishedKey(0))) {
      game.Frame();
      ASSERT_TRUE(game.ReleaseFinished(35.0f));
    }
    ASSERT_TRUE(game.AdvanceDays(1));
  }
  EXPECT_EQ(PathToGlory::CurrentLevel(), 1) << "after " << day << " days";
  EXPECT_LT(day, 100);
  EXPECT_TRUE(PathToGlory::SomethingToCollect());

  // The player collects the first level: the two apps the first year needs.
  ASSERT_TRUE(PathToGlory::Instance->CollectFree(0));
  ASSERT_TRUE(PathToGlory::Instance->CollectPremium(0));
  EXPECT_TRUE(AppUnlocked(AppTable::kMarketing));
  EXPECT_TRUE(AppUnlocked(AppTable::kUpgrades));
  EXPECT_FALSE(PathToGlory::SomethingToCollect());

  // Within the first year the track goes on (the companies ranking next).
  ASSERT_TRUE(game.AdvanceUntil(300, [] { return PathToGlory::CurrentLevel() >= 2; }));
  ASSERT_TRUE(PathToGlory::Instance->CollectFree(1));
  EXPECT_TRUE(AppUnlocked(AppTable::kCompaniesRating));
  // The track is the profile's: it survives a reload of the slot.
  ASSERT_TRUE(game.SaveAndReload(Data::SaveId())) << Data::LoadError();
  EXPECT_GE(PathToGlory::CurrentLevel(), 2);
  EXPECT_TRUE(PathToGlory::FreeCollected(1));
}

// A first year of ordinary play, on the shipped track: the one employee a
// new company starts with, a processor designed after each release (four in
// the year), the research points spent at every month's end. By the year's
// end the track has reached the levels that open a second office kind, the
// statistics and the achievements, and their rows unlock them.
TEST(LevelTrackRoad, AnOrdinaryFirstYearReachesNewOfficesStatisticsAndAchievements) {
  RoadFixture game;
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const int offices = PathToGlory::LevelOfReward("NewOfficesUnlocked");
  const int statistics = PathToGlory::LevelOfReward("AppUnlocked" + std::to_string(AppTable::kStatistics));
  const int achievements = PathToGlory::LevelOfReward("AppUnlocked" + std::to_string(AppTable::kAchievements));
  ASSERT_GT(offices, 0);
  ASSERT_GT(statistics, 0);
  ASSERT_GT(achievements, 0);
  game.SetSpeed(2);
  const int end = TimeController::GetTotalDays(1, 1, 2013);
  int products = 0;
  while (TimeController::TotalDays < end) {
    if (DevelopmentsList::Count() > 0 && Data::GetBool(DevelopmentsList::FinishedKey(0))) {
      game.Frame();
      ASSERT_TRUE(game.ReleaseFinished(35.0f));
    }
    if (DevelopmentsList::Count() == 0 && products < 4) {
      ++products;
      ASSERT_EQ(game.DesignProduct(0, "Year" + std::to_string(products), "1", 1.6f), Creation::FinishResult::Stored);
    }
    if (TimeController::Day == 28 && Learning::Instance) {
      Learning& research = *Learning::Instance;
      research.OpenApp();
      for (int pass = 0; pass < 3; ++pass)
        for (int row = 0; row < research.RowCount(); ++row) research.Upgrade(row, 0.0f);
      research.ApplyUpgrades();
    }
    ASSERT_TRUE(game.AdvanceDays(1));
  }
  EXPECT_EQ(products, 4);
  const int reached = PathToGlory::CurrentLevel();
  EXPECT_GE(reached, std::max({offices, statistics, achievements})) << "the year ended on level " << reached;
  for (int level = 1; level <= reached && level <= PathToGlory::LevelCount(); ++level) {
    PathToGlory::Instance->CollectFree(level - 1);
    PathToGlory::Instance->CollectPremium(level - 1);
  }
  EXPECT_TRUE(Data::GetBoolSetting("NewOfficesUnlocked", false));
  EXPECT_TRUE(AppUnlocked(AppTable::kStatistics));
  EXPECT_TRUE(AppUnlocked(AppTable::kAchievements));
}

}  // namespace
