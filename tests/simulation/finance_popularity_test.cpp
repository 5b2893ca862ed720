// Weekly popularity: the player's products (floor, cap, week factor, the
// marketing payment), the rivals' products, start popularities and the
// market summary per price category.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

class FinancePopularityTest : public ::testing::Test {
 protected:
  GameFixture game;
  void SetUp() override { game.StartNewGame({.categoryPopularity = {0, 0, 0}}); }

  // A player's product whose weekly formula is R^0.75 * g * f + p - 20 (no
  // fans, no marketing), with g from the kind's category popularity.
  int Product(int popularity, int weeks, float rating, int categoryPopularity) {
    for (int cat = 0; cat < 3; ++cat) Data::SetInt("CpuCategoryPopularity" + std::to_string(cat), categoryPopularity);
    return game.AddProductOnSale({.rating = rating, .popularity = popularity, .sellingWeeks = weeks});
  }
  int Popularity(int n) { return Data::GetInt("CpuPopularity" + std::to_string(n)); }
};

TEST_F(FinancePopularityTest, PlayerProductsBetweenFloorAndCap) {
  struct Case {
    int p, weeks;
    float rating;
    int categoryPopularity, expected;
  };
  const std::vector<Case> cases = {
      {50, 3, 7.0f, 0, 41},       // formula 30, floor 50 / 1.2 = 41
      {100, 3, 10.0f, 100, 100},  // formula above 100
      {1, 3, 1.0f, 0, 1},         // the floor is at least 1
      {90, 2, 1.0f, 0, 75},       // the floor is at most 75
      // Week 9: factor 9^-0.2; floor divisor 2 from week 6 on.
      {60, 9, 10.0f, 100,
       Num::FloatToInt(Num::Pow(10.0f, 0.75f) * Num::Pow(100.0f, 0.3f) * Num::Pow(9.0f, -0.2f) + 60.0f - 20.0f)},
      {30, 7, 1.0f, 0, 15},  // formula 10, floor 30 / 2
  };
  for (const Case& c : cases) {
    game.StartNewGame();
    int n = Product(c.p, c.weeks, c.rating, c.categoryPopularity);
    game.finance->UpdatePlayerPopularities();
    EXPECT_EQ(Popularity(n), c.expected) << "p " << c.p << " week " << c.weeks;
  }
  EXPECT_EQ(Num::FloatToInt(Num::Pow(9.0f, -0.2f) * 1000.0f), 644);
}

TEST_F(FinancePopularityTest, MarketingIsPaidWeeklyAndStopsWithoutMoney) {
  int effectiveness = 30;
  int64_t expenses = 2000000;
  int stopped = 0;
  std::vector<std::string> expenseLines, notifications;
  FinanceHooks& hooks = game.finance->hooks;
  hooks.marketingEffectiveness = [&] { return effectiveness; };
  hooks.marketingExpenses = [&] { return expenses; };
  hooks.stopMarketing = [&] {
    ++stopped;
    effectiveness = 0;
    expenses = 0;
  };
  hooks.showExpenses = [&](const std::string& title, int64_t) { expenseLines.push_back(title); };
  hooks.showNotification = [&](const std::string& title, const std::string&, int icon) {
    notifications.push_back(title);
    EXPECT_EQ(icon, FinanceHooks::kErrorIcon);
  };

  // Nothing on sale: no marketing bill.
  Data::SetLong("Balance", 3000000);
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(Data::GetLong("Balance"), 3000000);

  game.AddProductOnSale({});
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(Data::GetLong("Balance"), 1000000);
  EXPECT_EQ(expenseLines.size(), 1u);
  game.finance->UpdatePlayerPopularities();  // 1,000,000 cannot pay 2,000,000
  EXPECT_EQ(Data::GetLong("Balance"), 1000000);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(notifications.size(), 1u);
  // Without effectiveness neither a line nor a notice, whatever the payment.
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(expenseLines.size(), 1u);
  EXPECT_EQ(notifications.size(), 1u);
}

TEST_F(FinancePopularityTest, RivalProductsMoveWithinTheirWeeklyBounds) {
  struct Case {
    int popularity, weeksSinceRelease, expected;
  };
  const std::vector<Case> cases = {{100, 20, 97}, {40, 20, 38}, {20, 3, 24}, {4, 20, 5}, {90, 1, 100}};
  TimeController::TotalDays = 500;
  for (size_t i = 0; i < cases.size(); ++i) {
    NewsComponent record;
    record.popularity = cases[i].popularity;
    record.release_day = 500 - cases[i].weeksSinceRelease * 7;
    ASSERT_TRUE(Data::SetNewComponent(1, 4, static_cast<int>(i), record));
  }
  Data::SetInt("Company4GpuAmount", static_cast<int>(cases.size()));
  Data::SetIntArray("Company4GpuOnSale", {4, 3, 2, 1, 0, 99});  // an unknown id is passed over
  game.finance->UpdateCompetitorsPopularity();
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Data::GetNewComponent(1, 4, static_cast<int>(i)).popularity, cases[i].expected) << i;
  }
  EXPECT_EQ(FinanceController::_randomInts.size(), 100u);
  EXPECT_EQ(FinanceController::_randomFloats.size(), 100u);
}

