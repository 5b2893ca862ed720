// The looks a player has to unlock before a design may use them: every
// lockable part of every kind (a processor's chip and box, a laptop's cover,
// a monitor's stand, a PC's case...), which of its looks are free from the
// start, what the others cost in gems and whether this profile has bought
// them. A bought look is a setting, so it holds for every save slot. Outside
// the designer every look is drawn as it is: products already designed keep
// their looks whatever this profile owns.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace DesignUnlocks {

// How many looks each lockable part offers (the designer's choices 0..n-1).
inline constexpr int kChipDesigns = 8;
inline constexpr int kCardDesigns = 8;
inline constexpr int kModuleDesigns = 8;
inline constexpr int kBoxDesigns = 12;
inline constexpr int kStandDesigns = 6;
inline constexpr int kCaseDesigns = 6;
inline constexpr int kCoverDesigns = 8;

enum Part {
  CpuDesign,
  CpuBox,
  GpuDesign,
  GpuBox,
  MotherboardBox,
  RamDesign,
  RamBox,
  PowerSupplyBox,
  DiskBox,
  LaptopDesign,
  LaptopBox,
  MonitorStand,
  PcStandardCase,
  PcMiniCase,
  kPartCount
};

struct PartInfo {
  int kind = 0;              // product kind
  int designValue = 0;       // the design value that picks the look
  int pcType = -1;           // for a PC case: the PC type it belongs to
  bool box = false;          // a retail box look (else the product's own)
  const char* setting = "";  // the setting's key before the look's number
  int looks = 0;             // looks offered
};
const PartInfo& Info(Part part);

// The lockable parts of kind `kind` (a PC by `pcType`), in the order of the
// unlock test.
std::vector<Part> PartsOf(int kind, int pcType);

// The setting that records a bought look: "GpuBoxUnlocked3" for box look 3.
std::string SettingKey(Part part, int value);
// Whether look `value` is free from the start.
bool UnlockedByDefault(Part part, int value);
// The price in gems of look `value`; 0 when it cannot be bought (a free
// look, a look past the list).
int Price(Part part, int value);
// The stored price list's number as gems: below 1 it is 100, otherwise the
// whole fifteens of it times 5 (so 1 to 14 cannot be bought).
int ConvertPrice(int raw);

// The free-design grant: while set every look counts as unlocked. It lives
// in memory only and ends when a product is finished.
inline bool freeDesignUnlocked = false;

// Whether the designer may use look `value` of `part`. A value outside the
// part's list is never unlocked.
bool IsUnlocked(Part part, int value);

// The unlock test of a look in the designer: answers whether every lockable
// part of kind `kind` is unlocked at the design values shown; the locked
// parts go into `locked` when given. Values out of range count as locked.
bool Check(int kind, int pcType, const std::vector<int>& designValues, std::vector<Part>* locked = nullptr);

enum class BuyResult { Bought, AlreadyUnlocked, NotForSale, NotPaid };
// Buys look `value` of `part`: `pay` is asked for the price in gems and
// answers whether it was paid; only then is the look recorded as bought.
BuyResult Buy(Part part, int value, const std::function<bool(int gems)>& pay);

}  // namespace DesignUnlocks
