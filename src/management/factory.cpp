/*
 * Carries the factory from building through its upgrades with one stored day counter that both
 * kinds of work share. A paid click sets the counter, the daily step lowers it, and FinishUpgrade
 * then writes the new price, duration, cost multiplier and service fee. Whether the counter means
 * a build or an upgrade depends on _factoryBuilt, so StartFactories must restore that flag before
 * clicks or daily steps are handled. Finishing for gems goes through the same daily step, so both
 * routes end with the same results.
 */
#include "management/factory.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/gem_wallet.h"

namespace {
// The same limit as kTopReduction in another form: a factor of 0.2 is a reduction of 80 percent.
// Change them together.
constexpr float kFloor = 0.2f;
constexpr int kTopReduction = 80;
}  // namespace

Factory::Factory() { Instance = this; }

Factory::~Factory() {
  // The check keeps an object that dies late from clearing a newer one's registration.
  if (Instance == this) Instance = nullptr;
}

void Factory::StartFactories() {
  if (Data::GetInt("GameMode", 0) == 2) {
    _factoryBuildPrice = 50000000;
    _factoryBuildService = 750000;
  }
  // A stored service fee is the sign of a standing factory; FinishUpgrade writes the first one
  // when the build ends.
  _factoryBuilt = Data::GetLong("FactoryService", 0) != 0;
  _factoryUpgradeClicked = false;
}

void Factory::ConnectDayTick(DayTickSteps& steps) {
  steps.factoryDaily = [] { FactoryDailyUpdate(); };
}

int Factory::Cooldown() { return std::max(Data::GetInt("FactoryUpgradeCooldown", 0), 0); }

// A third of the days left, held within 3..25: 50 days cost 16 gems, 6 days cost 3 and 90 days
// cost 25.
int Factory::FinishNowGems() { return std::max(3, std::min(Cooldown() / 3, 25)); }

int64_t Factory::UpgradePrice() {
  const int64_t price = std::max<int64_t>(Data::GetLong("FactoryPrice", 0), 0);
  // Adds 40 percent, so 25,000,000 becomes 35,000,000. The test comes first because price * 14
  // would overflow for very large stored values.
  return price > INT64_MAX / 14 ? INT64_MAX / 10 : price * 14 / 10;
}

float Factory::Multiplier() { return Num::Bounded(Data::GetFloat("FactoryMultiplier", 1.0f), kFloor, 1.0f, 1.0f); }

int Factory::Reduction(float f) { return 100 - Num::FloatToInt(f * 100.0f); }

int Factory::NextReduction(int reduction) {
  const float r = static_cast<float>(reduction);
  // Repeats in percent the step FinishUpgrade applies to the factor, so the two must stay in line.
  // From 40, 15 percent is 6, capped at 5, which gives 45.
  const float next = std::min(r + std::clamp(r * 0.15f, 1.0f, 5.0f), static_cast<float>(kTopReduction));
  return std::max(Num::FloatToInt(next), 0);
}

int Factory::CurrentReduction() const { return _factoryBuilt ? Reduction(Multiplier()) : 0; }

bool Factory::AtFloor() const {
  return _factoryBuilt && (Data::GetBool("MaxFactoryLevel", false) || CurrentReduction() >= kTopReduction);
}

Factory::State Factory::GetState() const {
  if (!_factoryBuilt) return Cooldown() > 0 ? State::Building : State::NotBuilt;
  // Running work is tested before the floor, so an unfinished upgrade is always reported as
  // Upgrading.
  if (Cooldown() > 0) return State::Upgrading;
  return AtFloor() ? State::AtFloor : State::Built;
}

float Factory::Progress() const {
  // FactoryDays grows only when an upgrade finishes, so during the work it is still the length the
  // counter started from. With 20 of 50 days left the result is 0.6.
  const int days = _factoryBuilt ? Data::GetInt("FactoryDays", _factoryBuildDays) : _factoryBuildDays;
  if (Cooldown() <= 0 || days <= 0) return 0.0f;
  return std::clamp(1.0f - static_cast<float>(Cooldown()) / static_cast<float>(days), 0.0f, 1.0f);
}

