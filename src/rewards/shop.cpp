/*
 * Draws two offers by weight from the items not yet owned, sells them for gems, and hands out
 * money, research points and gems. The offers are catalogue indices held in offers_ and mirrored
 * in profile settings. Start has to come before Open, which would otherwise take the empty offers
 * for settled ones and draw over the saved pair. Money and research exchanges fix their amount at
 * the click and pass it on as an action, which the confirmation runs at once or holds until the
 * player agrees.
 */
#include "rewards/shop.h"

#include <algorithm>

#include "platform/random.h"
#include "rewards/daily_quests.h"
#include "rewards/path_to_glory.h"
#include "rewards/sandbox_use.h"
#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/gem_wallet.h"

namespace {
std::string OfferKey(int slot) { return "ShopItem" + std::to_string(slot); }
std::string BoughtKey(int slot) { return "ShopItemBought" + std::to_string(slot); }
}  // namespace

// Saved offers are positions in this list, so inserting, removing or reordering entries changes
// which item a stored offer names.
const std::vector<ShopItem>& ShopController::Catalogue() {
  // chance, price, level-track reward, badge, key, name, icon
  static const std::vector<ShopItem> items = {
      {10, 150, true, -1, "PresentationsUnlocked", "reward_presentations", "products"},
      {10, 300, true, -1, "NewOfficesUnlocked", "reward_new_offices", "upgrades"},
      {8, 400, true, -1, "FactoriesUnlocked", "reward_factory", "settings"},
      {8, 250, true, -1, "HardModeUnlocked", "reward_hard_mode", "warning"},
      {12, 100, true, -1, "HaloweenMenuUnlocked", "reward_night_menu", "music"},
      {10, 120, true, -1, "AppUnlocked8", "app_statistics", "statistics"},
      {10, 120, true, -1, "AppUnlocked12", "app_benchmarks", "benchmarks"},
      {10, 140, true, -1, "AppUnlocked7", "app_companies", "companies_rating"},
  };
  return items;
}

ShopController::ShopController(DailyQuests& wallet) : wallet_(wallet), shopItems(Catalogue()) { Instance = this; }

ShopController::~ShopController() {
  // A controller built later may have taken Instance over; its pointer must survive this one's
  // end.
  if (Instance == this) Instance = nullptr;
}

void ShopController::SetCatalogue(std::vector<ShopItem> items) {
  // The offers keep their old indices, so Start or ResetShopItems has to follow before they are
  // read.
  shopItems = items.empty() ? Catalogue() : std::move(items);
}

void ShopController::Start() {
  // -2: the shop never drew offers in this profile.
  if (Data::GetIntSetting(OfferKey(0), -2) == -2) {
    ResetShopItems();
  } else {
    LoadShopItems();
  }
  CheckPing();
}

void ShopController::Open() {
  UpdateMoneyRevenues();
  // Both offers settled: a new pair while anything is left to sell.
  const bool settled = (offers_[0] < 0 || Bought(0)) && (offers_[1] < 0 || Bought(1));
  const bool anyLeft = std::any_of(shopItems.begin(), shopItems.end(), [](const ShopItem& i) { return !Owned(i); });
  // With everything owned the last pair stays in place; a draw would only empty both slots.
  if (settled && anyLeft) ResetShopItems();
}

void ShopController::CheckPing() {
  // Nothing in the game raises the quest counter; the ping stays dark until it does.
  if (hooks.showPing) hooks.showPing(Data::GetIntSetting("quests_performed", 0) > 4);
}

void ShopController::Update(float dt) {
  for (float* f : {&balanceFlash, &rpFlash, &gemsFlash}) *f = std::max(0.0f, *f - dt);
}

