// Whole stretches of play through the scheduler, as the game screen runs
// them: a year with a product on sale, and a company that runs out of money.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

TEST(YearRun, AYearOfDaysWithAProductOnSale) {
  GameFixture game;
  game.StartNewGame({.balance = 15000000, .officeRent = 1000000});
  game.AddProductOnSale({.copiesMade = 100000000, .name = "First chip"});
  std::vector<std::string> monthEnds, yearEnds;
  std::vector<int> weekDays;
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  DayTickSteps& steps = game.clock->steps;
  steps.statisticMonthly = [&] { monthEnds.push_back(TimeController::GetDateString()); };
  steps.statisticYear = [&] { yearEnds.push_back(TimeController::GetDateString()); };
  steps.statisticWeekly = [&] { weekDays.push_back(TimeController::TotalDays); };

  ASSERT_TRUE(game.AdvanceDays(365));

  EXPECT_EQ(TimeController::GetDateString(), "01.01.2013");
  EXPECT_EQ(TimeController::TotalDays, 366);
  EXPECT_EQ(Data::GetInt("GameDays"), 365);
  EXPECT_EQ(monthEnds, (std::vector<std::string>{"31.01.2012", "28.02.2012", "31.03.2012", "30.04.2012", "31.05.2012",
                                                 "30.06.2012", "31.07.2012", "31.08.2012", "30.09.2012", "31.10.2012",
                                                 "30.11.2012", "31.12.2012"}));
  EXPECT_EQ(yearEnds, (std::vector<std::string>{"31.12.2013"}));
  ASSERT_EQ(weekDays.size(), 52u);
  for (size_t w = 0; w < weekDays.size(); ++w) EXPECT_EQ(weekDays[w], 6 + 7 * static_cast<int>(w));
  // Every paid month saved once, as its month backup.
  EXPECT_EQ(saves, 12);
  EXPECT_TRUE(Data::LastMonthBackupAvailable());

  // The product sold every day and is still on sale after 52 weeks.
  const int64_t sold = Data::GetLong("CpuCopiesSold0");
  EXPECT_GT(sold, 365);
  EXPECT_EQ(Data::GetLong("CpuRevenue0"), sold * 500);
  EXPECT_EQ(Data::GetInt("CpuSellingWeeks0"), 52);
  EXPECT_EQ(SellingsList::Count(), 1);
  const int popularity = Data::GetInt("CpuPopularity0");
  EXPECT_GE(popularity, 1);
  EXPECT_LE(popularity, 100);
  EXPECT_GT(Data::GetLong("Fans"), 0);

  // Twelve rents paid; the money is the start plus the sales less the rents.
  EXPECT_EQ(Data::GetLong("TotalSpent"), 12000000);
  EXPECT_EQ(Data::GetLong("Balance"), 15000000 + sold * 500 - 12000000);
  EXPECT_EQ(Data::GetLongArray("MonthlyRevenue").size(), 12u);
  EXPECT_EQ(Data::GetLongArray("WeeklyRevenue").size(), 10u);
  EXPECT_FALSE(Data::GetBool("GameLost"));
  EXPECT_FALSE(Data::LockSave);
}

TEST(YearRun, ACompanyWithoutIncomeBorrowsThenLoses) {
  GameFixture game;
  game.StartNewGame({.balance = 3000000, .officeRent = 5000000});
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });

  // January's rent takes the balance below zero: the loan panel explains it and pauses.
  ASSERT_TRUE(game.AdvanceUntil(40, [&] { return game.finance->loanPanelOpen; }));
  EXPECT_EQ(TimeController::GetDateString(), "01.02.2012");
  EXPECT_EQ(Data::GetLong("Balance"), -2000000);
  EXPECT_EQ(FinanceController::_minimumMoney, -10000000);
  EXPECT_FALSE(game.AdvanceDays(1));  // paused while the panel is open
  game.finance->CloseLoanPanel();

  // February is still within the limit; March's rent would pass it.
  ASSERT_TRUE(game.AdvanceUntil(80, [] { return Data::GetBool("GameLost"); }));
  EXPECT_EQ(TimeController::GetDateString(), "01.04.2012");
  EXPECT_EQ(Data::GetLong("Balance"), -7000000);
  EXPECT_TRUE(game.finance->bankruptPanelOpen);
  // Two paid months backed up, the lost one saved plainly: the backup is
  // still the slot of 01.03.2012, and the bankrupt panel offers it.
  EXPECT_EQ(saves, 3);
  Data::SaveObject backup;
  std::string error;
  ASSERT_TRUE(Data::ParseSaveObject(
      KeyValueStore::Instance().GetString("month_backup-" + std::to_string(Data::SaveId()), ""), backup, error));
  ASSERT_NE(backup.Ints.Find("month"), nullptr);
  EXPECT_EQ(*backup.Ints.Find("month"), 3);
  EXPECT_TRUE(game.finance->loadLastMonthButtonShown);

  // The lost game stands still, even if the player presses play.
  game.clock->TimeScaleButton(2);
  EXPECT_FALSE(game.AdvanceDays(1));
  EXPECT_EQ(TimeController::TotalDays, 91);
}

}  // namespace
