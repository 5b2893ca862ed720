// The gem shop: the exchange amounts that follow the balance, the once-per-
// slot sandbox-use confirmation in front of every exchange, the draw of the
// two offers (owned items never offered, every item drawable), buying and
// the free-gems button.
#include "rewards/shop.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/random.h"
#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "rewards/sandbox_use.h"
#include "state/data.h"
#include "state/gem_wallet.h"

namespace {

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Random::Seed(7);
    wallet.hooks.playSound = [this](const std::string& key) { sounds.push_back(key); };
  }
  void TearDown() override { Data::ResetAll(); }
  static ShopItem Item(const std::string& key, int chance = 10, int price = 100) {
    ShopItem i;
    i.key = key;
    i.chance = chance;
    i.price = price;
    return i;
  }
  DailyQuests wallet;
  ShopController shop{wallet};
  std::vector<std::string> sounds;
};

TEST(ShopMoney, AmountsFollowTheBalanceWithinTheirLimits) {
  struct Case {
    int64_t balance;
    std::array<int64_t, 3> amounts;
  };
  const Case cases[] = {
      {0, {25'000'000, 50'000'000, 100'000'000}},
      {1'200'000'000, {100'000'000, 200'000'000, 400'000'000}},
      {9'000'000'000, {750'000'000, 1'500'000'000, 3'000'000'000}},
      {60'000'000'000, {1'000'000'000, 2'500'000'000, 5'000'000'000}},
      {-5'000'000'000, {25'000'000, 50'000'000, 100'000'000}},
      // Rounded down: 1,234,567,890 / 12 = 102,880,657 -> 100,000,000.
      {1'234'567'890, {100'000'000, 200'000'000, 410'000'000}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShopController::MoneyAmounts(c.balance), c.amounts) << c.balance;
}

TEST_F(ShopTest, ExchangesWaitForTheConfirmationOncePerSlot) {
  Data::SetLong("Balance", 1'200'000'000);
  shop.Open();
  shop.ClickMoneyButton(2);
  EXPECT_TRUE(shop.ConfirmationOpen());
  EXPECT_EQ(Data::GetLong("Balance"), 1'200'000'000);
  // Cancel changes nothing and forgets the step.
  shop.CancelSandboxUsage();
  EXPECT_FALSE(SandboxUse::Used());
  shop.ConfirmSandboxUsage();
  EXPECT_EQ(Data::GetLong("Balance"), 1'200'000'000);
  // A later request replaces a waiting one.
  shop.ClickMoneyButton(0);
  shop.ClickResearchPointsButton(3);
  shop.ConfirmSandboxUsage();
  EXPECT_TRUE(SandboxUse::Used());
  EXPECT_FALSE(SandboxUse::SlotCounts());
  EXPECT_EQ(Data::GetLong("Balance"), 1'200'000'000);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 1500);
  EXPECT_EQ(Data::GetInt("MonthlyRPEarned"), 1500);
  // Confirmed: every exchange acts at once; the money amounts follow the new balance.
  shop.ClickMoneyButton(2);
  EXPECT_FALSE(shop.ConfirmationOpen());
  EXPECT_EQ(Data::GetLong("Balance"), 1'400'000'000);
  EXPECT_EQ(shop.MoneyAmount(2), 1'400'000'000 / 6 / 10'000'000 * 10'000'000);
  shop.ClickResearchPointsButton(0);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 1550);
  // Another slot asks again.
  Data::StartFreshSave();
  shop.ClickResearchPointsButton(1);
  EXPECT_TRUE(shop.ConfirmationOpen());
}

TEST_F(ShopTest, OwnedItemsAreNeverOfferedAndEmptySlotsStayEmpty) {
  shop.SetCatalogue({Item("A"), Item("B"), Item("C")});
  for (const char* k : {"A", "B", "C"}) Data::SetBoolSetting(k, true);
  shop.ResetShopItems();
  EXPECT_EQ(shop.Offer(0), -1);
  EXPECT_EQ(shop.Offer(1), -1);
  EXPECT_EQ(Data::GetIntSetting("ShopItem0"), -1);
  EXPECT_FALSE(shop.BuyShopItem(0));

  Data::SetBoolSetting("B", false);
  shop.ResetShopItems();
  EXPECT_EQ(shop.Offer(0), 1);
  EXPECT_EQ(shop.Offer(1), -1);

  // Items weighing nothing are still offered rather than leaving a slot empty.
  shop.SetCatalogue({Item("A", 0), Item("B", 0)});
  Data::SetBoolSetting("A", false);
  shop.ResetShopItems();
  EXPECT_EQ(shop.Offer(0), 0);
  EXPECT_EQ(shop.Offer(1), 1);
}

TEST_F(ShopTest, EveryUnownedItemCanBeDrawnIntoEitherSlot) {
  // X is owned and sits right after A; Z weighs 1 and is last.
  ShopItem track = Item("T", 20);
  track.isPathToGlory = true;  // counts with half its weight
  shop.SetCatalogue({Item("A"), Item("X"), Item("B"), Item("C"), track, Item("Z", 1)});
  Data::SetBoolSetting("X", true);
  std::set<int> seen0, seen1;
  for (int n = 0; n < 3000; ++n) {
    shop.ResetShopItems();
    ASSERT_NE(shop.Offer(0), shop.Offer(1));
    ASSERT_NE(shop.Offer(0), 1);
    ASSERT_NE(shop.Offer(1), 1);
    seen0.insert(shop.Offer(0));
    seen1.insert(shop.Offer(1));
  }
  EXPECT_EQ(seen0, (std::set<int>{0, 2, 3, 4, 5}));
  EXPECT_EQ(seen1, (std::set<int>{0, 2, 3, 4, 5}));
}

TEST_F(ShopTest, BuyingTakesThePriceOnceAndTurnsTheSettingOn) {
  shop.SetCatalogue({Item("A", 10, 150)});
  shop.ResetShopItems();
  ASSERT_EQ(shop.Offer(0), 0);
  Data::SetIntSetting("Gems", 149);
  EXPECT_TRUE(shop.PriceTooHigh(0));
  EXPECT_FALSE(shop.BuyShopItem(0));
  EXPECT_EQ(sounds, std::vector<std::string>{"error"});
  EXPECT_FALSE(Data::GetBoolSetting("A"));
  Data::SetIntSetting("Gems", 200);
  const int xp = Data::GetIntSetting("PTGCollected", 0);
  EXPECT_TRUE(shop.BuyShopItem(0));
  EXPECT_EQ(GemWallet::Balance(), 50);
  EXPECT_TRUE(Data::GetBoolSetting("A"));
  EXPECT_TRUE(Data::GetBoolSetting("ShopItemBought0"));
  // price / 20 points, as the level track scales them.
  const int gained = Data::GetIntSetting("PTGCollected", 0) - xp;
  Data::SetIntSetting("PTGCollected", xp);
  PathToGlory::AddXp(7);
  EXPECT_EQ(gained, Data::GetIntSetting("PTGCollected", 0) - xp);
  EXPECT_GT(gained, 0);
  EXPECT_TRUE(shop.Bought(0));
  EXPECT_FALSE(shop.BuyShopItem(0));
  EXPECT_EQ(GemWallet::Balance(), 50);
}

TEST_F(ShopTest, SavedOffersAreReadWithinTheCatalogue) {
  shop.SetCatalogue({Item("A"), Item("B")});
  Data::SetIntSetting("ShopItem0", 1);
  Data::SetIntSetting("ShopItem1", 40);  // damaged
  Data::SetBoolSetting("ShopItemBought0", true);
  Data::SetBoolSetting("B", true);
  shop.Start();
  EXPECT_EQ(shop.Offer(0), 1);
  EXPECT_TRUE(shop.Bought(0));
  EXPECT_EQ(shop.Offer(1), -1);
  EXPECT_EQ(Data::GetIntSetting("ShopItem1"), -1);
  // Both settled with A still unowned: opening draws a new pair.
  shop.Open();
  EXPECT_EQ(shop.Offer(0), 0);
  EXPECT_FALSE(shop.Bought(0));
}

TEST_F(ShopTest, TheFreeGemsButtonHasNoLimit) {
  for (int i = 0; i < 10; ++i) shop.ClickAdsGems();
  EXPECT_EQ(GemWallet::Balance(), 100);
  EXPECT_GT(shop.gemsFlash, 0);
}

}  // namespace
