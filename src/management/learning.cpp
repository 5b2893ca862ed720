// Research: staging, paying and storing technology levels.
#include "management/learning.h"

#include <algorithm>

#include "management/upgrades.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

// The newest object takes over Instance. The rows are sized once here; UpdateChars lengthens them
// only if a kind turns out to need more.
Learning::Learning() {
  Instance = this;
  technologyItems.resize(static_cast<size_t>(Variables::MaxCharsNumber()));
}

Learning::~Learning() {
  // Cleared only while it still points here, so destroying an older object after a newer one was
  // built leaves the newer one reachable.
  if (Instance == this) Instance = nullptr;
}

std::string Learning::CharLevelKey(int kind, int id) {
  // A kind out of range gives an empty key, which ResearchedLevel takes as level 0 without
  // touching the store.
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  return Variables::OfficeKeys[static_cast<size_t>(kind)] + "CharLevel" + std::to_string(id);
}

std::string Learning::MultiplierKey(int kind) {
  if (kind < 0 || kind >= Variables::KIND_COUNT) return {};
  return Variables::OfficeKeys[static_cast<size_t>(kind)] + "ResearchesMultiplier";
}

int Learning::ResearchedLevel(int kind, int id) {
  const std::string key = CharLevelKey(kind, id);
  if (key.empty()) return 0;
  // The inner max keeps the upper bound at 0 or more: std::clamp is undefined when its upper bound
  // lies below the lower one.
  return std::clamp(Data::GetInt(key, 0), 0, std::max(Data::ComponentMaxLevel(kind, id), 0));
}

int Learning::Multiplier(int kind) { return Data::GetInt(MultiplierKey(kind), 50); }

// Multipliers from 50 to 100 all cost the plain database price, so a kind at 50 can rise by 50
// points before anything gets dearer; at 130 it costs 130 %.
int Learning::PricePercent(int kind) { return std::clamp(Multiplier(kind), 100, 300); }

int Learning::ResearchPrice(int kind, int id, int level, int p) {
  // Multiplied in 64 bits before dividing, so a large price cannot overflow on the way. The result
  // is cut down: 333 points at 130 % is 432.
  return static_cast<int>(static_cast<int64_t>(Data::ComponentResearchPrice(kind, id, level)) * p / 100);
}

int64_t Learning::MoneyPrice(int kind, int id, int level, int p) {
  return Data::ComponentResearchMoney(kind, id, level) * p / 100;
}

void Learning::Start() {
  ++_startCount;
  // Written before SelectOffice, whose rows read this level from the store.
  if (Data::GetInt("PCCharLevel0", 0) == 0) Data::SetInt("PCCharLevel0", 1);
  SelectOffice(Data::GetInt("FirstComponent", 0));
}

void Learning::OpenApp() { UpdateChars(); }

bool Learning::SelectOffice(int k) {
  if (k < 0 || k >= Variables::KIND_COUNT) return false;
  // The kind already shown is not rebuilt, so its staged levels survive. Changing to another kind
  // goes through UpdateChars, which drops them unpaid.
  if (k == _selectedOffice) return true;
  // A locked kind leaves the selection, the rows and the reservations as they were.
  if (!Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", false)) {
    if (hooks.showClosedOfficePanel) hooks.showClosedOfficePanel(k);
    return false;
  }
  _selectedOffice = k;
  UpdateChars();
  // Start also comes through here, possibly before the window is open; without the appOpen test
  // the one-time notice could be used up unseen. ApplyUpgrades shares the same setting, so
  // whichever comes first shows it.
  if (Multiplier(k) > 100 && !Data::GetBoolSetting("AddResPrice", false) && appOpen) {
    Data::SetBoolSetting("AddResPrice", true);
    if (hooks.showAddResearchPriceInfo) hooks.showAddResearchPriceInfo();
  }
  return true;
}

