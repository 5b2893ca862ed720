// The factory (build, upgrades level by level, finishing early for gems) and
// the shop chain (unlock, open, close, and what the month charges for it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "management/factory.h"
#include "management/shops.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

// Gives each test a fresh save with ample money and a started factory whose hooks record the
// experience given and count the finished works. The save data is static and shared by the whole
// process, so it is reset before and after each test.
class FactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::SetLong("Balance", 2000000000);
    factory.hooks.addXp = [this](int xp) { xpGiven.push_back(xp); };
    factory.hooks.upgradeFinished = [this] { ++finished; };
    // This comes last because StartFactories reads the save, which must already be fresh by then.
    factory.StartFactories();
  }
  void TearDown() override { Data::ResetAll(); }
  void PassDays(int days) {
    // The day step is static and works on the saved counters, so it needs no factory object, yet
    // the tests expect this fixture's hooks to fire when the work ends.
    for (int i = 0; i < days; ++i) Factory::FactoryDailyUpdate();
  }
  // Builds the factory and waits out the build.
  void Build() {
    // A failed ASSERT returns only from this helper, not from the calling test, which then goes on
    // with an unbuilt factory.
    ASSERT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Started);
    PassDays(factory._factoryBuildDays);
  }
  // Opens the upgrade offer, pays it and waits out the work.
  void Upgrade() {
    factory.ClickFactoryButton();
    ASSERT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Started);
    PassDays(Data::GetInt("FactoryUpgradeCooldown"));
  }

  Factory factory;
  std::vector<int> xpGiven;
  int finished = 0;
};

TEST_F(FactoryTest, TheBuildTakesItsPriceAndDaysAndThenLowersCosts) {
  // One dollar below the price of 25,000,000: the click is refused, the balance stays and no build
  // starts.
  Data::SetLong("Balance", 24999999);
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::NotEnoughMoney);
  EXPECT_EQ(Data::GetLong("Balance"), 24999999);
  EXPECT_EQ(factory.GetState(), Factory::State::NotBuilt);

  Data::SetLong("Balance", 25000000);
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Started);
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  EXPECT_EQ(factory.GetState(), Factory::State::Building);
  PassDays(49);
  EXPECT_EQ(Factory::Cooldown(), 1);
  // Progress is one minus the share of days left: with 1 of 50 days to go it is 0.98, and the
  // finish hook has not fired yet.
  EXPECT_FLOAT_EQ(factory.Progress(), 1.0f - 1.0f / 50.0f);
  EXPECT_EQ(finished, 0);
  PassDays(1);
  EXPECT_EQ(factory.GetState(), Factory::State::Built);
  // The multiplier and the shown reduction are the same fact in two forms: 0.75 of the cost is a
  // reduction of 25%.
  EXPECT_FLOAT_EQ(Data::GetFloat("FactoryMultiplier"), 0.75f);
  EXPECT_EQ(Data::GetLong("FactoryService"), 500000);
  EXPECT_EQ(Data::GetLong("FactoryPrice"), 25000000);
  EXPECT_EQ(Data::GetInt("FactoryDays"), 50);
  EXPECT_EQ(Data::GetInt("FactoryLevel"), 1);
  EXPECT_EQ(factory.CurrentReduction(), 25);
  EXPECT_EQ(xpGiven, std::vector<int>{100});
  EXPECT_EQ(finished, 1);

  // A new screen reads the factory from the save; hard mode builds dearer.
  Data::ResetAll();
  Data::StartFreshSave();
  // The mode has to be set before StartFactories, which works out the prices from it. Hard mode
  // doubles the build price, while the service cost is one and a half times the normal 500,000.
  Data::SetInt("GameMode", 2);
  Factory hard;
  hard.StartFactories();
  EXPECT_FALSE(hard._factoryBuilt);
  EXPECT_EQ(hard._factoryBuildPrice, 50000000);
  EXPECT_EQ(hard._factoryBuildService, 750000);
}

