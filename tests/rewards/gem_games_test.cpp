// The slot machine and the lottery: what each result pays, what a stake
// takes and refuses, how the numbers are drawn and shown, and the panel
// clicked as a player clicks it.
#include "rewards/gem_games.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <set>
#include <string>

#include "rewards/daily_quests.h"
#include "rewards/ui/gem_games_panel.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class GemGamesTest : public ::testing::Test {
 protected:
  void SetBalance(int gems) {
    GemWallet::Remove(GemWallet::Balance());
    GemWallet::Add(gems);
  }
  // Runs the wallet's games until neither runs, at most a minute of frames.
  void Settle() {
    for (int i = 0; i < 1800 && (wallet.slotMachine.InSpin() || wallet.lottery.InDraw()); ++i)
      wallet.Update(1.0f / 30.0f);
  }

  FreshGame fresh;
  DailyQuests wallet;
  int errors = 0;
  void SetUp() override {
    wallet.hooks.playSound = [this](const std::string& key) { errors += key == "error"; };
  }
};

TEST(GemGamesRules, SymbolsAndPrizesFollowThePayTable) {
  // The roll's thresholds: 30 % fives down to 3 % zeros.
  const std::pair<int, int> rolls[] = {{0, 5},  {29, 5}, {30, 4}, {54, 4}, {55, 3}, {74, 3},
                                       {75, 2}, {89, 2}, {90, 1}, {96, 1}, {97, 0}, {99, 0}};
  for (auto [roll, symbol] : rolls) EXPECT_EQ(SlotMachine::SymbolOf(roll), symbol) << roll;
  struct Case {
    int a, b, c, row;
  };
  const Case cases[] = {{0, 0, 0, 0}, {1, 1, 1, 1},  {5, 5, 5, 5},  {1, 0, 0, 6},
                        {0, 3, 0, 6}, {2, 2, 5, -1}, {0, 1, 2, -1}, {4, 4, 3, -1}};
  for (const Case& k : cases) EXPECT_EQ(SlotMachine::PrizeRow(k.a, k.b, k.c), k.row) << k.a << k.b << k.c;
  // Three zeros pay the row of zeros (100), not the consolation (50).
  EXPECT_EQ(SlotMachine::kRewards[0], 100);
  EXPECT_EQ(SlotMachine::kRewards[SlotMachine::kConsolationRow], 50);
}

TEST_F(GemGamesTest, ASpinTakesTenGemsAndPaysWhatTheReelsShow) {
  // Over many seeded spins every settled result pays exactly its row.
  SetBalance(100'000);
  int wins = 0;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    wallet.slotMachine.Seed(seed);
    const int before = GemWallet::Balance();
    ASSERT_TRUE(wallet.slotMachine.SpinGems());
    EXPECT_EQ(GemWallet::Balance(), before - 10);
    // Pressed again while the reels turn: neither charged nor restarted.
    EXPECT_FALSE(wallet.slotMachine.SpinGems());
    EXPECT_EQ(GemWallet::Balance(), before - 10);
    Settle();
    const auto& r = wallet.slotMachine.Reels();
    for (const auto& reel : r) ASSERT_GE(reel.finalSymbol, 0);
    const int row = SlotMachine::PrizeRow(r[0].finalSymbol, r[1].finalSymbol, r[2].finalSymbol);
    const int prize = row < 0 ? 0 : SlotMachine::kRewards[static_cast<size_t>(row)];
    EXPECT_EQ(GemWallet::Balance(), before - 10 + prize) << "seed " << seed;
    wins += prize > 0;
    // The settled symbol is the one on the centre line once the glide ends.
    for (int i = 0; i < 30; ++i) wallet.Update(1.0f / 30.0f);
    for (const auto& reel : r) {
      EXPECT_EQ(reel.finalSymbol, std::fabs(reel.offsetA) < 1.0f ? reel.symbolA : reel.symbolB);
    }
  }
  EXPECT_GT(wins, 0);
  EXPECT_EQ(errors, 0);
}

TEST_F(GemGamesTest, AStakeTheWalletCannotCoverIsRefused) {
  SetBalance(9);
  EXPECT_FALSE(wallet.slotMachine.SpinGems());
  EXPECT_FALSE(wallet.slotMachine.InSpin());
  SetBalance(49);
  EXPECT_FALSE(wallet.lottery.Play(2));  // five tickets cost 50
  EXPECT_FALSE(wallet.lottery.InDraw());
  EXPECT_EQ(GemWallet::Balance(), 49);
  EXPECT_EQ(errors, 2);
  EXPECT_FALSE(wallet.lottery.Play(3));  // no such game
  EXPECT_FALSE(wallet.lottery.Play(-1));
  EXPECT_EQ(GemWallet::Balance(), 49);
}

