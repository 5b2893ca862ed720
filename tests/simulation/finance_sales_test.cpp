// The daily sales: the worked example of a day's copies in each game mode,
// selling out, the end of sale after 100 weeks, operating systems, the
// market factor, and the list walk when a product leaves the market.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "simulation/sellings_list.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/game_fixture.h"

namespace {

// Seeds the engine so that the next draw of 6..8 (the day's demand draw of
// the first product) is `r`.
void SeedForDemandDraw(int r) {
  for (uint64_t seed = 1; seed < 1000; ++seed) {
    Random::Seed(seed);
    if (Random::RangeInclusive(6, 8) == r) {
      Random::Seed(seed);
      return;
    }
  }
  FAIL() << "no seed draws " << r;
}

struct Notification {
  std::string title, text;
  int icon;
};

class FinanceSalesTest : public ::testing::Test {
 protected:
  GameFixture game;
  std::vector<Notification> notifications;
  int endingInfos = 0;

  void Start(int mode = 0) {
    game.StartNewGame({.gameMode = mode});
    game.finance->hooks.showNotification = [this](const std::string& t, const std::string& x, int icon) {
      notifications.push_back({t, x, icon});
    };
    game.finance->hooks.showSellingEndingInfo = [this] { ++endingInfos; };
  }
  int64_t Sold(int kind, int n) {
    return Data::GetLong(Variables::OfficeKeys[static_cast<size_t>(kind)] + "CopiesSold" + std::to_string(n));
  }
};

TEST_F(FinanceSalesTest, WorkedExampleInEveryMode) {
  struct Case {
    int mode;
    int64_t copies;
  };
  for (const Case& c : std::vector<Case>{{0, 20160}, {1, 30240}, {2, 15120}}) {
    Start(c.mode);
    int n = game.AddProductOnSale({});  // P 500, C 200, R 7, Q 40, a processor
    SeedForDemandDraw(7);
    game.finance->DailyUpdate();
    EXPECT_EQ(Sold(0, n), c.copies) << "mode " << c.mode;
    EXPECT_EQ(Data::GetLong("Balance"), 15000000 + c.copies * 500);
    EXPECT_EQ(Data::GetLong("CpuRevenue0"), c.copies * 500);
    EXPECT_EQ(Data::GetLong("CopiesSold"), c.copies);
    EXPECT_GT(Data::GetLong("Fans"), 0);
    EXPECT_EQ(SellingsList::Count(), 1);
  }
}

TEST_F(FinanceSalesTest, DayBooksEveryCounter) {
  Start();
  Data::SetLong("CpuProfit0", -1000);
  int n = game.AddProductOnSale({.sellingWeeks = 12});
  game.finance->DailyUpdate();
  const int64_t copies = Sold(0, n);
  ASSERT_GT(copies, 0);
  const int64_t revenue = copies * 500;
  EXPECT_EQ(Data::GetLong("CpuProfit0"), revenue - 1000);
  EXPECT_EQ(Data::GetLong("CpuWeeklyRevenue0"), revenue);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold"), copies);
  for (const char* key : {"YearCopiesSold", "WeekCopiesSold", "MonthCopiesSold"}) {
    EXPECT_EQ(Data::GetLong(key), copies) << key;
  }
  // Week 12 books into the last of the ten weekly entries.
  std::vector<int64_t> weekly(10, 0);
  weekly[9] = revenue;
  EXPECT_EQ(Data::GetLongArray("CpuWeeklyRevenue0"), weekly);
  weekly[9] = copies;
  EXPECT_EQ(Data::GetLongArray("CpuWeeklyCopiesSold0"), weekly);
  std::vector<int64_t> perKind(10, 0);
  perKind[0] = revenue;
  EXPECT_EQ(Data::GetLongArray("MonthlyOfficeRevenue"), perKind);
  EXPECT_EQ(Data::GetLong("YearRevenue"), revenue);
}

TEST_F(FinanceSalesTest, ASoldOutProductLeavesTheMarket) {
  Start();
  LanguageController::UpdateLanguage();
  int n = game.AddProductOnSale({.copiesMade = 100, .name = "Core X"});
  Data::SetLong("CpuCopiesSold0", 40);
  game.finance->DailyUpdate();
  EXPECT_EQ(Sold(0, n), 100);
  EXPECT_EQ(Data::GetLong("Balance"), 15000000 + 60 * 500);
  EXPECT_EQ(SellingsList::Count(), 0);
  ASSERT_EQ(notifications.size(), 1u);
  EXPECT_EQ(notifications[0].title, "Core X");
  EXPECT_EQ(notifications[0].text, "Sales have ended: the product has left the market");
  EXPECT_EQ(notifications[0].icon, 0);
  EXPECT_EQ(endingInfos, 0);
  LanguageController::Reset();
}

TEST_F(FinanceSalesTest, AfterAHundredWeeksAProductLeavesTheMarket) {
  Start();
  game.AddProductOnSale({.sellingWeeks = 100});
  game.AddProductOnSale({.sellingWeeks = 101});
  game.finance->DailyUpdate();
  EXPECT_EQ(SellingsList::Count(), 1);
  EXPECT_EQ(SellingsList::Id(0), 0);
  EXPECT_EQ(endingInfos, 1);
  EXPECT_GT(Sold(0, 1), 0);  // its last day still sells
}

TEST_F(FinanceSalesTest, AnOperatingSystemSellsWithoutLimitAndStays) {
  Start();
  int n = game.AddProductOnSale({.kind = 6, .price = 100, .copiesMade = 0, .sellingWeeks = 300});
  game.finance->DailyUpdate();
  EXPECT_GT(Sold(6, n), 0);
  EXPECT_EQ(SellingsList::Count(), 1);
  EXPECT_TRUE(notifications.empty());
  // A free system counts its copies instead of its revenue.
  Data::SetInt("OSPrice0", 0);
  game.finance->DailyUpdate();
  EXPECT_GT(Data::GetLong("OSWeeklyCopiesSold0"), 0);
}

TEST_F(FinanceSalesTest, TheProductThatMovesUpStillSellsThatDay) {
  Start();
  game.AddProductOnSale({.copiesMade = 10, .name = "First"});
  int second = game.AddProductOnSale({.name = "Second"});
  int third = game.AddProductOnSale({.copiesMade = 5, .name = "Third"});
  game.finance->DailyUpdate();
  EXPECT_EQ(Sold(0, 0), 10);
  EXPECT_GT(Sold(0, second), 0);
  EXPECT_EQ(Sold(0, third), 5);
  EXPECT_EQ(SellingsList::Count(), 1);
  EXPECT_EQ(SellingsList::Id(0), second);
  EXPECT_EQ(notifications.size(), 2u);
}

TEST_F(FinanceSalesTest, MarketFactor) {
  Start();
  FinanceController& f = *game.finance;
  // One processor on sale, new: (1 - 0 + 1) x 2.
  game.AddProductOnSale({});
  EXPECT_DOUBLE_EQ(f.GetMultipliers(0, 0), 4.0);
  // Crowded shelves: 6 products give 0.9 for the first term, 10 or more 0.5.
  for (int i = 1; i < 6; ++i) game.AddProductOnSale({});
  EXPECT_NEAR(f.GetMultipliers(0, 0), 3.8, 1e-5);
  for (int i = 6; i < 12; ++i) game.AddProductOnSale({});
  EXPECT_NEAR(f.GetMultipliers(0, 0), 3.0, 1e-5);
  // Only graphics cards feel the crypto demand.
  Data::SetFloat("CryptoCurrencyMultiplier", 0.5f);
  EXPECT_NEAR(f.GetMultipliers(0, 0), 3.0, 1e-5);
  EXPECT_NEAR(f.GetMultipliers(1, 0), 4.0, 1e-5);
  // The factor stays within 0.2..3 before the kind's multiplier.
  Data::SetFloat("CrysisMultiplier", -5.0f);
  EXPECT_NEAR(f.GetMultipliers(5, 0), 0.2 * 5.0, 1e-5);
  Data::SetFloat("CrysisMultiplier", 0.0f);
  // Shops add tenths of a percent; the sandbox factor is held to 0.2..10.
  Data::SetInt("ShopSalesMultiplier", 500);
  Data::SetFloat("SandboxSalesMultiplier", 50.0f);
  EXPECT_NEAR(f.GetMultipliers(0, 0), 3.0 * 1.5 * 10.0, 1e-4);
}

TEST_F(FinanceSalesTest, DegenerateProductsSellSafely) {
  Start();
  // A price of 0 takes the lowest cost share; no division by zero.
  int freeProduct = game.AddProductOnSale({.price = 0, .productionCost = 100, .rating = 1.0f});
  // A rating of 1 or below brings no fans.
  int dull = game.AddProductOnSale({.rating = 1.0f});
  int broken = game.AddProductOnSale({.rating = 0.0f});
  game.finance->DailyUpdate();
  EXPECT_GT(Sold(0, freeProduct), 0);
  EXPECT_GT(Sold(0, dull), 0);
  EXPECT_GE(Sold(0, broken), 0);
  EXPECT_EQ(Data::GetLong("Fans"), 0);
  EXPECT_EQ(Data::GetLong("Balance"), 15000000 + (Sold(0, dull) + Sold(0, broken)) * 500);
}

TEST(SellingsList, RemovingShiftsTheLaterRowsDown) {
  GameFixture game;
  game.StartNewGame();
  for (int id : {4, 5, 6}) SellingsList::Add(id % 3, id);
  std::vector<int> removed;
  Subscription s = SellingsList::OnRemoved.Subscribe([&](int i) { removed.push_back(i); });
  EXPECT_TRUE(SellingsList::Remove(1));
  EXPECT_EQ(SellingsList::Count(), 2);
  EXPECT_EQ(SellingsList::Id(0), 4);
  EXPECT_EQ(SellingsList::Id(1), 6);
  EXPECT_EQ(SellingsList::Office(1), 0);
  EXPECT_FALSE(SellingsList::Remove(2));
  EXPECT_FALSE(SellingsList::Remove(-1));
  EXPECT_EQ(removed, (std::vector<int>{1}));
}

}  // namespace
