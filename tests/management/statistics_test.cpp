// What the statistics show: the ring charts' sorting and shares, the progress
// measures, the key figures, the period choices of the line chart, and the
// bounds on what a save may hold.
#include <gtest/gtest.h>

#include <cmath>

#include "management/statistic.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"

namespace {

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override { Statistic::achievements.clear(); }
  void TearDown() override {
    Statistic::achievements.clear();
    Statistic::_totalTechnologies = 0;
  }
  FreshGame fresh;
};

std::vector<Statistic::ChartPair> Pairs(std::initializer_list<int64_t> values) {
  std::vector<Statistic::ChartPair> out;
  int i = 0;
  for (int64_t v : values) out.push_back({v, "p" + std::to_string(i++)});
  return out;
}

}  // namespace

TEST_F(StatisticsTest, SortChartValuesKeepsThreeLargestAndOther) {
  struct Case {
    std::initializer_list<int64_t> in;
    std::vector<int64_t> values;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {{5, 70, 1, 30, 9, 2, 40}, {70, 40, 30, 17}, {"p1", "p6", "p3", "Other"}},
      {{10, 40, 20, 30}, {40, 30, 20, 10}, {"p1", "p3", "p2", "p0"}},
      // Equal values keep their order.
      {{7, 7, 9}, {9, 7, 7}, {"p2", "p0", "p1"}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    const Statistic::ChartValues out = Statistic::SortChartValues(Pairs(c.in));
    EXPECT_EQ(out.values, c.values);
    EXPECT_EQ(out.titles, c.titles);
  }
}

TEST_F(StatisticsTest, RingSharesNeverDivideByZero) {
  RadialChart chart;
  chart.addSpaceDegree = 2;
  chart.SetValues("Monthly expenses", {0, 0}, {"Office", "Salaries"}, true);
  EXPECT_EQ(chart.title, "Monthly expenses: 0$");
  ASSERT_EQ(chart.sections.size(), 2u);
  for (const auto& s : chart.sections) {
    EXPECT_FALSE(std::isnan(s.fill));
    EXPECT_EQ(s.fill, 0.0f);
  }
  // Three quarters and a quarter, each less the gap, turned clockwise.
  chart.SetValues("T", {3000, 1000}, {"A", "B"}, true);
  EXPECT_EQ(chart.title, "T: 4k$");
  EXPECT_NEAR(chart.sections[0].fill, 0.73f, 1e-5);
  EXPECT_NEAR(chart.sections[1].fill, 0.23f, 1e-5);
  EXPECT_EQ(chart.sections[0].angle, 0.0f);
  EXPECT_NEAR(chart.sections[1].angle, -(360.0f * 0.73f - 2.0f), 1e-3);
  EXPECT_EQ(chart.sections[0].title, "A: 3k$");
  // A total that wrapped reads as the limit, and no share is drawn past the ring.
  chart.SetValues("T", {INT64_MAX, INT64_MAX}, {"A", "B"}, false);
  for (const auto& s : chart.sections) EXPECT_TRUE(s.fill >= 0.0f && s.fill <= 1.0f) << s.fill;
}

TEST_F(StatisticsTest, EarningsReadOnlyTheKindsWhateverTheSaveHolds) {
  RadialChart chart;
  // A saved array longer than the kinds: only the first ten count.
  std::vector<int64_t> last(25, 0);
  last[2] = 500;
  last[20] = 900000;
  Data::SetLongArray("MonthlyOfficeRevenueLast", last);
  Statistic::UpdateRevenueChart(chart);
  ASSERT_EQ(chart.sections.size(), 1u);
  EXPECT_EQ(chart.title, LanguageController::GetCapString("monthly_earnings") + ": 500$");
  // Too short: the running month instead; too short again: nothing.
  Data::SetLongArray("MonthlyOfficeRevenueLast", {1, 2, 3});
  Data::SetLongArray("MonthlyOfficeCopiesSold", {4, 0, 0, 0, 0, 0, 0, 0, 0, 6});
  Statistic::UpdateCopiesSoldChart(chart);
  EXPECT_EQ(chart.sections.size(), 2u);
  Data::SetLongArray("MonthlyOfficeRevenue", {7});
  Statistic::UpdateRevenueChart(chart);
  EXPECT_TRUE(chart.sections.empty());
}

TEST_F(StatisticsTest, ExpensesAlwaysShowRentAndSalaries) {
  RadialChart chart;
  Statistic::UpdateExpensesChart(chart);
  EXPECT_EQ(chart.sections.size(), 2u);
  Data::SetLong("OfficeRent", 1000);
  Data::SetLong("PayedSearchExpenses", 1000);
  Data::SetLong("FactoryService", 2000);
  Statistic::UpdateExpensesChart(chart);
  ASSERT_EQ(chart.sections.size(), 4u);
  // The weekly search counts four and a half weeks.
  EXPECT_EQ(chart.sections[0].title, LanguageController::GetCapString("employees_search") + ": 4.5k$");
}

TEST_F(StatisticsTest, AchievementsProgressCountsSecretOnesOnlyAboveTheLine) {
  EXPECT_EQ(Statistic::GetAchievementsProgress(), 0.0f);  // no table yet
  Statistic::achievements = {{false, 0}, {false, 1}, {false, 2}, {true, 0}, {false, 4}};
  EXPECT_EQ(Statistic::GetAchievementsProgress(), 0.0f);
  for (int i : {0, 1, 2, 3}) Data::SetBool("Achievement" + std::to_string(i), true);
  EXPECT_GT(Statistic::GetAchievementsProgress(), 1.0f);
  EXPECT_FLOAT_EQ(Statistic::GetAchievementsProgress(), 4.0f / 3.0f);
  // A table of nothing but secret ones has no line: no division by zero.
  Statistic::achievements = {{true, 0}};
  EXPECT_FLOAT_EQ(Statistic::GetAchievementsProgress(), 1.0f);
}

TEST_F(StatisticsTest, ProgressMeasuresStayBounded) {
  Statistic::_totalTechnologies = 0;
  EXPECT_EQ(Statistic::GetResearchesProgress(), 0.0f);
  Data::SetInt("OfficeLevel", 9);
  Data::SetInt("OfficesUnlocked", 10);
  Data::SetFloat("FactoryMultiplier", 0.5f);
  EXPECT_FLOAT_EQ(Statistic::GetUpgradesProgress(), (1.0f + 1.0f + 0.25f) / 3.0f);
  Data::SetFloat("FactoryMultiplier", 0.0f);  // tampered: no factory, no infinity
  EXPECT_FLOAT_EQ(Statistic::GetUpgradesProgress(), 2.0f / 3.0f);
  Data::SetIntArray("companies_bought", std::vector<int32_t>(40, 1));
  EXPECT_EQ(Statistic::GetCompaniesProgress(), 1.0f);
  EXPECT_FALSE(std::isnan(Statistic::GetGameProgress()));
}

TEST_F(StatisticsTest, TimeSpentShowsTheProfileWhenItPlayedLonger) {
  Data::SetInt("Minutes", 30);
  Data::SetInt("GameDays", 5);
  Data::SetIntSetting("Minutes", 150);
  Data::SetIntSetting("GameDays", 40);
  EXPECT_EQ(Statistic::KeyFigureTexts()[0], "Time spent: 30m, 5 game days (2h 30m, 40 game days)");
  Data::SetIntSetting("Minutes", 30);
  EXPECT_EQ(Statistic::KeyFigureTexts()[0], "Time spent: 30m, 5 game days");
  Data::SetLong("TotalEarned", 1234567);
  EXPECT_EQ(Statistic::KeyFigureTexts()[3], "Total earned: 1.23m$");
}

TEST_F(StatisticsTest, PeriodOptionsFollowTheHistories) {
  // A new game: no weekly history, so no chart for the recorded types.
  for (int type : {0, 3, 4, 5}) EXPECT_TRUE(Statistic::PeriodOptions(type).empty()) << type;
  EXPECT_TRUE(Statistic::PeriodOptions(-1).empty());
  EXPECT_TRUE(Statistic::PeriodOptions(6).empty());
  Statistic::WeeklyUpdate();
  EXPECT_TRUE(Statistic::PeriodOptions(0).empty());
  Statistic::WeeklyUpdate();
  ASSERT_EQ(Statistic::PeriodOptions(0).size(), 1u);
  EXPECT_EQ(Statistic::PeriodOptions(0)[0].text, "Last 2 weeks");
  for (int m = 0; m < 11; ++m) Statistic::MonthlyUpdate();
  const auto value = Statistic::PeriodOptions(0);
  ASSERT_EQ(value.size(), 2u);
  EXPECT_EQ(value[1].period, Statistic::kMonths);
  EXPECT_EQ(value[1].text, "Last 11 months");
  for (int m = 0; m < 3; ++m) Statistic::MonthlyUpdate();
  EXPECT_EQ(Statistic::PeriodOptions(4)[1].text, "Last 10 months");  // fans keep ten
  // Years only once two years have ended; a missing months option does not
  // shift the years to the months' place.
  Statistic::YearUpdate();
  Statistic::YearUpdate();
  Data::SetLongArray("FansMonth", {});
  const auto fans = Statistic::PeriodOptions(4);
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_EQ(fans[1].period, Statistic::kYears);
  EXPECT_EQ(Statistic::GraphValues(4, Statistic::kYears).size(), 2u);
  EXPECT_TRUE(Statistic::GraphValues(9, 0).empty());
}
