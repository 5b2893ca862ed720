// The level track's rules: thresholds, experience by mode, one level-up per
// call, the extra gems past the last level, collecting rewards once and
// only on reached levels, on/off rewards that come back, and the table's
// reader refusing rows it cannot trust.
#include "rewards/path_to_glory.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "rewards/daily_quests.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/gem_wallet.h"

namespace {

using Reward = PathToGlory::Reward;
using Type = PathToGlory::RewardType;

Reward R(Type type, const std::string& key, int value, const std::string& action = "") {
  Reward r;
  r.type = type;
  r.key = key;
  r.value = value;
  r.action = action;
  return r;
}

PathToGlory::Level GemsLevel(int free, int premium) {
  return {R(Type::AddIntSetting, "Gems", free), R(Type::AddIntSetting, "Gems", premium)};
}

class PathToGloryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    FinanceController::Difficulty = 1;  // multiplier 1: points as given
    std::vector<PathToGlory::Level> levels(20, GemsLevel(5, 7));
    levels[0] = {R(Type::SetBoolSetting, "AppUnlocked4", 1), R(Type::SetIntSetting, "SomeCount", 3)};
    levels[1] = {R(Type::AddIntSetting, "SomeCount", 2, "OpenNewOffices"), GemsLevel(0, 9).premium};
    PathToGlory::SetLevels(levels);
    track.hooks.levelReached = [this](int l) { reached.push_back(l); };
    track.hooks.showPing = [this](bool on) { ping = on; };
    track.hooks.follow = [this](const std::string& a) { actions.push_back(a); };
    track.Start();
  }
  void TearDown() override {
    PathToGlory::ResetLevels();
    FinanceController::Difficulty = 0;
    Data::ResetAll();
  }
  static int Level() { return Data::GetIntSetting("PTGLevel"); }
  static int Points() { return Data::GetIntSetting("PTGCollected"); }

  DailyQuests wallet;
  PathToGlory track;
  std::vector<int> reached;
  std::vector<std::string> actions;
  bool ping = false;
};

TEST_F(PathToGloryTest, ThresholdsFollowTheCurve) {
  const std::vector<std::pair<int, int>> expected = {{0, 95},   {1, 143},  {2, 186},  {3, 227},   {4, 265},
                                                     {5, 302},  {6, 338},  {7, 373},  {8, 406},   {9, 440},
                                                     {10, 472}, {11, 504}, {19, 744}, {49, 1516}, {99, 2617}};
  for (const auto& [level, needed] : expected) EXPECT_EQ(PathToGlory::Needed(level), needed) << level;
  // Far out the threshold stops at the largest whole number instead of wrapping.
  EXPECT_GT(PathToGlory::Needed(std::numeric_limits<int32_t>::max()), 0);
  EXPECT_EQ(PathToGlory::Needed(-5), 95);
}

TEST_F(PathToGloryTest, ExperienceScalesByModeAndRaisesOneLevelPerCall) {
  FinanceController::Difficulty = 0;
  Data::SetIntSetting("PTGCollected", 94);
  PathToGlory::AddXp(1);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 0);
  EXPECT_EQ(PathToGlory::_needed, 143);
  EXPECT_EQ(reached, std::vector<int>{1});
  PathToGlory::AddXp(3);  // 2.25, rounded up
  EXPECT_EQ(Points(), 3);
  FinanceController::Difficulty = 2;
  PathToGlory::AddXp(1);  // 1.25, rounded up
  EXPECT_EQ(Points(), 5);
  // A damaged mode counts as normal; a negative amount adds nothing.
  FinanceController::Difficulty = 7;
  PathToGlory::AddXp(4);
  EXPECT_EQ(Points(), 8);
  PathToGlory::AddXp(-50);
  EXPECT_EQ(Points(), 8);

  // Vantor mode: one call raises one level, the surplus waits for the next.
  Data::SetIntSetting("PTGLevel", 0);
  Data::SetIntSetting("PTGCollected", 0);
  track.Start();
  FinanceController::Difficulty = 1;
  PathToGlory::AddXp(500);
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(Points(), 405);
  PathToGlory::AddXp(0);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Points(), 262);
}

TEST_F(PathToGloryTest, PointsAndLevelsSaturate) {
  Data::SetIntSetting("PTGCollected", std::numeric_limits<int32_t>::max() - 3);
  Data::SetIntSetting("PTGLevel", std::numeric_limits<int32_t>::max());
  track.Start();
  PathToGlory::AddXp(std::numeric_limits<int32_t>::max());
  EXPECT_EQ(Level(), std::numeric_limits<int32_t>::max());
  EXPECT_GE(Points(), 0);
  // The extra-gem counters saturate too, and collecting them pays at most the wallet's top.
  Data::SetIntSetting("ptg_free_rewards", std::numeric_limits<int32_t>::max());
  EXPECT_TRUE(track.ClickAdditionalFreeReward());
  EXPECT_EQ(GemWallet::Balance(), GemWallet::kMaxGems);
}

TEST_F(PathToGloryTest, TheTutorialHoldsTheLevel) {
  bool training = true;
  track.hooks.isTraining = [&] { return training; };
  PathToGlory::AddXp(1000);
  PathToGlory::AddXp(1000);
  EXPECT_EQ(Level(), 0);
  EXPECT_EQ(Points(), 2000);
  training = false;
  PathToGlory::AddXp(0);
  EXPECT_EQ(Level(), 1);
}