Factory::ClickResult Factory::ClickFactoryButton() {
  const State state = GetState();
  if (state == State::AtFloor) return ClickResult::Nothing;
  // During an upgrade with the offer closed, a click only opens the section again; gems are spent
  // from the opened view.
  const bool running = state == State::Building || (state == State::Upgrading && _factoryUpgradeClicked);
  if (running) {
    if (!GemWallet::Remove(FinishNowGems())) return ClickResult::NotEnoughGems;
    // Leaves one day, which the daily step below takes off, reaching FinishUpgrade through
    // Instance.
    Data::SetInt("FactoryUpgradeCooldown", 1);
    FactoryDailyUpdate();
    return ClickResult::Finished;
  }
  if (state == State::NotBuilt) {
    if (!FinanceController::RemoveMoney(_factoryBuildPrice, "N", "Factory build", false, false))
      return ClickResult::NotEnoughMoney;
    Data::SetInt("FactoryUpgradeCooldown", _factoryBuildDays);
    return ClickResult::Started;
  }
  // An upgrade takes two clicks: the first opens the offer without charge, the second pays.
  if (!_factoryUpgradeClicked) {
    _factoryUpgradeClicked = true;
    return ClickResult::UpgradeShown;
  }
  if (state != State::Built) return ClickResult::Nothing;
  if (!FinanceController::RemoveMoney(UpgradePrice(), "N", "Factory upgrade", false, false))
    return ClickResult::NotEnoughMoney;
  Data::SetInt("FactoryUpgradeCooldown", std::max(Data::GetInt("FactoryDays", _factoryBuildDays), 1));
  return ClickResult::Started;
}

void Factory::ClickFactoryBackButton() {
  if (_factoryBuilt) _factoryUpgradeClicked = false;
}

void Factory::FactoryDailyUpdate() {
  // A damaged negative count is no work at all: nothing was paid for it.
  const int cooldown = Data::GetInt("FactoryUpgradeCooldown", 0);
  if (cooldown <= 0) return;
  Data::SetInt("FactoryUpgradeCooldown", cooldown - 1);
  if (cooldown - 1 <= 0 && Instance) Instance->FinishUpgrade();
}

void Factory::FinishUpgrade() {
  Data::SetInt("FactoryUpgradeCooldown", 0);
  if (!_factoryBuilt) {
    Data::SetLong("FactoryPrice", _factoryBuildPrice);
    Data::SetInt("FactoryDays", _factoryBuildDays);
    Data::SetFloat("FactoryMultiplier", static_cast<float>(100 - _factoryBuildProductionCost) / 100.0f);
    Data::SetLong("FactoryService", _factoryBuildService);
    Data::SetInt("FactoryLevel", 1);
    _factoryBuilt = true;
    if (hooks.addXp) hooks.addXp(100);
  } else {
    // The stored price is the base that UpgradePrice raises by 40 percent: 25,000,000 becomes
    // 43,750,000 here, so the following upgrade costs 61,250,000.
    const float price = static_cast<float>(Data::GetLong("FactoryPrice", _factoryBuildPrice)) * 1.75f;
    Data::SetLong("FactoryPrice", Num::ToLong(price));
    Data::SetInt("FactoryDays", std::clamp(Data::GetInt("FactoryDays", _factoryBuildDays) + 5, 0, 100));
    float f = Multiplier();
    // Takes off 15 percent of the reduction reached so far, between 0.01 and 0.05: 0.75 falls by
    // 0.0375 to 0.7125, and 0.6 falls by the full 0.05.
    f -= std::clamp((1.0f - f) * 0.15f, 0.01f, 0.05f);
    f = std::clamp(f, kFloor, 1.0f);
    Data::SetFloat("FactoryMultiplier", f);
    const int64_t service = Data::GetLong("FactoryService", _factoryBuildService);
    // The fee grows by half, 500,000 to 750,000. Halving first keeps the product in range, and a
    // fee too large even for that stays as it is.
    Data::SetLong("FactoryService", service > INT64_MAX / 3 * 2 ? service : service / 2 * 3);
    if (f <= kFloor) Data::SetBool("MaxFactoryLevel", true);
    const int level = Data::AddInt("FactoryLevel", 1, 1);
    if (hooks.addXp) hooks.addXp(level * 50);
    _factoryUpgradeClicked = false;
  }
  if (hooks.upgradeFinished) hooks.upgradeFinished();
}