TEST_F(FactoryTest, EachUpgradeCostsWhatItShowsAndTakesLonger) {
  Build();
  // Entry level - 1 is the reduction in percent at that level. The list ends at level 13 with 80,
  // the floor of the costs, where no further upgrade is sold.
  const std::vector<int> reductions = {25, 29, 34, 39, 44, 49, 54, 59, 64, 69, 74, 79, 80};
  int64_t service = 500000;
  for (size_t level = 1; level <= reductions.size(); ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    EXPECT_EQ(Data::GetInt("FactoryLevel"), static_cast<int>(level));
    EXPECT_EQ(factory.CurrentReduction(), reductions[level - 1]);
    EXPECT_EQ(Data::GetLong("FactoryService"), service);
    // The last level is only checked, as there is nothing left to buy.
    if (level == reductions.size()) break;
    EXPECT_FALSE(Data::GetBool("MaxFactoryLevel", false));
    // Each level adds 5 days to the work, starting from 50: level 2 needs 55 days, and from level
    // 11 on the cap of 100 holds.
    EXPECT_EQ(Data::GetInt("FactoryDays"), std::min(50 + 5 * static_cast<int>(level - 1), 100));
    // The offer shows the price it will take.
    Data::SetLong("Balance", 1000000000000000);
    EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::UpgradeShown);
    const int64_t price = Factory::UpgradePrice();
    // The next price is 1.4 times the one last paid, in whole numbers: 25,000,000 x 14 / 10 =
    // 35,000,000 for the first upgrade.
    EXPECT_EQ(price, Data::GetLong("FactoryPrice") * 14 / 10);
    const int64_t balance = Data::GetLong("Balance");
    EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Started);
    EXPECT_EQ(Data::GetLong("Balance"), balance - price);
    EXPECT_EQ(factory.GetState(), Factory::State::Upgrading);
    EXPECT_FLOAT_EQ(factory.Progress(), 0.0f);
    PassDays(Data::GetInt("FactoryUpgradeCooldown"));
    EXPECT_FALSE(factory._factoryUpgradeClicked);  // the view closes with the work
    // The halving comes first and drops a remainder, and the test must do the same to match. At
    // level 6, 3,796,875 / 2 = 1,898,437, and x 3 gives 5,695,311; multiplying first would give
    // 5,695,312.
    service = service / 2 * 3;
  }
  EXPECT_EQ(Factory::NextReduction(25), 28);
  EXPECT_TRUE(Data::GetBool("MaxFactoryLevel", false));
  EXPECT_EQ(factory.GetState(), Factory::State::AtFloor);
  const int64_t balance = Data::GetLong("Balance");
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Nothing);
  EXPECT_EQ(Data::GetLong("Balance"), balance);
  // The experience for an upgrade is 50 times the level reached, so the last one, to level 13,
  // gives 650.
  EXPECT_EQ(xpGiven.back(), 13 * 50);
}

TEST_F(FactoryTest, RunningWorkFinishesAtOnceForGems) {
  struct Case {
    int daysLeft, gems;
  };
  // The last case shows the minimum price: a single day left still costs 3 gems, as much as nine
  // days.
  for (const Case& c : std::vector<Case>{{50, 16}, {9, 3}, {80, 25}, {1, 3}}) {
    Data::SetInt("FactoryUpgradeCooldown", c.daysLeft);
    EXPECT_EQ(Factory::FinishNowGems(), c.gems) << c.daysLeft;
  }
  // The table above left a running count in the save; it has to be cleared so that Build starts
  // with no work under way.
  Data::SetInt("FactoryUpgradeCooldown", 0);
  Build();
  Data::SetIntSetting("Gems", 20);
  factory.ClickFactoryButton();
  factory.ClickFactoryButton();  // upgrade paid: 50 days, 16 gems
  // Going back closes the view but not the work. The next click therefore only shows the view
  // again, and only the one after it tries to pay with gems.
  factory.ClickFactoryBackButton();
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::UpgradeShown);
  // One gem short of 16: the count of days and the gems both stay as they were.
  Data::SetIntSetting("Gems", 15);
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::NotEnoughGems);
  EXPECT_EQ(Factory::Cooldown(), 50);
  EXPECT_EQ(Data::GetIntSetting("Gems", 0), 15);
  Data::SetIntSetting("Gems", 16);
  EXPECT_EQ(factory.ClickFactoryButton(), Factory::ClickResult::Finished);
  EXPECT_EQ(Data::GetIntSetting("Gems", 0), 0);
  EXPECT_EQ(Data::GetInt("FactoryLevel"), 2);
  EXPECT_EQ(Factory::Cooldown(), 0);

  // A damaged negative count is no work: nothing finishes for free.
  Data::SetInt("FactoryUpgradeCooldown", -4);
  PassDays(3);
  EXPECT_EQ(Data::GetInt("FactoryLevel"), 2);
}

