// The office levels and the offices of new kinds: prices, payments and the
// stored values they change.
#include "management/upgrades.h"

#include <algorithm>

#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// The value of "GameMode" that brings dearer upgrades and the other rent table; any other value
// counts as a normal game.
constexpr int kHardMode = 2;
constexpr int kMaxOffices = Variables::KIND_COUNT;
// Gems per step of a kind's opening multiplier.
constexpr int kGemsPerMultiplier = 25;

// The same key is used in two stores: in the save slot it says the kind is open in this game, in
// the settings that the profile has opened it before. The kind must be valid, since it indexes the
// key table unchecked.
std::string UnlockedKey(int kind) { return Variables::OfficeKeys[static_cast<size_t>(kind)] + "Unlocked"; }
bool ValidKind(int kind) { return kind >= 0 && kind < Variables::KIND_COUNT; }

// Reads the mode on each call instead of relying on what Start loaded, so the static StoreLevel
// can use it without an object.
const std::array<int64_t, Upgrades::kLevels>& RentTable() {
  return Data::GetInt("GameMode", 0) == kHardMode ? Variables::HadrModeOfficeExpenses()
                                                  : Variables::DefaultOfficeExpenses();
}

}  // namespace

Upgrades::Upgrades() { Instance = this; }

Upgrades::~Upgrades() {
  // An object destroyed after a newer one has taken over Instance must leave the newer pointer
  // alone.
  if (Instance == this) Instance = nullptr;
}

// ---- Stored values ---------------------------------------------------------------

void Upgrades::StoreLevel(int level) {
  // Seats and rent follow from the level, so the three keys are written together. The level must
  // already be within 0..9, as it indexes both tables.
  Data::SetInt("OfficeLevel", level);
  Data::SetInt("OfficeCapacity", Variables::OfficeCapacities[static_cast<size_t>(level)]);
  Data::SetLong("OfficeRent", RentTable()[static_cast<size_t>(level)]);
}

int Upgrades::OfficeLevel() {
  const int stored = Data::GetInt("OfficeLevel", 0);
  if (stored >= 0 && stored < kLevels) return stored;
  // A stored 14 becomes index 9 and is logged as level 10; a stored -3 becomes index 0, logged as
  // level 1. Writing the repair back means the next read finds a valid level and logs nothing.
  const int level = std::clamp(stored, 0, kLevels - 1);
  CustomDebug::LogError("The save's office level " + std::to_string(stored) + " is no level; the office is level " +
                        std::to_string(level + 1) + " now");
  StoreLevel(level);
  return level;
}

int Upgrades::OfficesUnlocked() {
  const int stored = Data::GetInt("OfficesUnlocked", 1);
  if (stored >= 1 && stored <= kMaxOffices) return stored;
  // Recounts from the kinds' own keys: a stored 0 with three kinds open becomes 3, and with none
  // open the count is still 1.
  int open = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) open += KindOpen(k) ? 1 : 0;
  open = std::max(open, 1);
  CustomDebug::LogError("The save's office count " + std::to_string(stored) + " is no count; it is " +
                        std::to_string(open) + ", the offices open");
  Data::SetInt("OfficesUnlocked", open);
  return open;
}

// The range check comes first, because UnlockedKey must not be asked for a kind outside the table.
bool Upgrades::KindOpen(int kind) { return ValidKind(kind) && Data::GetBool(UnlockedKey(kind), false); }

bool Upgrades::NewOfficesAvailable() { return Data::GetBoolSetting("NewOfficesUnlocked", false) || !levelTrackInGame; }

bool Upgrades::FactoriesAvailable() { return Data::GetBoolSetting("FactoriesUnlocked", false) || !levelTrackInGame; }

// ---- The app's steps -----------------------------------------------------------------

void Upgrades::Start() {
  OfficeExpenses = RentTable();
  // Starting again from the constants keeps a second Start from doubling prices that are already
  // doubled.
  officeUpgradeNeededMoney = kOfficeMoney;
  officeUpgradeNeededRP = kOfficeResearchPoints;
  if (Data::GetInt("GameMode", 0) == kHardMode) {
    for (int s = 0; s < kLevels; ++s) {
      officeUpgradeNeededMoney[static_cast<size_t>(s)] *= 2;
      // Multiplies before dividing, as integer 3 / 2 alone would be 1. Level index 1 goes from 10
      // to 15 points, and its money from 2,000,000 to 4,000,000.
      officeUpgradeNeededRP[static_cast<size_t>(s)] = officeUpgradeNeededRP[static_cast<size_t>(s)] * 3 / 2;
    }
  }
  _selSection = kOfficeSection;
  _delay = 0;
  // At the top level there is no next one, so index 9 + 1 is held to 9 and the preview shows the
  // current office.
  _selOfficeLevel = std::clamp(OfficeLevel() + 1, 0, kLevels - 1);
  // Called for its repair alone: a stored count out of bounds is corrected before any price is
  // looked up with it.
  OfficesUnlocked();
  _selOpenOffice = -1;
  SelectNewOffice(0);
}