// Reservations and rows must be reset together: the rows come back with no staged levels, and
// leftover reservations would keep points and money blocked for nothing.
void Learning::UpdateChars() {
  neededMoney = 0;
  neededResearchPoints = 0;
  if (_selectedOffice < 0) {
    _keys.clear();
    return;
  }
  _keys = Variables::ComponentKeys(_selectedOffice);
  // The vector only grows. Rows past the current key count may hold another kind's data, so loops
  // and checks go by RowCount, not by the vector's size.
  if (_keys.size() > technologyItems.size()) technologyItems.resize(_keys.size());
  for (size_t i = 0; i < _keys.size(); ++i)
    InitializeTechnology(technologyItems[i], _selectedOffice, static_cast<int>(i));
}

void Learning::InitializeTechnology(TechnologyItem& item, int kind, int id) {
  item = TechnologyItem{};
  item.officeID = kind;
  item.id = id;
  const std::string key = CharLevelKey(kind, id);
  const int maxLevel = std::max(Data::ComponentMaxLevel(kind, id), 0);
  item._level = std::max(Data::GetInt(key, 0), 0);
  // A changed database may have shortened the ladder.
  if (item._level > maxLevel) {
    // The lowered level is stored as well: a saved 7 on a ladder that now ends at 5 becomes 5 in
    // the row and in the store.
    item._level = maxLevel;
    Data::SetInt(key, maxLevel);
  }
  // The length of the ladder is checked before the text of level 1 is asked for, so a ladder with
  // only level 0 is never a toggle.
  item._isToggle =
      Data::ComponentStringValue(kind, id, 0) == "X" && maxLevel >= 1 && Data::ComponentStringValue(kind, id, 1) == "V";
  item._addPrice = PricePercent(kind);
}

int Learning::RequiredCharacteristic(int kind, int id) {
  // Ray-tracing units need ray-tracing support; a laptop camera's style and
  // resolution need the camera itself.
  if (kind == 1 && id == 9) return 8;
  if (kind == 7 && (id == 13 || id == 14)) return 12;
  return -1;
}

bool Learning::IsUnavailable(int row) const {
  if (!ValidRow(row)) return true;
  const TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  const int required = RequiredCharacteristic(item.officeID, item.id);
  if (required < 0 || required >= RowCount()) return false;
  // The stored level does not know about staging, so both are tested. A requirement staged in the
  // same batch is enough; CancelUpdates takes all rows back together, so a dependent level cannot
  // stay staged without it.
  return ResearchedLevel(item.officeID, required) == 0 && technologyItems[static_cast<size_t>(required)].upgrades == 0;
}

bool Learning::IsAtMaximum(int row) const {
  if (!ValidRow(row)) return true;
  const TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  return item._level >= Data::ComponentMaxLevel(item.officeID, item.id);
}

int Learning::NextResearchPrice(int row) const {
  if (!ValidRow(row)) return 0;
  const TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  // _level already includes staged levels: with level 2 stored and one level staged the row stands
  // at 3, and this prices level 4.
  return ResearchPrice(item.officeID, item.id, item._level + 1, PricePercent(item.officeID));
}

int64_t Learning::NextMoneyPrice(int row) const {
  if (!ValidRow(row)) return 0;
  const TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  return MoneyPrice(item.officeID, item.id, item._level + 1, PricePercent(item.officeID));
}

bool Learning::CanAffordResearch(int row) const {
  // Staging leaves the stored points alone, so the reservations are subtracted here. An invalid
  // row is priced at 0 and may pass, which is why Upgrade tests the row first.
  return static_cast<int64_t>(Data::GetInt("ResearchPoints", 0)) - neededResearchPoints >= NextResearchPrice(row);
}

bool Learning::CanAffordMoney(int row) const {
  return Data::GetLong("Balance", 0) - neededMoney >= NextMoneyPrice(row);
}

bool Learning::Upgrade(int row, float animLength) {
  if (!ValidRow(row) || IsUnavailable(row) || IsAtMaximum(row)) return false;
  if (!CanAffordResearch(row) || !CanAffordMoney(row)) return false;
  TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  // Both prices are taken before _level rises; afterwards the same calls would price the level
  // after the one being staged.
  const int rp = NextResearchPrice(row);
  const int64_t money = NextMoneyPrice(row);
  item.upgrades += 1;
  UpgradeTechnology(rp, money);
  item._level += 1;
  item.flash = animLength;
  return true;
}