TEST_F(PathToGloryTest, PastTheLastLevelEachLevelUpEarnsExtraGems) {
  Data::SetIntSetting("PTGLevel", 20);
  track.Start();
  for (int l = 0; l < 20; ++l) {
    Data::SetBoolSetting("FreeRewardCollected" + std::to_string(l), true);
    Data::SetBoolSetting("PremiumRewardCollected" + std::to_string(l), true);
  }
  track.CheckPing();
  EXPECT_FALSE(ping);
  EXPECT_FALSE(track.ClickAdditionalFreeReward());  // nothing to collect yet
  track.IncreaseLevel(100);
  track.IncreaseLevel(100);
  EXPECT_EQ(Level(), 22);
  EXPECT_EQ(Data::GetIntSetting("ptg_free_rewards"), 2);
  EXPECT_TRUE(ping);
  EXPECT_TRUE(track.ClickAdditionalFreeReward());
  EXPECT_EQ(GemWallet::Balance(), 20);
  EXPECT_EQ(Data::GetIntSetting("ptg_free_rewards"), 0);
  EXPECT_TRUE(ping);  // the premium row still waits
  EXPECT_TRUE(track.ClickAdditionalPremiumReward());
  EXPECT_EQ(GemWallet::Balance(), 70);
  EXPECT_FALSE(ping);
  // IncreaseLevel does nothing once the level is reached.
  track.IncreaseLevel(5);
  EXPECT_EQ(Level(), 22);
}

TEST_F(PathToGloryTest, RewardsAreCollectedOnceAndOnlyOnReachedLevels) {
  EXPECT_FALSE(track.CollectFree(0));  // level 0: nothing reached
  EXPECT_FALSE(Data::GetBoolSetting("AppUnlocked4"));
  Data::SetIntSetting("PTGLevel", 2);
  track.Start();
  EXPECT_TRUE(ping);
  EXPECT_TRUE(track.CollectFree(0));
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked4"));
  EXPECT_FALSE(track.CollectFree(0));
  EXPECT_TRUE(track.CollectPremium(0));
  EXPECT_EQ(Data::GetIntSetting("SomeCount"), 3);
  EXPECT_TRUE(track.CollectFree(1));
  EXPECT_EQ(Data::GetIntSetting("SomeCount"), 5);
  EXPECT_EQ(actions, std::vector<std::string>{"OpenNewOffices"});
  EXPECT_TRUE(ping);
  EXPECT_TRUE(track.CollectPremium(1));
  EXPECT_EQ(GemWallet::Balance(), 9);
  EXPECT_FALSE(ping);
  // Beyond the reached levels and outside the table nothing is collected.
  for (int id : {2, 19, 20, -1, 1000}) {
    EXPECT_FALSE(track.CollectFree(id)) << id;
    EXPECT_FALSE(track.CollectPremium(id)) << id;
  }
  // An on/off reward turned off elsewhere can be collected again at the next start.
  Data::SetBoolSetting("AppUnlocked4", false);
  track.Start();
  EXPECT_TRUE(ping);
  EXPECT_TRUE(track.CollectFree(0));
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked4"));
  // A value reward is never handed out twice that way.
  EXPECT_FALSE(track.CollectPremium(0));
}

TEST_F(PathToGloryTest, GemRewardsKeepTheWalletsRules) {
  PathToGlory::SetLevels({GemsLevel(50, 0), {R(Type::SetIntSetting, "Gems", 30), GemsLevel(0, 0).premium}});
  Data::SetIntSetting("PTGLevel", 2);
  Data::SetIntSetting("Gems", GemWallet::kMaxGems - 10);
  wallet.gemTexts = {{"^", ""}};
  EXPECT_TRUE(track.CollectFree(0));
  EXPECT_EQ(GemWallet::Balance(), GemWallet::kMaxGems);
  EXPECT_EQ(wallet.gemTexts[0].text, std::to_string(GemWallet::kMaxGems) + "^");
  EXPECT_TRUE(track.CollectFree(1));
  EXPECT_EQ(GemWallet::Balance(), 30);
}

TEST_F(PathToGloryTest, TheReaderRefusesRowsItCannotTrust) {
  const std::string good = R"({"type": "AddIntSetting", "key": "Gems", "value": 5})";
  auto text = [&](const std::string& free) {
    return R"({"levels": [{"free": )" + free + R"(, "premium": )" + good + "}]}";
  };
  std::vector<PathToGlory::Level> out;
  std::string error;
  ASSERT_TRUE(PathToGlory::ParseLevels(text(good), out, error)) << error;
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].free.value, 5);
  const std::vector<std::string> bad = {
      R"({"type": "AddIntSetting", "key": "Gems", "value": -5})",
      R"({"type": "AddIntSetting", "key": "Gems", "value": 99999999999})",
      R"({"type": "AddIntSetting", "key": "Gems", "value": 2.5})",
      R"({"type": "AddIntSetting", "key": "Gems"})",
      R"({"type": "AddIntSetting", "key": "", "value": 1})",
      R"({"type": "Grant", "key": "Gems", "value": 1})",
      R"({"type": "SetBoolSetting", "key": "X", "value": 1, "action": "FormatDisk"})",
      R"("Gems")",
      // A damaged shipped table: members of the wrong kind are refused, never thrown.
      R"({"type": 5, "key": "Gems", "value": 1})",
      R"({"type": "AddIntSetting", "key": ["Gems"], "value": 1})",
      R"({"type": "SetBoolSetting", "key": "X", "value": 1, "action": 7})",
  };
  for (const std::string& row : bad) {
    out = {GemsLevel(1, 1)};
    EXPECT_FALSE(PathToGlory::ParseLevels(text(row), out, error)) << row;
    EXPECT_EQ(out.size(), 1u);  // left as it was
  }
  for (const std::string& doc : {std::string("not json"), std::string("[]"), std::string(R"({"levels": 3})"),
                                 std::string(R"({"levels": [{"free": {}}]})")})
    EXPECT_FALSE(PathToGlory::ParseLevels(doc, out, error)) << doc;
}

}  // namespace
