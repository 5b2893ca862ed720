// The history steps: capped series, counters that start again from zero, and
// the start-up repair of wrapped-around values.
#include <gtest/gtest.h>

#include "management/statistic.h"
#include "state/data.h"

namespace {
class StatisticHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
};
}  // namespace

TEST_F(StatisticHistoryTest, WeeklyHistoriesKeepTenAndCountersRestart) {
  for (int week = 1; week <= 11; ++week) {
    Data::SetLong("WeekCopiesSold", week * 100);
    Data::SetLong("Fans", week);
    Statistic::WeeklyUpdate();
  }
  const std::vector<int64_t> copies = Data::GetLongArray("WeekCopiesSold");
  ASSERT_EQ(copies.size(), 10u);
  EXPECT_EQ(copies.front(), 200);
  EXPECT_EQ(copies.back(), 1100);
  EXPECT_EQ(Data::GetLong("WeekCopiesSold", -1), -1);  // the counter is gone
  EXPECT_EQ(Data::GetLongArray("FansWeek").back(), 11);
  EXPECT_EQ(Data::GetLongArray("CompanyPriceWeek").size(), 10u);
}

TEST_F(StatisticHistoryTest, MonthlyAndYearlyCaps) {
  for (int i = 0; i < 20; ++i) {
    Data::SetLong("YearRevenue", i);
    Statistic::MonthlyUpdate();
    Statistic::YearUpdate();
  }
  EXPECT_EQ(Data::GetLongArray("CompanyPriceMonth").size(), 12u);
  EXPECT_EQ(Data::GetLongArray("MonthCopiesSold").size(), 12u);
  EXPECT_EQ(Data::GetLongArray("FansMonth").size(), 10u);
  EXPECT_EQ(Data::GetLongArray("YearRevenue").size(), 15u);
  EXPECT_EQ(Data::GetLongArray("YearRevenue").back(), 19);
  EXPECT_EQ(Data::GetLong("YearRevenue"), 19);  // the year-end step resets it, not this
  EXPECT_EQ(Data::GetLongArray("YearCopiesSold").size(), 10u);
  // A history stored longer than its cap is brought back to it.
  Data::SetLongArray("FansWeek", std::vector<int64_t>(30, 1));
  Statistic::AppendHistory("FansWeek", 2, 10);
  EXPECT_EQ(Data::GetLongArray("FansWeek").size(), 10u);
}

TEST_F(StatisticHistoryTest, RepairReplacesWrappedValues) {
  Data::SetLongArray("FansWeek", {100, 9'100'000'000'000'000'000LL, 5000, -9'200'000'000'000'000'000LL});
  Data::SetLongArray("MonthlyRevenue", {9'100'000'000'000'000'000LL});
  // Both ends wrapped: the repair must not put a wrapped value back in.
  Data::SetLongArray("WeeklySpent", {9'100'000'000'000'000'000LL, -9'100'000'000'000'000'000LL});
  Statistic::StartCheckMaxValue();
  EXPECT_EQ(Data::GetLongArray("FansWeek"), (std::vector<int64_t>{100, 5000, 5000, 5000}));
  EXPECT_EQ(Data::GetLongArray("MonthlyRevenue"), (std::vector<int64_t>{0}));
  EXPECT_EQ(Data::GetLongArray("WeeklySpent"), (std::vector<int64_t>{0, 0}));
}