void Upgrades::Open() {
  if (NewOfficesAvailable() && !Data::GetBoolSetting("NewOfficesInfo", false)) {
    // The flag is set before the hook is tried, so the page counts as shown even when no hook is
    // connected.
    Data::SetBoolSetting("NewOfficesInfo", true);
    if (hooks.showNewOfficeInfo) hooks.showNewOfficeInfo();
  }
  if (FactoriesAvailable() && !Data::GetBoolSetting("FactoryInfo", false)) {
    Data::SetBoolSetting("FactoryInfo", true);
    if (hooks.showFactoryInfo) hooks.showFactoryInfo();
  }
}

bool Upgrades::SelectSection(int id) {
  if (id < kOfficeSection || id > kShopsSection || id == _selSection || _delay > 0) return false;
  // Holds off another section change for a quarter of a second; Update counts it down.
  _delay = 0.25f;
  _selSection = id;
  return true;
}

void Upgrades::Update(float deltaSeconds) {
  // The lower bound makes the countdown end at exactly 0: with frames of 0.1 s, 0.25 runs to 0.15,
  // 0.05 and 0.
  if (_delay != 0) _delay = std::clamp(_delay - deltaSeconds, 0.0f, 10.0f);
}

// ---- Office levels -------------------------------------------------------------------

void Upgrades::SwitchUpgradeOffice(int move) { _selOfficeLevel = std::clamp(_selOfficeLevel + move, 0, kLevels - 1); }

// Compares with the prices Start has set for the mode. A level outside the table is never
// affordable.
bool Upgrades::CanAffordMoney(int level) const {
  if (level < 0 || level >= kLevels) return false;
  return Data::GetLong("Balance", 0) >= officeUpgradeNeededMoney[static_cast<size_t>(level)];
}

bool Upgrades::CanAffordResearch(int level) const {
  if (level < 0 || level >= kLevels) return false;
  return Data::GetInt("ResearchPoints", 0) >= officeUpgradeNeededRP[static_cast<size_t>(level)];
}

Upgrades::BuyResult Upgrades::UpgradeOfficeClick() {
  const int s = std::clamp(_selOfficeLevel, 0, kLevels - 1);
  // At the top level the wanted index would be 10, which the clamped preview cannot reach, so a
  // maxed office ends here too.
  if (s != OfficeLevel() + 1) return BuyResult::NotNextLevel;
  if (!CanAffordMoney(s) || !CanAffordResearch(s)) return BuyResult::NotEnough;
  // The money first: it is the payment that may be refused, and then
  // nothing else is taken.
  if (!FinanceController::RemoveMoney(officeUpgradeNeededMoney[static_cast<size_t>(s)], "N", "Office upgrade", false,
                                      false))
    return BuyResult::Refused;
  Data::AddInt("ResearchPoints", -officeUpgradeNeededRP[static_cast<size_t>(s)], 0);
  Data::SetInt("OfficeLevel", s);
  Data::SetInt("OfficeCapacity", Variables::OfficeCapacities[static_cast<size_t>(s)]);
  Data::SetLong("OfficeRent", OfficeExpenses[static_cast<size_t>(s)]);
  if (hooks.officeChanged) hooks.officeChanged(s);
  if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  // Moves the preview on to the new next level, so a further click can buy that one; at the top it
  // stays on 9.
  SwitchUpgradeOffice(1);
  // Reaching index 1 gives 50 points and index 9 gives 250.
  if (hooks.addXp) hooks.addXp(s * 25 + 25);
  if (s == 2 && hooks.secondOfficeLevelReached) hooks.secondOfficeLevelReached();
  return BuyResult::Bought;
}

// ---- Offices of new kinds ------------------------------------------------------------

