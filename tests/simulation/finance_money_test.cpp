// Money and fans: payments down to zero and to the loan limit, incomes that
// stop at the largest 64-bit value, fans that never go below zero, the
// company value and the debug log of incomes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "simulation/finance_controller.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

class FinanceMoneyTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, and SetUp starts a new game at balance
  // 0, so a test sets up only the amounts it depends on.
  GameFixture game;
  void SetUp() override { game.StartNewGame({.balance = 0}); }
};

TEST_F(FinanceMoneyTest, PaymentsDownToZeroAndTheLimit) {
  // The limit itself can still be reached: from 0, paying 10,000,000 leaves exactly -10,000,000,
  // while one more is refused. In the last row, -5 minus the largest value would fall 4 below the
  // smallest 64-bit number, so the check must not simply subtract and compare.
  struct Case {
    int64_t balance, remove;
    bool underZero, paid;
    int64_t left;
  };
  const std::vector<Case> cases = {
      {1000, 1000, false, true, 0},         {999, 1000, false, false, 999}, {999, 1000, true, true, -1},
      {0, 10000000, true, true, -10000000}, {0, 10000001, true, false, 0},  {-10000000, 0, true, true, -10000000},
      {5000, -100, false, false, 5000},  // a negative payment would be an income
      {-5, kMax, true, false, -5},       // no overflow
  };
  for (const Case& c : cases) {
    // Balance and TotalSpent are set again for each row, so a refused payment can be seen to leave
    // both untouched.
    Data::SetLong("Balance", c.balance);
    Data::SetLong("TotalSpent", 0);
    EXPECT_EQ(FinanceController::RemoveMoney(c.remove, "N", "Test", false, c.underZero), c.paid)
        << c.balance << " - " << c.remove;
    EXPECT_EQ(Data::GetLong("Balance"), c.left);
    EXPECT_EQ(Data::GetLong("TotalSpent"), c.paid ? c.remove : 0);
  }
}

TEST_F(FinanceMoneyTest, PaymentsBookTheSpendingTotals) {
  Data::SetLong("Balance", 10000);
  // The last entry is the running month, so the 300 lands on the 0 and the closed 7 stays.
  // WeeklySpent is deleted to show that a payment creates a missing history with itself as the
  // first entry.
  Data::SetLongArray("MonthlySpent", {7, 0});
  Data::DeleteLongArray("WeeklySpent");
  int refreshes = 0;
  game.finance->hooks.moneyChanged = [&] { ++refreshes; };
  ASSERT_TRUE(FinanceController::RemoveMoney(300, "Cpu", "Presentation", true, false));
  EXPECT_EQ(Data::GetLong("YearSpent"), 300);
  EXPECT_EQ(Data::GetLongArray("MonthlySpent"), (std::vector<int64_t>{7, 300}));
  EXPECT_EQ(Data::GetLongArray("WeeklySpent"), (std::vector<int64_t>{300}));
  EXPECT_EQ(refreshes, 1);
  // After the first payment 9,700 is left, so 1,000,000 is refused, and a refusal must not fire
  // moneyChanged.
  EXPECT_FALSE(FinanceController::RemoveMoney(1000000, "Cpu", "Presentation", true, false));
  EXPECT_EQ(refreshes, 1);
}

TEST_F(FinanceMoneyTest, IncomesSaturateInEveryTotal) {
  // The balance has room for only 807 more, so an income of 1,000 stops at the top. Each total
  // saturates on its own: those with room, such as YearRevenue, still book the full 1,000.
  Data::SetLong("Balance", 9223372036854775000LL);
  Data::SetLong("TotalEarned", kMax - 1);
  Data::SetLongArray("MonthlyRevenue", {5, kMax});
  FinanceController::AddMoney(1000, "Gpu", "Sellings");
  EXPECT_EQ(Data::GetLong("Balance"), kMax);
  EXPECT_EQ(Data::GetLong("TotalEarned"), kMax);
  EXPECT_EQ(Data::GetLong("GpuTotalEarned"), 1000);
  EXPECT_EQ(Data::GetLong("YearRevenue"), 1000);
  EXPECT_EQ(Data::GetLongArray("MonthlyRevenue"), (std::vector<int64_t>{5, kMax}));
  EXPECT_EQ(Data::GetLongArray("WeeklyRevenue"), (std::vector<int64_t>{1000}));
  // Each office keeps its own earnings, whichever asked first.
  FinanceController::AddMoney(7, "N", "Deals");
  FinanceController::AddMoney(3, "Gpu", "Sellings");
  EXPECT_EQ(Data::GetLong("NTotalEarned"), 7);
  EXPECT_EQ(Data::GetLong("GpuTotalEarned"), 1003);
}

