// The lockable looks: their free looks, their prices and the unlock test.
#include "designer/design_unlocks.h"

#include <array>

#include "state/data.h"

namespace DesignUnlocks {

namespace {

// Per part: its description, how many of its first looks are free, and the
// price list of every look (the stored numbers, before conversion to gems).
struct Table {
  PartInfo info;
  // Looks 0 to free - 1 need no purchase. Check reads a missing design value as look 0, so that
  // look has to stay among the free ones.
  int free = 0;
  std::vector<int> rawPrices;
};

// Rows are indexed by Part, so their order must follow the enum exactly; a row out of place would
// give a part another part's prices and setting key.
const std::array<Table, kPartCount>& Tables() {
  // Boxes: ten free prints (every kind's first look among them), the last
  // two for gems.
  const std::vector<int> box = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 105, 150};
  static const std::array<Table, kPartCount> t = {{
      {{0, 0, -1, false, "CpuDesignUnlocked", kChipDesigns}, 5, {0, 0, 0, 0, 0, 90, 120, 150}},
      {{0, 2, -1, true, "CpuBoxUnlocked", kBoxDesigns}, 10, box},
      {{1, 0, -1, false, "GpuDesignUnlocked", kCardDesigns}, 5, {0, 0, 0, 0, 0, 105, 135, 180}},
      {{1, 5, -1, true, "GpuBoxUnlocked", kBoxDesigns}, 10, box},
      {{2, 0, -1, true, "MotherboardBoxUnlocked", kBoxDesigns}, 10, box},
      {{3, 0, -1, false, "RAMDesignUnlocked", kModuleDesigns}, 6, {0, 0, 0, 0, 0, 0, 120, 150}},
      {{3, 4, -1, true, "RAMBoxUnlocked", kBoxDesigns}, 10, box},
      {{4, 0, -1, true, "PowerSupplyBoxUnlocked", kBoxDesigns}, 10, box},
      {{5, 0, -1, true, "DiskBoxUnlocked", kBoxDesigns}, 10, box},
      {{7, 0, -1, false, "LaptopDesignUnlocked", kCoverDesigns}, 6, {0, 0, 0, 0, 0, 0, 120, 165}},
      {{7, 4, -1, true, "LaptopBoxUnlocked", kBoxDesigns}, 10, box},
      // The monitor's prices are gems as they stand.
      {{8, 0, -1, false, "MonitorDesignUnlocked", kStandDesigns}, 4, {0, 0, 0, 0, 30, 45}},
      {{9, 0, 0, false, "PCStandardCorpusUnlocked", kCaseDesigns}, 4, {0, 0, 0, 0, 120, 165}},
      {{9, 0, 1, false, "PCMiniCorpusUnlocked", kCaseDesigns}, 4, {0, 0, 0, 0, 120, 165}},
  }};
  return t;
}

// The part is tested before Tables() is indexed with it, so a bad part never reaches the array.
bool InRange(Part part, int value) {
  return part >= 0 && part < kPartCount && value >= 0 && value < Tables()[part].info.looks;
}

}  // namespace

// A part outside the enum answers row 0 instead of reading past the table.
const PartInfo& Info(Part part) { return Tables()[part >= 0 && part < kPartCount ? part : 0].info; }

// A row with pcType -1 matches whatever PC type is passed; only the two case rows compare it. Kind
// 9 with type 0 gives PcStandardCase, while type 2 gives an empty list, which Check passes as
// unlocked.
std::vector<Part> PartsOf(int kind, int pcType) {
  std::vector<Part> parts;
  for (int p = 0; p < kPartCount; ++p) {
    const PartInfo& i = Tables()[p].info;
    if (i.kind == kind && (i.pcType < 0 || i.pcType == pcType)) parts.push_back(static_cast<Part>(p));
  }
  return parts;
}

std::string SettingKey(Part part, int value) { return std::string(Info(part).setting) + std::to_string(value); }

bool UnlockedByDefault(Part part, int value) { return InRange(part, value) && value < Tables()[part].free; }

// The integer division drops the remainder before the multiplication: 105 gives 7 * 5 = 35 gems
// and 110 gives 35 too.
int ConvertPrice(int raw) { return raw < 1 ? 100 : (raw / 15) * 5; }

int Price(Part part, int value) {
  if (!InRange(part, value) || UnlockedByDefault(part, value)) return 0;
  const Table& t = Tables()[part];
  const int raw = static_cast<size_t>(value) < t.rawPrices.size() ? t.rawPrices[static_cast<size_t>(value)] : 0;
  return part == MonitorStand ? raw : ConvertPrice(raw);
}

bool IsUnlocked(Part part, int value) {
  // Tested before the grant, so freeDesignUnlocked cannot open a look that does not exist.
  if (!InRange(part, value)) return false;
  return UnlockedByDefault(part, value) || freeDesignUnlocked || Data::GetBoolSetting(SettingKey(part, value));
}

bool Check(int kind, int pcType, const std::vector<int>& designValues, std::vector<Part>* locked) {
  if (locked) locked->clear();
  bool all = true;
  for (Part p : PartsOf(kind, pcType)) {
    const size_t i = static_cast<size_t>(Info(p).designValue);
    const int value = i < designValues.size() ? designValues[i] : 0;
    // The loop goes on after a locked part so that the caller gets the full list, not just the
    // first one.
    if (IsUnlocked(p, value)) continue;
    all = false;
    if (locked) locked->push_back(p);
  }
  return all;
}

BuyResult Buy(Part part, int value, const std::function<bool(int gems)>& pay) {
  if (!InRange(part, value)) return BuyResult::NotForSale;
  // The free-design grant is left out here on purpose of the test: a look usable only through the
  // grant is not owned and can still be bought.
  if (UnlockedByDefault(part, value) || Data::GetBoolSetting(SettingKey(part, value)))
    return BuyResult::AlreadyUnlocked;
  const int price = Price(part, value);
  if (price <= 0) return BuyResult::NotForSale;
  // Payment comes after all the refusals, so gems are asked for only when the look can be
  // recorded. An empty pay function counts as not paid.
  if (!pay || !pay(price)) return BuyResult::NotPaid;
  Data::SetBoolSetting(SettingKey(part, value), true);
  return BuyResult::Bought;
}

}  // namespace DesignUnlocks