TEST(Shops, EachShopCostsMoreAndAddsLess) {
  struct Case {
    int n, price, expenses, sales;
  };
  // The first column is the number of shops already open, so row 0 prices the first shop. A
  // negative count gives zeros and no out-of-range lookup.
  const std::vector<Case> cases = {{0, 5000000, 500000, 20}, {1, 6500000, 600000, 16}, {2, 7700000, 650000, 14},
                                   {3, 8700000, 750000, 13}, {4, 9500000, 800000, 12}, {-1, 0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Shops::GetShopOpenPrice(c.n), c.price) << c.n;
    EXPECT_EQ(Shops::GetShopExpenses(c.n), c.expenses) << c.n;
    EXPECT_EQ(Shops::GetShopAddSales(c.n), c.sales) << c.n;
  }
}

TEST(Shops, TheChainIsUnlockedOpenedAndClosedForWhatItShows) {
  GameFixture game;
  // The balance is one dollar below the unlock price but far above the 5,000,000 of a first shop,
  // so the refusal to open one comes from the lock and not from the money.
  game.StartNewGame({.balance = 99999999, .officeRent = 100000});
  Data::SetInt("ResearchPoints", 100);
  EXPECT_FALSE(Shops::OpenNewShop());  // locked
  EXPECT_FALSE(Shops::UnlockShops());  // a dollar short
  Data::SetLong("Balance", 100000000);
  Data::SetInt("ResearchPoints", 99);
  EXPECT_FALSE(Shops::UnlockShops());  // a point short
  // The points were short, so the money must not be taken either: unlocking charges both or
  // neither.
  EXPECT_EQ(Data::GetLong("Balance"), 100000000);
  Data::SetInt("ResearchPoints", 100);
  EXPECT_TRUE(Shops::UnlockShops());
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 0);
  EXPECT_FALSE(Shops::CloseShop());  // none open: nothing to close
  EXPECT_EQ(Data::GetInt("ShopsNumber", 0), 0);

  EXPECT_FALSE(Shops::OpenNewShop());  // no money
  // Exactly enough for two shops, at 5,000,000 and 6,500,000.
  Data::SetLong("Balance", 11500000);
  EXPECT_TRUE(Shops::OpenNewShop());
  EXPECT_TRUE(Shops::OpenNewShop());
  EXPECT_EQ(Data::GetLong("Balance"), 0);  // 5,000,000 + 6,500,000
  // Sums over the open shops: 20 + 16 for the sales, and 500,000 + 600,000 for the monthly
  // expenses.
  EXPECT_EQ(Data::GetInt("ShopSalesMultiplier"), 36);
  EXPECT_EQ(Data::GetLong("ShopMonthlyExpenses"), 1100000);
  // The shops raise sales and, by half, the fans they bring.
  EXPECT_FLOAT_EQ(game.finance->GetFansMultipliers(), 1.018f);

  // The month charges the rent and the shops' expenses.
  Data::SetLong("Balance", 10000000);
  game.finance->MonthlyFinancesUpdate();
  EXPECT_EQ(Data::GetLong("Balance"), 10000000 - 100000 - 1100000);

  EXPECT_TRUE(Shops::CloseShop());
  EXPECT_EQ(Data::GetInt("ShopsNumber"), 1);
  // Closing takes away the share of the shop opened last, not of the first: 36 - 16 = 20 and
  // 1,100,000 - 600,000 = 500,000.
  EXPECT_EQ(Data::GetInt("ShopSalesMultiplier"), 20);
  EXPECT_EQ(Data::GetLong("ShopMonthlyExpenses"), 500000);
}

}  // namespace
