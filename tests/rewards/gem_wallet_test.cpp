// The gem wallet: payments that the balance covers go through, the rest are
// refused with the error sound; additions saturate and negative amounts are
// refused, so no caller can wrap the balance or pay with a negative price.
#include "state/gem_wallet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rewards/daily_quests.h"
#include "state/data.h"

namespace {

class GemWalletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    wallet.hooks.playSound = [this](const std::string& key) { sounds.push_back(key); };
    wallet.gemTexts = {{"^", ""}, {"", ""}};
  }
  void TearDown() override { Data::ResetAll(); }
  DailyQuests wallet;
  std::vector<std::string> sounds;
};

TEST_F(GemWalletTest, PaymentsGoThroughOnlyWhenCovered) {
  struct Case {
    int balance, remove;
    bool paid;
    int after;
  };
  const Case cases[] = {
      {0, 0, true, 0},   {7, 0, true, 7},   {5, 5, true, 0},      {4, 5, false, 4},
      {5, -3, false, 5}, {-20, 0, true, 0}, {-20, 1, false, -20},
  };
  for (const Case& c : cases) {
    Data::SetIntSetting("Gems", c.balance);
    sounds.clear();
    wallet.gemTexts = {{"^", "old"}};
    EXPECT_EQ(wallet.RemoveGems(c.remove), c.paid) << c.balance << " - " << c.remove;
    EXPECT_EQ(Data::GetIntSetting("Gems"), c.after) << c.balance << " - " << c.remove;
    EXPECT_EQ(sounds, c.paid ? std::vector<std::string>{} : std::vector<std::string>{"error"});
    // A refused payment leaves the readouts as they were.
    if (c.paid) {
      EXPECT_EQ(wallet.gemTexts[0].text, std::to_string(GemWallet::Balance()) + "^");
    }
    if (!c.paid) {
      EXPECT_EQ(wallet.gemTexts[0].text, "old");
    }
  }
}

TEST_F(GemWalletTest, AdditionsSaturateAndNegativeOnesAreRefused) {
  Data::SetIntSetting("Gems", 125);
  EXPECT_TRUE(wallet.AddGems(0));
  EXPECT_EQ(wallet.gemTexts[0].text, "125^");
  EXPECT_EQ(wallet.gemTexts[1].text, "125");  // an empty ending shows the bare number
  EXPECT_FALSE(wallet.AddGems(-200));
  EXPECT_EQ(GemWallet::Balance(), 125);
  wallet.Reward();
  EXPECT_EQ(GemWallet::Balance(), 135);

  Data::SetIntSetting("Gems", GemWallet::kMaxGems - 5);
  EXPECT_TRUE(wallet.AddGems(2'147'483'647));
  EXPECT_EQ(GemWallet::Balance(), GemWallet::kMaxGems);
  // A balance written above the top elsewhere (the console) adds nothing more and never wraps.
  Data::SetIntSetting("Gems", 2'147'483'647);
  EXPECT_TRUE(GemWallet::Add(1000));
  EXPECT_EQ(Data::GetIntSetting("Gems"), GemWallet::kMaxGems);
}

TEST_F(GemWalletTest, TheWalletIsTheScreensOneInstance) {
  EXPECT_EQ(DailyQuests::Instance, &wallet);
  {
    DailyQuests other;
    EXPECT_EQ(DailyQuests::Instance, &other);
  }
  EXPECT_EQ(DailyQuests::Instance, nullptr);
  EXPECT_FALSE(DailyQuests::QuestsAvailable());
}

}  // namespace
