/*
 * Puts the game into fixed states for the gallery's pictures by writing values straight into Data
 * and then having the live controllers take them up. Values go through two families of setters,
 * the plain ones (Balance, Fans) and the Setting ones (Gems, PTGLevel), and a key has to be
 * written with the family its reader uses. Writes come first and controller calls after them,
 * since a call made earlier would work on the old values. Functions that need a controller
 * instance return without writing when it is absent.
 */
#include "rewards/ui/rewards_gallery.h"

#include <cstdint>
#include <string>

#include "designer/creation.h"
#include "rewards/achievements.h"
#include "rewards/daily_quests.h"
#include "rewards/invitation.h"
#include "rewards/path_to_glory.h"
#include "rewards/sandbox.h"
#include "rewards/shop.h"
#include "rewards/tutorial.h"
#include "rewards/ui/gem_games_panel.h"
#include "state/data.h"

namespace {
// Ids count from 0, so the first level is id 0. Both flags are written even when false, which
// clears what an earlier demo left behind.
void Collect(int id, bool free, bool premium) {
  Data::SetBoolSetting("FreeRewardCollected" + std::to_string(id), free);
  Data::SetBoolSetting("PremiumRewardCollected" + std::to_string(id), premium);
}

void Refresh() {
  if (PathToGlory::Instance) PathToGlory::Instance->Start();
  if (DailyQuests::Instance) DailyQuests::Instance->UpdateGems();
}
}  // namespace