TEST_F(FinancePopularityTest, StartPopularities) {
  // Player: 2 x min(fans^0.1, 5) + R x q + 0..7 + mode bonus, x presentation tier.
  Data::SetInt("CpuCategoryPopularity2", 1);  // q = 1 (no maximum price yet: expensive)
  Data::SetFloat("CpuRating0", 5.0f);
  for (int i = 0; i < 20; ++i) {
    FinanceController::StartPopularity(0, 0, 0);
    int p = Data::GetInt("CpuPopularity0");
    EXPECT_GE(p, 5);
    EXPECT_LE(p, 12);
  }
  Data::SetLong("Fans", 100000000000LL);  // fans^0.1 above 5 counts as 5
  FinanceController::Difficulty = 2;
  FinanceController::StartPopularity(0, 0, 3);
  int p = Data::GetInt("CpuPopularity0");
  EXPECT_GE(p, Num::FloatToInt(10.0f * 1.45f));
  EXPECT_LE(p, Num::FloatToInt(17.0f * 1.6f));
  FinanceController::Difficulty = 0;

  // Rival with empty pools: 12 and 1.3; fans 10,000,000 count as 5.
  Data::SetInt("CpuCategoryPopularity2", 0);
  FinanceController::_randomInts.clear();
  FinanceController::_randomFloats.clear();
  EXPECT_EQ(FinanceController::StartConcurentPopularity(0, 5.0f, 100, 3), 22);  // (5 + 0 + 12) x 1.3
  EXPECT_TRUE(FinanceController::_randomInts.empty());
}

TEST_F(FinancePopularityTest, PriceCategorySummary) {
  // Nothing on sale: only the extremes of power supplies and memory are written.
  FinanceController::UpdatePriceCategories(4);
  FinanceController::UpdatePriceCategories(3);
  FinanceController::UpdatePriceCategories(0);
  EXPECT_EQ(Data::GetInt("MaxPowerSupply", -1), 0);
  EXPECT_EQ(Data::GetInt("MinRAMType", -1), 100);
  EXPECT_EQ(Data::GetInt("MinRAMSize", -1), 100000);
  EXPECT_EQ(Data::GetInt("MinRAMClock", -1), 100000);
  EXPECT_EQ(Data::GetInt("CpuCategoryCompetition0", -1), -1);

  // The player's cheap product and a rival's expensive one share the market.
  game.AddProductOnSale({.price = 1000, .rating = 8.0f, .popularity = 30});
  game.AddProductOnSale({.price = 200, .rating = 4.0f, .popularity = 10});
  NewsComponent rival;
  rival.price = 1000;
  rival.popularity = 60;
  rival.rating = 6.0f;
  ASSERT_TRUE(Data::SetNewComponent(0, 7, 0, rival));
  Data::SetInt("Company7CpuAmount", 1);
  Data::SetIntArray("Company7CpuOnSale", {0});
  Data::SetInt("CpuCategoryCompetition1", 55);
  FinanceController::UpdatePriceCategories(0);
  EXPECT_EQ(Data::GetInt("CpuCategoryCompetition0"), 10);
  EXPECT_EQ(Data::GetInt("CpuCategoryCompetition2"), 90);
  EXPECT_FLOAT_EQ(Data::GetFloat("CpuCategoryAverageRating2"), 7.0f);
  EXPECT_FLOAT_EQ(Data::GetFloat("CpuCategoryAverageRating0"), 4.0f);
  EXPECT_EQ(Data::GetInt("CpuCategoryCompetition1"), 55);  // no product there: kept

  // Every product at popularity 0: no share, and no division by zero.
  Data::SetInt("CpuPopularity0", 0);
  Data::SetInt("CpuPopularity1", 0);
  rival.popularity = 0;
  ASSERT_TRUE(Data::SetNewComponent(0, 7, 0, rival));
  FinanceController::UpdatePriceCategories(0);
  EXPECT_EQ(Data::GetInt("CpuCategoryCompetition2"), 0);
}

TEST_F(FinancePopularityTest, WeeklyStepRollsTheHistories) {
  int n = game.AddProductOnSale({.sellingWeeks = 9});
  std::vector<int64_t> weeks = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Data::SetLongArray("CpuWeeklyRevenue0", weeks);
  Data::SetLong("CpuWeeklyRevenue0", 500);
  Data::SetLong("CpuWeeklyCopiesSold0", 5);
  Data::SetLongArray("WeeklyRevenue", weeks);
  Data::SetLongArray("WeeklySpent", {4});
  game.finance->WeeklyUpdate();
  EXPECT_EQ(Data::GetInt("CpuSellingWeeks" + std::to_string(n)), 10);
  EXPECT_EQ(Data::GetLongArray("CpuWeeklyRevenue0"), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
  EXPECT_EQ(Data::GetLongArray("CpuWeeklyCopiesSold0"), std::vector<int64_t>(10, 0));
  EXPECT_EQ(Data::GetLong("CpuWeeklyRevenue0", -1), -1);
  EXPECT_EQ(Data::GetLong("CpuWeeklyCopiesSold0", -1), -1);
  EXPECT_EQ(Data::GetLongArray("WeeklyRevenue"), (std::vector<int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
  EXPECT_EQ(Data::GetLongArray("WeeklySpent"), (std::vector<int64_t>{4, 0}));
  int mood = Data::GetInt("WeeklySellingsMult");
  EXPECT_GE(mood, 80);
  EXPECT_LE(mood, 124);
}

}  // namespace