std::array<int64_t, 3> ShopController::MoneyAmounts(int64_t balance) {
  auto amount = [balance](int64_t divisor, int64_t lo, int64_t hi, int64_t step) {
    // A balance of 1,000,000,000 gives 83,333,333, 166,666,666 and 333,333,333, rounded down to
    // 80, 160 and 330 million. The limits are multiples of their step, so rounding never falls
    // below the lower one, which a zero or negative balance gets.
    const int64_t a = std::clamp(balance / divisor, lo, hi);
    return a / step * step;
  };
  return {amount(12, 25'000'000, 1'000'000'000, 5'000'000), amount(6, 50'000'000, 2'500'000'000, 10'000'000),
          amount(3, 100'000'000, 5'000'000'000, 10'000'000)};
}

void ShopController::UpdateMoneyRevenues() { _gemsMoneyAdds = MoneyAmounts(Data::GetLong("Balance", 0)); }

int64_t ShopController::MoneyAmount(int id) const {
  if (id <= 0 || id > 3) return 5'000'000;
  return _gemsMoneyAdds[static_cast<size_t>(id - 1)];
}

int ShopController::ResearchPointsAmount(int id) const {
  if (id <= 0 || id > 3) return 50;
  return _gemsRPAdds[static_cast<size_t>(id - 1)];
}

void ShopController::ClickMoneyButton(int id) {
  if (id < 0 || id > 3) return;
  // Taken before the confirmation, so a balance that moves while the panel waits does not change
  // what is paid out.
  const int64_t amount = MoneyAmount(id);
  ShowSandboxUsageConfirmationPanel([this, amount] {
    FinanceController::AddMoney(amount, "N", "Shop get money");
    balanceFlash = kFlashSeconds;
    UpdateMoneyRevenues();
  });
}

void ShopController::ClickResearchPointsButton(int id) {
  if (id < 0 || id > 3) return;
  const int points = ResearchPointsAmount(id);
  ShowSandboxUsageConfirmationPanel([this, points] {
    Data::AddInt("ResearchPoints", points);
    Data::AddInt("MonthlyRPEarned", points);
    rpFlash = kFlashSeconds;
    if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  });
}

void ShopController::GetGems(int gems) {
  CustomDebug::Log("Got " + std::to_string(gems) + " gems");
  if (wallet_.AddGems(gems)) gemsFlash = kFlashSeconds;
}

void ShopController::ShowSandboxUsageConfirmationPanel(std::function<void()> action) {
  if (SandboxUse::Used()) {
    if (action) action();
    return;
  }
  _sandboxUsageConfirmationAction = std::move(action);
  confirmationOpen_ = true;
}

void ShopController::ConfirmSandboxUsage() {
  // A confirm with no open request must not mark the slot.
  if (!confirmationOpen_) return;
  confirmationOpen_ = false;
  SandboxUse::Mark();
  // The action is moved out and the field cleared before it runs, so a request made from inside it
  // is not wiped afterwards. The slot is already marked by then, so such a request runs at once.
  auto action = std::move(_sandboxUsageConfirmationAction);
  _sandboxUsageConfirmationAction = nullptr;
  if (action) action();
}

void ShopController::CancelSandboxUsage() {
  confirmationOpen_ = false;
  _sandboxUsageConfirmationAction = nullptr;
}

bool ShopController::Owned(const ShopItem& item) { return Data::GetBoolSetting(item.key, false); }

int ShopController::Weight(const ShopItem& item) {
  const int w = std::max(item.chance, 0);
  // Whole-number halving: 8 becomes 4, but a chance of 1 becomes 0 and is passed over while any
  // other candidate has weight.
  return item.isPathToGlory ? w / 2 : w;
}

int ShopController::Draw(int exclude) const {
  // Every unowned item other than `exclude` has its own weight's share of
  // the draw; when they all weigh nothing, the first of them is offered.
  int64_t total = 0;
  int first = -1;
  for (int j = 0; j < static_cast<int>(shopItems.size()); ++j) {
    if (j == exclude || Owned(shopItems[static_cast<size_t>(j)])) continue;
    if (first < 0) first = j;
    total += Weight(shopItems[static_cast<size_t>(j)]);
  }
  if (first < 0 || total <= 0) return first;
  int64_t r = Random::RangeExclusive64(0, total);
  for (int j = 0; j < static_cast<int>(shopItems.size()); ++j) {
    if (j == exclude || Owned(shopItems[static_cast<size_t>(j)])) continue;
    // Walks the weights until r drops below zero: with weights 5, 5, 4 and r = 12 the remainders
    // are 7, 2 and -2, so index 2 is drawn.
    r -= Weight(shopItems[static_cast<size_t>(j)]);
    if (r < 0) return j;
  }
  return first;
}

void ShopController::ResetShopItems() {
  for (int slot : {0, 1}) Data::SetBoolSetting(BoughtKey(slot), false);
  offers_[0] = Draw(-1);
  // Leaving out the first offer keeps the pair distinct; with a single item left the second slot
  // is -1.
  offers_[1] = offers_[0] < 0 ? -1 : Draw(offers_[0]);
  for (int slot : {0, 1}) Data::SetIntSetting(OfferKey(slot), offers_[static_cast<size_t>(slot)]);
}

void ShopController::LoadShopItems() {
  for (int slot : {0, 1}) {
    int i = Data::GetIntSetting(OfferKey(slot), -1);
    // A saved index the catalogue does not hold (a damaged or older profile) is an empty slot.
    if (i >= static_cast<int>(shopItems.size()) || i < -1) {
      CustomDebug::Log("Shop: offer " + std::to_string(slot) + " outside the catalogue, slot left empty");
      Data::SetIntSetting(OfferKey(slot), -1);
      i = -1;
    }
    offers_[static_cast<size_t>(slot)] = i;
  }
  // A stored pair naming one item twice keeps it in the first slot only; the setting itself is not
  // rewritten.
  if (offers_[0] >= 0 && offers_[0] == offers_[1]) offers_[1] = -1;
}

int ShopController::Offer(int slot) const { return slot == 0 || slot == 1 ? offers_[static_cast<size_t>(slot)] : -1; }

bool ShopController::Bought(int slot) const {
  // An empty slot is not bought, which is why Open tests for negative offers separately.
  const int i = Offer(slot);
  // An item the player came to own some other way (the level track) counts as bought.
  return i >= 0 && (Data::GetBoolSetting(BoughtKey(slot), false) || Owned(shopItems[static_cast<size_t>(i)]));
}

bool ShopController::PriceTooHigh(int slot) const {
  const int i = Offer(slot);
  return i >= 0 && shopItems[static_cast<size_t>(i)].price > GemWallet::Balance();
}

bool ShopController::BuyShopItem(int slot) {
  const int i = Offer(slot);
  if (i < 0 || Bought(slot)) return false;
  const ShopItem& item = shopItems[static_cast<size_t>(i)];
  // Payment comes first: when the gems are refused, neither flag is set and no experience is
  // given.
  if (!wallet_.RemoveGems(item.price, true)) return false;
  gemsFlash = 0;
  Data::SetBoolSetting(BoughtKey(slot), true);
  // This is the setting Owned reads, so the item also drops out of later draws.
  Data::SetBoolSetting(item.key, true);
  // Whole division: a price of 150 gives 7.
  PathToGlory::AddXp(item.price / 20);
  return true;
}