Upgrades::OpenPrice Upgrades::OfficeOpenPrice(int kind) {
  // An unknown kind gets a price of zero throughout, so the caller has to check the kind itself,
  // as OpenOfficeClick does.
  if (!ValidKind(kind)) return {};
  // The number of open offices picks the base price and the kind's multiplier scales it, so
  // opening one kind moves the remaining kinds to the next entry.
  const size_t n = static_cast<size_t>(OfficesUnlocked());
  const int m = Variables::OfficeOpenMultipliers[static_cast<size_t>(kind)];
  OpenPrice p;
  p.money = Variables::OfficeOpenPrices[n] * m;
  p.researchPoints = Variables::OfficeOpenResearchPoints[n] * m;
  // The profile's first opening in a running game is free of gems, and so
  // is a kind it has opened before.
  const bool freeOfGems =
      !gemsInGame || Data::GetBoolSetting(UnlockedKey(kind), false) || !Data::GetBoolSetting("FreeOfficeUnlock", false);
  // A multiplier of 2 costs 50 gems.
  p.gems = freeOfGems ? 0 : kGemsPerMultiplier * m;
  return p;
}

void Upgrades::SelectNewOffice(int kind) {
  if (ValidKind(kind)) _selOpenOffice = kind;
}

void Upgrades::ShowNewOffice(int kind) {
  _selSection = kNewOfficesSection;
  // Drops any running pause, so the jump is not held back by a section click just before it.
  _delay = 0;
  SelectNewOffice(kind);
}

Upgrades::OpenResult Upgrades::OpenOfficeClick() {
  const int k = _selOpenOffice;
  if (!ValidKind(k)) return OpenResult::Refused;
  if (KindOpen(k)) return OpenResult::AlreadyOpen;
  if (!NewOfficesAvailable()) return OpenResult::Locked;
  // Taken before anything is stored, since the opening itself changes the office count and the
  // free-opening flag that the price depends on.
  const OpenPrice p = OfficeOpenPrice(k);
  if (Data::GetLong("Balance", 0) < p.money || Data::GetInt("ResearchPoints", 0) < p.researchPoints ||
      GemWallet::Balance() < p.gems)
    return OpenResult::NotEnough;
  // Gems go before money because they can be handed back below. Once the money is paid no refusal
  // follows, and the opening is stored.
  if (!GemWallet::Remove(p.gems)) return OpenResult::Refused;
  if (!FinanceController::RemoveMoney(p.money, Variables::OfficeKeys[static_cast<size_t>(k)], "Office unlock", false,
                                      false)) {
    // A refused payment takes nothing: the gems go back.
    GemWallet::Add(p.gems);
    return OpenResult::Refused;
  }
  Data::SetBoolSetting("FreeOfficeUnlock", true);
  Data::AddInt("ResearchPoints", -p.researchPoints, 0);
  Data::SetBool(UnlockedKey(k), true);
  // The save slot's key opens the kind in this game; this one in the settings makes it free of
  // gems in later games.
  Data::SetBoolSetting(UnlockedKey(k), true);
  Data::SetInt("OfficesUnlocked", OfficesUnlocked() + 1);
  if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  if (hooks.addXp) hooks.addXp(Variables::OfficeOpenMultipliers[static_cast<size_t>(k)] * 50);
  if (hooks.officeOpened) hooks.officeOpened(k);
  return OpenResult::Opened;
}

std::string Upgrades::InfoText() const {
  const int level = OfficeLevel();
  if (level + 1 >= kLevels)
    return LanguageController::GetCapString("office") + ": " + LanguageController::GetString("maximum");
  // One number serves twice: the current level counted from 1 and the index of the next level. At
  // index 0 the text reads "1 > 2" and the prices come from entry 1.
  const int n = level + 1;
  const std::string base =
      LanguageController::GetCapString("office") + ": " + std::to_string(n) + " > " + std::to_string(n + 1) + "  |  ";
  // The info panel is always dark, so a covered price is white whatever
  // the level's preview takes.
  auto colour = [](bool covered) -> std::string_view { return covered ? "white" : "#FF7A7A"; };
  return base +
         CustomMath::ColorString(CustomMath::MoneyShort(officeUpgradeNeededMoney[static_cast<size_t>(n)]),
                                 colour(CanAffordMoney(n))) +
         " & " +
         CustomMath::ColorString(std::to_string(officeUpgradeNeededRP[static_cast<size_t>(n)]) + "`",
                                 colour(CanAffordResearch(n)));
}
