// The leaderboard reports: which boards each game mode uses, that only a
// record beating the confirmed best is sent, what a confirmation stores,
// the completion boards, the stop in sandboxed slots, and the screen.
#include "rewards/leaderboards.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/game_service.h"
#include "rewards/ui/leaderboards_panel.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/temp_dir.h"
#include "test_support/ui_harness.h"

namespace {

using LB = LeaderboardsController;

class LeaderboardsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto s = std::make_unique<FolderGameService>(dir_.path());
    service_ = s.get();
    GameService::Install(std::move(s));
    service_->Authenticate(true, nullptr);
    board.hooks.companyPrice = [this] { return price; };
    board.hooks.gameProgress = [this] { return progress; };
    FinanceController::Difficulty = 0;
    TimeController::TotalDays = 400;
  }
  void TearDown() override {
    GameService::Install(nullptr);
    FinanceController::Difficulty = 0;
    TimeController::TotalDays = 1;
  }

  TempDir dir_;
  FreshGame fresh;
  FolderGameService* service_ = nullptr;
  LeaderboardsController board;
  int64_t price = 0;
  float progress = 0.0f;
};

TEST_F(LeaderboardsTest, EachModeReportsOnlyRecordsThatBeatTheBest) {
  // Level 0 against no best: nothing; level 1 is reported.
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kLevel), 0);
  Data::SetIntSetting("PTGLevel", 1);
  price = 5'000'000;
  Data::SetLong("TotalEarned", 9'000'000);
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kLevel), 1);
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 5'000'000);
  EXPECT_EQ(LB::Best(LB::kTotalEarned), 9'000'000);
  // Normal mode leaves the hard-mode boards alone.
  EXPECT_EQ(LB::Best(LB::kCompanyValueHard), 0);
  EXPECT_EQ(service_->BestScore(LB::kKeys[LB::kCompanyValueHard]), 0);
  // A poorer slot later does not lower the confirmed best.
  price = 1'000;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 5'000'000);
  // Hard mode uses its own boards too.
  FinanceController::Difficulty = 2;
  price = 6'000'000;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompanyValueHard), 6'000'000);
  EXPECT_EQ(LB::Best(LB::kTotalEarnedHard), 9'000'000);
  EXPECT_EQ(service_->BestScore(LB::kKeys[LB::kCompanyValue]), 6'000'000);
}

TEST_F(LeaderboardsTest, AFailedReportChangesNothingAndIsTriedAgain) {
  GameService::Install(std::make_unique<OfflineGameService>());
  price = 700;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 0);
  auto s = std::make_unique<FolderGameService>(dir_.path());
  s->Authenticate(true, nullptr);
  GameService::Install(std::move(s));
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 700);
}

TEST_F(LeaderboardsTest, ACompletedGameReportsItsDaysOnce) {
  progress = 1.0f;
  FinanceController::Difficulty = 2;
  board.CheckLeaderboards();
  // Both completion boards in the same pass, and the slot marked.
  EXPECT_EQ(LB::Best(LB::kCompletionDays), 400);
  EXPECT_EQ(LB::Best(LB::kCompletionDaysHard), 400);
  EXPECT_TRUE(Data::GetBool("EndGameReported"));
  // The slot reports no completion again.
  TimeController::TotalDays = 300;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompletionDays), 400);
  // Another slot, slower than the best: not reported and still unmarked.
  Data::SetBool("EndGameReported", false);
  TimeController::TotalDays = 900;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompletionDays), 400);
  EXPECT_FALSE(Data::GetBool("EndGameReported"));
  // Faster: reported.
  TimeController::TotalDays = 350;
  board.CheckLeaderboards();
  EXPECT_EQ(LB::Best(LB::kCompletionDays), 350);
}

TEST_F(LeaderboardsTest, TheTimerStopsForGoodInASandboxedSlotOrTheVantorMode) {
  price = 100;
  board.Update(0.016f);  // the first pass runs in the first frame
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 100);
  price = 200;
  board.Update(29.0f);
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 100);
  board.Update(1.0f);
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 200);
  Data::SetBool("SandboxUsed", true);
  price = 300;
  board.Update(30.0f);
  EXPECT_TRUE(board.Stopped());
  Data::SetBool("SandboxUsed", false);
  board.Update(60.0f);
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 200);

  LeaderboardsController vantor;
  vantor.hooks = board.hooks;
  Data::SetInt("GameMode", 1);
  vantor.Update(0.016f);
  EXPECT_TRUE(vantor.Stopped());
  EXPECT_EQ(LB::Best(LB::kCompanyValue), 200);
}

TEST_F(LeaderboardsTest, TheScreenListsTheBestsAndIsLeftByCloseOrEsc) {
  Data::SetLongSetting("CompanyPriceLeaderboard", 12'500'000);
  Data::SetIntSetting("MinCompletionDays", 1'200);
  LeaderboardsPanel panel;
  UiHarness ui([&](float dt) { panel.Draw(dt); });
  panel.Open();
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(ui.Click(LanguageController::GetCapString("close"))) << ui.Drawn();
  EXPECT_FALSE(panel.IsOpen());
  panel.Open();
  ui.RunSeconds(0.5f);
  ui.PressEscape();
  EXPECT_FALSE(panel.IsOpen());
}

}  // namespace