TEST_F(FinanceMoneyTest, DebugLogOfIncomes) {
  // The flag is static and would outlive this test, so it is switched off at the end. The checks
  // between are EXPECTs, which do not leave the test early and skip that.
  FinanceController::_debug = true;
  Data::SetLong("Balance", 1000);
  FinanceController::AddMoney(0, "N", "start");
  // An income of 0 writes no entry, so the fallback comes back. The "start" in the log checked
  // next is therefore not this call's reason but the opening entry put in with the first real
  // income.
  EXPECT_EQ(Data::GetStringArray("finance_operations", {"none"}), (std::vector<std::string>{"none"}));
  FinanceController::AddMoney(234, "Cpu", "Sellings");
  EXPECT_EQ(Data::GetStringArray("finance_operations"),
            (std::vector<std::string>{"start", "1,000$  >  1,234\nAdd: 234, office: Cpu, reason: Sellings"}));
  // The log keeps only the latest lines, so the save cannot grow without end.
  for (int i = 0; i < 1005; ++i) FinanceController::AddMoney(1, "N", "Deals");
  // The 1,005 incomes come on top of the two entries already there, and the size must end exactly
  // at the cap.
  EXPECT_EQ(Data::GetStringArray("finance_operations").size(), FinanceController::kMaxFinanceOperations);
  FinanceController::_debug = false;
}

TEST_F(FinanceMoneyTest, Fans) {
  Data::SetLong("Fans", 100);
  // Taking 250 from 100 gives 0, not -150. The later steps build on that result: 0 + 70 - 20 = 50,
  // and then a loss of 80 stops at 0 again.
  FinanceController::RemoveFans(250);
  EXPECT_EQ(Data::GetLong("Fans"), 0);
  FinanceController::AddFans(70);
  FinanceController::RemoveFans(20);
  EXPECT_EQ(Data::GetLong("Fans"), 50);
  // A loss passed to AddFans never wraps round to a huge number of fans.
  FinanceController::AddFans(-80);
  EXPECT_EQ(Data::GetLong("Fans"), 0);
  Data::SetLong("Fans", kMax - 5);
  FinanceController::AddFans(10);
  EXPECT_EQ(Data::GetLong("Fans"), kMax);
}

TEST_F(FinanceMoneyTest, CompanyValue) {
  Data::SetLong("Balance", 15000000);
  // The value is 11,000,000 above the balance here. Raising FactoryPrice to 20,000,000 below adds
  // 10,000,000 of the difference; the 1,000 fans add 100 each, and the revenue history adds its
  // sum, 1 + 2 + 3 = 6.
  EXPECT_EQ(FinanceController::GetCompanyPrice(), 26000000);
  EXPECT_EQ(Data::GetLong("CompanyPrice"), 26000000);
  Data::SetLong("Fans", 1000);
  Data::SetLongArray("MonthlyRevenue", {1, 2, 3});
  Data::SetLong("FactoryPrice", 20000000);
  EXPECT_EQ(FinanceController::GetCompanyPrice(), 15000000 + 1000000 + 20000000 + 100000 + 6);
  Data::SetLong("Fans", kMax / 10);  // 100 per fan stops at the top instead of overflowing
  EXPECT_EQ(FinanceController::GetCompanyPrice(), kMax);
}

TEST_F(FinanceMoneyTest, ScreenStartReadsTheModeAndOpensTheHistories) {
  // A stored mode of -1 must come out as difficulty 0, and the deleted history must be opened with
  // a single 0 for the running month.
  Data::SetInt("GameMode", -1);
  Data::DeleteLongArray("MonthlyRevenue");
  game.finance->Start();
  EXPECT_EQ(FinanceController::Difficulty, 0);
  EXPECT_EQ(Data::GetLongArray("MonthlyRevenue"), (std::vector<int64_t>{0}));
  Data::SetInt("GameMode", 2);
  game.finance->Start();
  EXPECT_EQ(FinanceController::Difficulty, 2);
}

}  // namespace