namespace RewardsGallery {

// Writes the flags of ids 0 to 2 alone; later levels keep whatever the profile already holds.
void PrepareLevelTrackDemo() {
  Data::SetIntSetting("PTGLevel", 6);
  Data::SetIntSetting("PTGCollected", 190);
  Data::SetIntSetting("Gems", 145);
  Collect(0, true, true);
  Collect(1, true, true);
  Collect(2, true, false);
  Data::SetBoolSetting("AppUnlocked4", true);
  Data::SetBoolSetting("AppUnlocked5", true);
  Data::SetBoolSetting("AppUnlocked7", true);
  Refresh();
}

// Counts from LevelCount(), so the state stays four levels past the end when levels are added.
void PrepareLevelTrackEndDemo() {
  const int n = PathToGlory::LevelCount();
  Data::SetIntSetting("PTGLevel", n + 4);
  Data::SetIntSetting("PTGCollected", 700);
  Data::SetIntSetting("Gems", 2480);
  for (int i = 0; i < n; ++i) Collect(i, true, true);
  Data::SetIntSetting("ptg_free_rewards", 4);
  Data::SetIntSetting("ptg_premium_rewards", 2);
  Refresh();
}

// Seeding before the spin makes the picture repeatable. Twelve updates of 1/30 s advance the reels
// by 0.4 s.
void ShowSlotMachineSpinning(GemGamesPanel& panel, DailyQuests& wallet) {
  Data::SetIntSetting("Gems", 245);
  wallet.slotMachine.Seed(7);
  wallet.slotMachine.SpinGems();
  // A moment in: the reels still turn when the picture is taken.
  for (int i = 0; i < 12; ++i) wallet.slotMachine.Update(1.0f / 30.0f);
  panel.Open(GemGamesPanel::kSlotMachine);
}

// The large balance leaves room for many tries, and the 1260 set afterwards hides what they cost.
void ShowLotteryWon(GemGamesPanel& panel, DailyQuests& wallet) {
  Data::SetIntSetting("Gems", 5000);
  // The first seeded five-ticket draw that pays, played to its end.
  for (uint32_t seed = 1; seed < 500; ++seed) {
    wallet.lottery.Seed(seed);
    // A refused play ends the search, and the panel then opens on whatever state the lottery is
    // in.
    if (!wallet.lottery.Play(2)) break;
    wallet.lottery.Update(10.0f);
    for (int i = 0; i < 60; ++i) wallet.lottery.Update(0.1f);
    if (wallet.lottery.Paid() > 0) break;
  }
  Data::SetIntSetting("Gems", 1260);
  panel.Open(GemGamesPanel::kLottery);
}

void PrepareLeaderboardsDemo() {
  Data::SetIntSetting("PTGLeaderboardLevel", 14);
  Data::SetLongSetting("CompanyPriceLeaderboard", 1'845'000'000);
  // Needs the long setter: 3,210,500,000 is beyond a signed 32-bit int.
  Data::SetLongSetting("TotalEarnedLeaderboard", 3'210'500'000);
  Data::SetLongSetting("CompanyPriceHardLevelLeaderboard", 402'750'000);
  Data::SetLongSetting("TotalEarnedHardLevelLeaderboard", 655'000'000);
  Data::SetIntSetting("MinCompletionDays", 5'842);
}

void PrepareTutorialDemo(int step) {
  TrainingController* t = TrainingController::Instance;
  if (!t) return;
  if (step == 2 && Creation::Instance) {
    Creation::Instance->SelectOffice(0);
    Creation::Instance->SetSeriesText("Nova");
  }
  if (step == 15) Data::SetInt("ResearchPoints", 40);
  t->ShowStep(step);
}

void ShowInvitationPanel() {
  InvitationController* c = InvitationController::Instance;
  if (!c) return;
  c->panelOpen = true;
  // Assigning the field raises no edit event, so the change handler is called by hand.
  c->inviteCode = "QW2E8R";
  c->InviteInputFieldValueChanged();
}

void PrepareShopDemo(bool confirm) {
  ShopController* shop = ShopController::Instance;
  if (!shop) return;
  Data::SetLong("Balance", 1'240'000'000);
  Data::SetInt("ResearchPoints", 830);
  Data::SetIntSetting("Gems", 260);
  // Offer 0 the night menu, bought; offer 1 the factory, dearer than the wallet.
  Data::SetIntSetting("ShopItem0", 4);
  Data::SetIntSetting("ShopItem1", 2);
  Data::SetBoolSetting("ShopItemBought0", true);
  Data::SetBoolSetting("ShopItemBought1", false);
  shop->LoadShopItems();
  shop->UpdateMoneyRevenues();
  // The gems were changed behind the wallet's back, so its display is told separately.
  if (DailyQuests::Instance) DailyQuests::Instance->UpdateGems();
  if (confirm) shop->ClickMoneyButton(2);
}

void PrepareAchievementsDemo() {
  Achievements* a = Achievements::Instance;
  if (!a) return;
  Data::SetLong("CompanyPrice", 420'000'000);
  Data::SetLong("Fans", 14'500);
  Data::SetInt("ResearchPoints", 640);
  Data::SetInt("OfficeLevel", 3);
  Data::SetInt("ShopsNumber", 1);
  Data::SetInt("TotalDays", 1'200);
  Data::SetIntSetting("PTGLevel", 6);
  Data::SetBoolSetting("AchievementGemCollected3", true);
  a->CheckAchievements();
  a->CheckPing();
}

void PrepareSandboxDemo(bool panel) {
  Sandbox* s = Sandbox::Instance;
  if (!s) return;
  Data::SetLong("Balance", 86'500'000);
  Data::SetInt("ResearchPoints", 412);
  Data::SetLong("Fans", 23'000);
  Data::SetIntSetting("Gems", 95);
  s->OpenApp();
  // Typed after OpenApp(), which rereads the rows and would replace the edit.
  s->appChars[0].input = "250000000";
  s->appChars[0].InputFieldValueChanged();
  if (!panel) return;
  s->OpenSandbox();
  // 31 February does not exist, which gives the date check something to complain about.
  s->dateInputs = {"31", "2", "2015"};
  s->DateValueChanged();
  s->panelChars[0].slider = 1.5f;
  s->panelChars[0].SliderValueChanged();
}

}  // namespace RewardsGallery