TEST_F(GemGamesTest, TheLotteryDrawsDistinctNumbersAndPaysEachMatch) {
  SetBalance(100'000);
  bool sawSmall = false;
  for (uint32_t seed = 1; seed <= 80; ++seed) {
    wallet.lottery.Seed(seed);
    const int before = GemWallet::Balance();
    ASSERT_TRUE(wallet.lottery.Play(2));
    EXPECT_FALSE(wallet.lottery.Play(0));  // a draw runs
    EXPECT_EQ(GemWallet::Balance(), before - 50);
    const std::vector<int> tickets = wallet.lottery.Tickets();
    ASSERT_EQ(tickets.size(), 5u);
    EXPECT_EQ(std::set<int>(tickets.begin(), tickets.end()).size(), 5u);
    for (int t : tickets) EXPECT_TRUE(t >= 1 && t <= 99);
    EXPECT_EQ(wallet.lottery.ResultText(), "+500^   -   ##\n+200^   -   ##\n+100^   -   ##");
    const auto win = wallet.lottery.WinningNumbers();
    EXPECT_EQ(std::set<int>(win.begin(), win.end()).size(), 3u);
    // A second in, the +100 line shows its tens digit; 0.3 s later the number.
    wallet.Update(1.0f);
    const std::string tens(1, static_cast<char>('0' + win[0] / 10));
    EXPECT_NE(wallet.lottery.ResultText().find("+100^   -   " + tens + "#"), std::string::npos);
    wallet.Update(0.3f);
    char whole[3];
    std::snprintf(whole, sizeof whole, "%02d", win[0]);
    EXPECT_NE(wallet.lottery.ResultText().find(std::string("+100^   -   ") + whole), std::string::npos);
    sawSmall |= win[0] < 10;
    Settle();
    int expected = 0;
    for (size_t i = 0; i < 3; ++i)
      if (std::count(tickets.begin(), tickets.end(), win[i])) expected += Lottery::kPrizes[i];
    EXPECT_EQ(wallet.lottery.Paid(), expected);
    EXPECT_EQ(GemWallet::Balance(), before - 50 + expected) << "seed " << seed;
  }
  EXPECT_TRUE(sawSmall);  // "0#" then "0d" was checked for a number below ten
}

TEST_F(GemGamesTest, ThePanelIsPlayedByItsButtonsAndLeftByCloseOrEsc) {
  SetBalance(35);
  GemGamesPanel panel(wallet);
  UiHarness ui([&](float dt) {
    wallet.Update(dt);
    panel.Draw(dt);
  });
  panel.Open();
  ui.RunSeconds(0.5f);
  const std::string gems = " " + LanguageController::GetString("gem_games.gems");
  const std::string spin = L("gem_games.spin") + "  ·  10" + gems;
  ASSERT_TRUE(ui.Click(spin)) << ui.Drawn();
  EXPECT_TRUE(wallet.slotMachine.InSpin());
  EXPECT_EQ(GemWallet::Balance(), 25);
  ASSERT_TRUE(ui.RunUntil([&] { return !wallet.slotMachine.InSpin(); }));
  ASSERT_TRUE(ui.Click(L("gem_games.spin_for_ad")));
  EXPECT_EQ(panel.message, L("gem_games.no_ad"));
  EXPECT_FALSE(wallet.slotMachine.InSpin());

  ASSERT_TRUE(ui.Click(L("gem_games.lottery")));
  SetBalance(15);
  // Two tickets cost 20: refused, and said.
  ASSERT_TRUE(ui.Click("2 " + LanguageController::GetString("gem_games.tickets") + "  ·  20" + gems));
  EXPECT_EQ(panel.message, L("gem_games.not_enough_gems"));
  EXPECT_EQ(GemWallet::Balance(), 15);
  ASSERT_TRUE(ui.Click("1 " + LanguageController::GetString("gem_games.ticket") + "  ·  10" + gems));
  EXPECT_TRUE(wallet.lottery.InDraw());
  ASSERT_EQ(wallet.lottery.Tickets().size(), 1u);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", wallet.lottery.Tickets()[0]);
  EXPECT_TRUE(ui.Has(std::string("##ticket ") + digits));
  ASSERT_TRUE(ui.RunUntil([&] { return !wallet.lottery.InDraw(); }));
  EXPECT_TRUE(ui.Has("##lottery_result " + wallet.lottery.ResultText()));

  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_FALSE(panel.IsOpen());
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(ui.Has(L("close")));
  panel.Open(GemGamesPanel::kLottery);
  ui.RunSeconds(0.5f);
  ui.PressEscape();
  EXPECT_FALSE(panel.IsOpen());
}

}  // namespace