void Learning::UpgradeTechnology(int researchPoints, int64_t money) {
  neededResearchPoints += researchPoints;
  neededMoney += money;
}

int Learning::StagedLevels() const {
  int n = 0;
  for (int i = 0; i < RowCount(); ++i) n += technologyItems[static_cast<size_t>(i)].upgrades;
  return n;
}

bool Learning::ApplyUpgrades() {
  const int n = StagedLevels();
  if (n == 0 || _selectedOffice < 0) return false;
  // The points are checked again: they may have been spent elsewhere since staging.
  if (Data::GetInt("ResearchPoints", 0) < neededResearchPoints) return false;
  const std::string& kindKey = Variables::OfficeKeys[static_cast<size_t>(_selectedOffice)];
  // Taking the money is the last step that can refuse. Everything that changes levels, experience
  // or points comes after it, so a refusal leaves the batch staged. A batch that costs no money
  // skips the charge.
  if (neededMoney > 0 && !FinanceController::RemoveMoney(neededMoney, kindKey, "Researches", false, false))
    return false;

  for (int i = 0; i < RowCount(); ++i) {
    TechnologyItem& item = technologyItems[static_cast<size_t>(i)];
    if (item.upgrades <= 0) continue;
    // Needs the staged count before it is cleared below: three levels on a row give 15.
    if (hooks.addXp) hooks.addXp(5 * item.upgrades);
    Data::SetInt(CharLevelKey(item.officeID, item.id), item._level);
    // This row also keeps a separate record of the highest level reached, which the max never lets
    // fall.
    if (item.officeID == 3 && item.id == 0)
      Data::SetInt("MaxResearchedRamType", std::max(Data::GetInt("MaxResearchedRamType", 0), item._level));
    item.upgrades = 0;
  }

  const int offices = Upgrades::OfficesUnlocked();
  // With a single office there is nothing to balance, and the multiplier stays as it is.
  if (offices >= 2) {
    if (Data::GetInt("GameMode", 0) == 2) {
      for (int k = 0; k < Variables::KIND_COUNT; ++k) {
        if (k == _selectedOffice || !Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", false))
          continue;
        // With three offices and 3 levels bought, each other unlocked kind loses 15 points and the
        // chosen one gains 2 * 3 * 2 = 12. So 60 falls to the floor of 50, while 95 rises to 107
        // and the next levels cost 107 %.
        Data::SetInt(MultiplierKey(k), std::clamp(Multiplier(k) - 5 * n, 50, 300));
      }
      const int m = std::clamp(Multiplier(_selectedOffice) + 2 * n * (offices - 1), 50, 300);
      Data::SetInt(MultiplierKey(_selectedOffice), m);
      if (m > 100 && !Data::GetBoolSetting("AddResPrice", false)) {
        Data::SetBoolSetting("AddResPrice", true);
        if (hooks.showAddResearchPriceInfo) hooks.showAddResearchPriceInfo();
      }
    } else {
      Data::SetInt(MultiplierKey(_selectedOffice), 50);
    }
  }

  // Takes the sum reserved while staging, so the multiplier changed just above affects later
  // research and not this batch.
  Data::AddInt("ResearchPoints", -neededResearchPoints, 0);
  std::vector<int32_t> spent = Data::GetIntArray("MonthlyRPSpent", std::vector<int32_t>(10, 0));
  // A shorter stored list is padded with zeros, keeping its entries, before the kind's slot is
  // indexed.
  if (spent.size() < 10) spent.resize(10, 0);
  spent[static_cast<size_t>(_selectedOffice)] += neededResearchPoints;
  Data::SetIntArray("MonthlyRPSpent", spent);

  neededResearchPoints = 0;
  neededMoney = 0;
  // Levels in the rows already equal the stored ones, so only the shown percent needs refreshing.
  for (int i = 0; i < RowCount(); ++i)
    technologyItems[static_cast<size_t>(i)]._addPrice = PricePercent(_selectedOffice);
  if (hooks.researchPointsChanged) hooks.researchPointsChanged();
  return true;
}

void Learning::CancelUpdates() {
  if (StagedLevels() == 0) return;
  for (int i = 0; i < RowCount(); ++i) {
    TechnologyItem& item = technologyItems[static_cast<size_t>(i)];
    if (item.upgrades <= 0) continue;
    // Nothing was paid while staging, so lowering the levels and clearing the reservations undoes
    // it completely.
    item._level -= item.upgrades;
    item.upgrades = 0;
  }
  neededResearchPoints = 0;
  neededMoney = 0;
}

void Learning::PointerDown(int row) {
  if (!ValidRow(row)) return;
  TechnologyItem& item = technologyItems[static_cast<size_t>(row)];
  item._clickDelay = 0.5f;
  item._nextDelay = 0.5f;
  item._isClicked = true;
  // Cleared at the press and left alone by PointerUp, so that an OnClick after the release can
  // still tell whether the hold staged anything.
  item._upgradedDuringClick = false;
}

void Learning::PointerUp(int row) {
  if (!ValidRow(row)) return;
  technologyItems[static_cast<size_t>(row)]._isClicked = false;
}

void Learning::OnClick(int row) {
  if (!ValidRow(row)) return;
  if (!technologyItems[static_cast<size_t>(row)]._upgradedDuringClick) Upgrade(row, 0.3f);
}

void Learning::Update(float deltaSeconds) {
  for (int i = 0; i < RowCount(); ++i) {
    TechnologyItem& item = technologyItems[static_cast<size_t>(i)];
    if (!item._isClicked) continue;
    // The upper limit keeps a negative frame time from pushing the delay beyond 5 seconds.
    item._clickDelay = std::min(item._clickDelay - deltaSeconds, 5.0f);
    // A hair of tolerance, so that frame times adding up to the interval in
    // float arithmetic still repeat on that frame.
    if (item._clickDelay > 1e-4f) continue;
    // Each repeat comes sooner: 0.5, 0.4, 0.3, 0.2, then every 0.1 s.
    const float interval = std::clamp(item._nextDelay - 0.1f, 0.1f, 0.5f);
    // Held from time 0, a row repeats at about 0.5, 0.9, 1.2, 1.4 and 1.5 s. The delay is set anew
    // rather than added to, so a long frame causes one repeat, not a burst.
    item._clickDelay = interval;
    item._nextDelay = interval;
    Upgrade(i, std::min(interval, 0.3f));
    // Set even when Upgrade refuses, so releasing a row that has hit its limit does not try once
    // more as a click.
    item._upgradedDuringClick = true;
  }
}

int Learning::CountAffordableUpgrades() const {
  const int64_t rp = Data::GetInt("ResearchPoints", 0);
  const int64_t balance = Data::GetLong("Balance", 0);
  int count = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    if (!Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", false)) continue;
    const int p = PricePercent(k);
    const int chars = static_cast<int>(Variables::ComponentKeys(k).size());
    for (int i = 0; i < chars; ++i) {
      const int level = ResearchedLevel(k, i);
      if (level >= Data::ComponentMaxLevel(k, i)) continue;
      // Each level is measured against the whole purse and stored levels, ignoring reservations. A
      // count of 3 therefore does not mean that all three can be bought together.
      if (rp >= ResearchPrice(k, i, level + 1, p) && balance >= MoneyPrice(k, i, level + 1, p)) ++count;
    }
  }
  return count;
}

std::string Learning::DescriptionKey(int kind, int id) {
  const auto& keys = Variables::ComponentKeys(kind);
  if (id < 0 || id >= static_cast<int>(keys.size())) return {};
  const std::string& key = keys[static_cast<size_t>(id)];
  const std::string specific = Variables::OfficeKeys[static_cast<size_t>(kind)] + "." + key + ".description";
  // A text written for this kind wins over the one shared by every kind with the same
  // characteristic key.
  if (LanguageController::HasKey(specific)) return specific;
  const std::string general = key + ".description";
  if (LanguageController::HasKey(general)) return general;
  return {};
}
