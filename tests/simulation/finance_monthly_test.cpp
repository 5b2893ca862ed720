// The month's end: costs paid down to the loan limit, the loan panel, losing
// the game and the lost-game check at screen start, the drift of buyers'
// taste and the monthly histories.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/game_fixture.h"

namespace {

class FinanceMonthlyTest : public ::testing::Test {
 protected:
  GameFixture game;
  // The totalSalary hook reads this field through the captured fixture when it is called, so a
  // test may set it after Start and still have it count.
  int64_t salaries = 0;
  std::vector<int64_t> expenseLines;

  // Can be called several times in one test, once per case. It does not clear expenseLines or
  // salaries, which carry over from one call to the next.
  void Start(int64_t balance, int64_t rent) {
    game.StartNewGame({.balance = balance, .officeRent = rent});
    game.finance->hooks.totalSalary = [this] { return salaries; };
    game.finance->hooks.showExpenses = [this](const std::string&, int64_t amount) { expenseLines.push_back(amount); };
  }
};

// The limit depends on rent plus factory service. Below 30,000,000 it stays at 10,000,000; the
// rows from there on expect half the sum, so 30,000,000 + 10,000,000 gives 20,000,000, up to a
// ceiling of 50,000,000, which 100,000,000 just reaches and 950,000,000 cannot pass.
TEST_F(FinanceMonthlyTest, LoanLimitGrowsWithTheFixedCosts) {
  struct Case {
    int64_t rent, service, limit;
  };
  for (const Case& c : std::vector<Case>{{5000000, 0, -10000000},
                                         {29999999, 0, -10000000},
                                         {30000000, 0, -15000000},
                                         {30000000, 10000000, -20000000},
                                         {100000000, 0, -50000000},
                                         {900000000, 50000000, -50000000}}) {
    Start(1000000000, c.rent);
    Data::SetLong("FactoryService", c.service);
    salaries = 500000000;  // salaries never move the limit
    game.finance->RemoveMonthlyMoney(1);
    EXPECT_EQ(FinanceController::_minimumMoney, c.limit) << c.rent << " + " << c.service;
  }
}

TEST_F(FinanceMonthlyTest, ALoanOnceThenBankruptcy) {
  LanguageController::UpdateLanguage();
  Start(1000000, 5000000);
  salaries = 3000000;
  // Rent of 5,000,000 and salaries of 3,000,000 are charged as one expense line of 8,000,000.
  // 1,000,000 - 8,000,000 = -7,000,000 is below zero but within the limit of 10,000,000, so the
  // loan panel opens and the game goes on.
  game.finance->MonthlyFinancesUpdate();
  EXPECT_EQ(Data::GetLong("Balance"), -7000000);
  EXPECT_EQ(expenseLines, (std::vector<int64_t>{8000000}));
  EXPECT_TRUE(game.finance->loanPanelOpen);
  EXPECT_NE(game.finance->loanText.find("-10,000,000$"), std::string::npos) << game.finance->loanText;
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the loan panel pauses
  // A month that is survived raises MonthBackUp and leaves Save off; the lost month below does the
  // opposite, so the losing state does not ask for a month backup.
  EXPECT_TRUE(TimeController::MonthBackUp);
  EXPECT_FALSE(TimeController::Save);
  game.finance->CloseLoanPanel();
  EXPECT_EQ(TimeController::TactSpeed, 2);
  LanguageController::Reset();

  // The next month would end at -15,000,000: the game is lost and nothing is charged.
  TimeController::MonthBackUp = false;
  game.finance->MonthlyFinancesUpdate();
  EXPECT_EQ(Data::GetLong("Balance"), -7000000);
  EXPECT_TRUE(Data::GetBool("GameLost"));
  EXPECT_TRUE(game.finance->bankruptPanelOpen);
  EXPECT_FALSE(TimeController::MonthBackUp);
  EXPECT_TRUE(TimeController::Save);
  EXPECT_FALSE(game.finance->loanPanelOpen);
}

TEST_F(FinanceMonthlyTest, TheLoanPanelOpensOnlyTheFirstTime) {
  Start(100000, 1000000);
  game.finance->MonthlyFinancesUpdate();
  ASSERT_TRUE(game.finance->loanPanelOpen);
  game.finance->CloseLoanPanel();
  // The balance is put back above zero so that the second month crosses zero again, 500,000 -
  // 1,000,000 = -500,000, this time without the panel.
  Data::SetLong("Balance", 500000);
  game.finance->MonthlyFinancesUpdate();
  EXPECT_FALSE(game.finance->loanPanelOpen);
  EXPECT_EQ(Data::GetLong("Balance"), -500000);
}

TEST_F(FinanceMonthlyTest, ALostGameRecoversOnlyAboveTwiceTheCosts) {
  struct Case {
    int64_t balance;
    bool lost;
  };
  // Monthly costs are 3,000,000 rent + 2,000,000 salaries, so twice the costs is 10,000,000.
  // Exactly that much still counts as lost; one more recovers.
  for (const Case& c : std::vector<Case>{{10000001, false}, {10000000, true}}) {
    Start(c.balance, 3000000);
    salaries = 2000000;
    Data::SetBool("GameLost", true);
    // A backup is reported in both cases, so the button's absence in the first comes from the
    // recovery alone.
    game.finance->hooks.lastMonthBackupAvailable = [] { return true; };
    game.finance->CheckGameLost();
    EXPECT_EQ(Data::GetBool("GameLost"), c.lost) << c.balance;
    EXPECT_EQ(game.finance->bankruptPanelOpen, c.lost);
    EXPECT_EQ(game.finance->loadLastMonthButtonShown, c.lost);
  }
}

TEST_F(FinanceMonthlyTest, BankruptPanelButtons) {
  Start(0, 0);
  std::vector<std::string> scenes;
  int backupsLoaded = 0;
  game.finance->hooks.loadScene = [&](const std::string& s) { scenes.push_back(s); };
  game.finance->hooks.loadMonthBackup = [&] { ++backupsLoaded; };
  game.finance->FinishGame();
  EXPECT_EQ(scenes, (std::vector<std::string>{"SampleScene"}));
  // Without an advertising layer the last month loads at once.
  game.finance->LoadLastMonth();
  EXPECT_EQ(backupsLoaded, 1);
  std::function<void()> pendingReward;
  // The hook keeps the reward callback instead of running it, which separates asking for the ad
  // from earning the reward: the count stays at 1 until pendingReward is called.
  game.finance->hooks.showRewardedAds = [&](std::function<void()> reward) { pendingReward = std::move(reward); };
  game.finance->LoadLastMonth();
  EXPECT_EQ(backupsLoaded, 1);
  pendingReward();
  EXPECT_EQ(backupsLoaded, 2);
}

TEST_F(FinanceMonthlyTest, TasteDriftsWithinItsBounds) {
  Start(1000000000, 0);
  // Each row seeds one office kind, with several values already at a bound. The {0, 0, 0} row
  // breaks both the minimum and the sum of 100, and must be brought into range by the first
  // month's update.
  const std::vector<std::vector<int>> starts = {{20, 20, 60}, {60, 20, 20}, {30, 40, 30}, {0, 0, 0}, {20, 60, 20}};
  for (size_t k = 0; k < starts.size(); ++k) {
    for (int cat = 0; cat < 3; ++cat) {
      Data::SetInt(Variables::OfficeKeys[k] + "CategoryPopularity" + std::to_string(cat), starts[k][cat]);
    }
  }
  // Rent and salaries are both 0. The bounds are checked after every month, so a single bad step
  // cannot be hidden by a later one.
  for (int month = 0; month < 200; ++month) {
    game.finance->MonthlyFinancesUpdate();
    for (const std::string& K : Variables::OfficeKeys) {
      int a = Data::GetInt(K + "CategoryPopularity0");
      int b = Data::GetInt(K + "CategoryPopularity1");
      int c = Data::GetInt(K + "CategoryPopularity2");
      ASSERT_GE(a, 20) << K;
      ASSERT_LE(a, 60) << K;
      ASSERT_GE(b, 20) << K;
      ASSERT_GE(c, 20) << K;
      // With each share at least 20 and the sum fixed at 100, no share can exceed 100 - 20 - 20 =
      // 60, so the upper bound holds for the other two as well.
      ASSERT_EQ(a + b + c, 100) << K;
    }
  }
}

TEST_F(FinanceMonthlyTest, MonthClosesTheHistories) {
  Start(1000000, 100000);
  int rivalsMonths = 0;
  game.finance->hooks.monthlyCompaniesUpdate = [&] { ++rivalsMonths; };
  // Twelve entries are a full history: closing the month drops the oldest, 1, and appends a 0 for
  // the new month, keeping the length at twelve.
  std::vector<int64_t> twelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  Data::SetLongArray("MonthlyRevenue", twelve);
  Data::SetLongArray("MonthlySpent", {5});
  Data::SetLongArray("MonthlyOfficeRevenue", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
  Data::SetIntArray("MonthlyRPSpent", {1, 2});
  Data::SetInt("MonthlyRPEarned", 40);
  game.finance->MonthlyFinancesUpdate();
  EXPECT_EQ(Data::GetLongArray("MonthlyRevenue"), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0}));
  // The month's rent is booked before the history is closed: 5 + 100,000 goes into the old month,
  // and only then is the new 0 added. The other order would charge the rent to the new month.
  EXPECT_EQ(Data::GetLongArray("MonthlySpent"), (std::vector<int64_t>{100005, 0}));
  EXPECT_EQ(Data::GetLongArray("MonthlyOfficeRevenueLast"), (std::vector<int64_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  // The fallback {1} is not empty, so this passes only if an empty list was stored, not if the key
  // was merely removed. MonthlyRPEarned is the other way round: getting the fallback -1 back shows
  // that its 40 is gone.
  EXPECT_TRUE(Data::GetLongArray("MonthlyOfficeRevenue", {1}).empty());
  EXPECT_TRUE(Data::GetLongArray("MonthlyOfficeCopiesSoldLast", {1}).empty());
  EXPECT_TRUE(Data::GetIntArray("MonthlyRPSpent").empty());
  EXPECT_EQ(Data::GetInt("MonthlyRPEarned", -1), -1);
  EXPECT_EQ(rivalsMonths, 1);
}

}  // namespace
