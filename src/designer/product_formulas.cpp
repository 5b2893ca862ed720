// The product formulas (cost, heat and technology rate).
#include "designer/product_formulas.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "designer/creation_tables.h"
#include "platform/numbers.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

using Levels = std::vector<int32_t>;

// Computes cost, heat and technology rate from characteristic levels. For a single component,
// GetParametrs sums database figures under rules that depend on its kind, then applies the factory
// multiplier and the powers to the totals. For a laptop or PC, the chassis is summed first and
// starts a DeviceSum; the slots are then walked in order, and AddOwnPart or AddRivalPart adds each
// fitted part under a shared SlotContext. Slot order matters, because the motherboard slot lowers
// the memory count that later slots use. BoundDeviceCounts and StoredDeviceCounts apply board
// limits to the counts separately.
constexpr int CPU = 0, GPU = 1, MOTHERBOARD = 2, RAM = 3, DISK = 5, OS = 6, LAPTOP = 7, PC = 9;

// Sums run in 64 bits and are narrowed once, so that an extreme database can
// saturate a figure but never overflow (undefined in C++).
int32_t Narrow(int64_t v) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// (int)(factor * n) with the product formed in single precision.
int64_t Scaled(float factor, int64_t n) { return Num::FloatToInt(factor * static_cast<float>(n)); }

// A level missing from a short list reads as 0, so callers need not check the list's length.
int32_t LevelAt(const Levels& values, size_t i) { return i < values.size() ? values[i] : 0; }

// The database figures of characteristic `i` of `kind` at the product's level.
struct CharView {
  int kind;
  // Held by reference, so the view must not outlive the vector it was made from.
  const Levels& levels;
  int32_t level(size_t i) const { return LevelAt(levels, i); }
  // The figures come back as 64-bit numbers so that products such as price times count are formed
  // without 32-bit overflow.
  int64_t value(int i) const { return Data::ComponentValue(kind, i, level(i)); }
  int64_t price(int i) const { return Data::ComponentPrice(kind, i, level(i)); }
  int64_t heat(int i) const { return Data::ComponentHeatRelease(kind, i, level(i)); }
  int64_t rate(int i) const { return Data::ComponentTechnologyRate(kind, i, level(i)); }
};

// cost = P x factory multiplier, heat = H ^ 0.95, rate = T ^ 1.1.
int32_t FactoryCost(int64_t p, float factoryMultiplier) {
  // Narrowed before the multiplication and truncated after it: 1001 at a multiplier of 1.5 gives
  // 1501.
  return Num::FloatToInt(static_cast<float>(Narrow(p)) * factoryMultiplier);
}
// The power is not additive, so it belongs on the finished sum, not on each term. A sum of 1000
// gives a rate of 1995; HeatOf turns the same sum into 707.
int32_t RateOf(int64_t t) { return Num::FloatToInt(Num::Pow(static_cast<float>(Narrow(t)), 1.1f)); }
int32_t HeatOf(int64_t h) { return Num::FloatToInt(Num::Pow(static_cast<float>(Narrow(h)), 0.95f)); }

// The share of its rate a part loses under a heat cap: ((100 - cap) / 100) ^ e.
float CapFactor(int maxHeatRelease, float exponent) {
  // A cap of 80 with exponent 1.5 gives 0.2 ^ 1.5, about 0.089, so the part loses some 9 percent
  // of its rate. A cap of 100 gives 0.
  return Num::Pow(static_cast<float>(100 - maxHeatRelease) / 100.0f, exponent);
}

// Graphics-card core weight: the core clock against the database's range.
// A database whose lowest or highest clock is 0 gives the neutral weight 1.
float GpuCoreWeight(const CharView& c) {
  const float v = static_cast<float>(c.value(4));
  const float vmax = static_cast<float>(Data::ComponentValue(GPU, 4, Data::ComponentMaxLevel(GPU, 4)));
  const float vbase = static_cast<float>(Data::ComponentValue(GPU, 4, 0));
  float w = 1.0f;
  // The highest clock cancels out apart from rounding, leaving the clock relative to the lowest
  // one: 1500 against 1000 gives 1.5 ^ 0.75, about 1.355. The test keeps both divisors from being
  // zero.
  if (vmax != 0.0f && vbase != 0.0f) w = Num::Pow((v / vmax) * (vmax / vbase), 0.75f);
  CustomDebug::Log("Core multiplier: " + ProductFormulas::FloatText(w));
  return w;
}

constexpr auto Key = &Variables::ProductKey;

// What every slot of a device adds; shared by laptops and PCs.
struct DeviceSum {
  // Running totals stay in 64 bits until the device is finished, and only then pass through
  // Narrow.
  int64_t cost = 0;
  int64_t heat = 0;
  int64_t rate = 0;
};

// The rate of one memory module, lowered to `maxRamClockLevel` when the parts
// keep it below the module's own clock level.
int64_t MemoryRate(int64_t storedRate, Levels levels, int maxRamClockLevel) {
  // `levels` is a copy, so lowering the clock here does not change the levels the caller reports
  // for the part. A negative limit means there is none.
  if (maxRamClockLevel >= 0 && levels.size() > 2 && maxRamClockLevel < levels[2]) {
    levels[2] = maxRamClockLevel;
    return ProductFormulas::GetComponentTechRate(RAM, levels);
  }
  return storedRate;
}

// Filled once per device, except for `multiplier`, which is set for each fitted slot, and
// `ramNumber`, which drops at the motherboard slot.
struct SlotContext {
  bool isPc = false;
  int manufacturer = -1;
  float multiplier = 1.0f;
  int ramNumber = 1;
  int gpuNumber = 1;
  int maxRamClockLevel = -1;
  int maxCpu = 100;
  int maxGpu = 100;
  // The rate shares lost to the processor and graphics caps, worked out once per device and
  // applied only when the cap is 99 or less.
  float fc = 0.0f;
  float fg = 0.0f;
  // Makes several of the player's own cards cost less than their count suggests: two cards weigh
  // about 1.68. Heat and rate still use the full count.
  float g = 1.0f;               // PC: gpuNumber ^ 0.75
  bool waterCooledGpu = false;  // PC: the chassis cools the card with water
};

// Adds the player's own product `n` of `kind` in one slot; answers its levels.
Levels AddOwnPart(DeviceSum& sum, int kind, int n, const SlotContext& s) {
  const std::string& K = Variables::OfficeKeys[kind];
  const bool playersDevice = s.manufacturer < 0;
  const int64_t productionCost = Data::GetInt(Key(K, "ProductionCost", n));
  const int64_t price = Data::GetInt(Key(K, "Price", n));
  const int64_t heatRelease = Data::GetInt(Key(K, "HeatRelease", n));
  const int64_t R = Data::GetInt(Key(K, "TechnologyRate", n));
  Levels levels = Data::GetIntArray(Key(K, "Values", n));
  // The player's device takes the part at production cost; a rival's device pays the selling price
  // times the contract multiplier.
  const int64_t unitCost = playersDevice ? productionCost : Scaled(s.multiplier, price);

  switch (kind) {
    case CPU:
      sum.cost += unitCost;
      // Multiplying before dividing keeps the integer result accurate: 65 at a cap of 90 gives 58,
      // while 90 / 100 on its own would be 0.
      sum.heat += heatRelease * s.maxCpu / 100;
      sum.rate += R;
      // With a cap of 80 and a rate of 1000, 89 is taken off.
      if (s.maxCpu <= 99) sum.rate -= Scaled(s.fc, R);
      break;
    case GPU: {
      const int64_t costNoCooling = Data::GetInt(Key(K, "ProductionCostNoCooling", n));
      const int64_t priceNoCooling = Data::GetInt(Key(K, "PriceNoCooling", n));
      if (!s.isPc) {
        // A laptop takes the card without its cooler, whoever builds it.
        sum.cost += playersDevice ? costNoCooling : Scaled(s.multiplier, priceNoCooling);
        sum.heat += heatRelease * s.maxGpu / 100;
        sum.rate += R;
        if (s.maxGpu <= 99) sum.rate -= Scaled(s.fg, R);
      } else {
        if (playersDevice) {
          // Water cooling in the chassis replaces the card's cooler, so the figure without cooling
          // is used. Two cards at 300 cost 504, not 600.
          sum.cost += Scaled(s.g, s.waterCooledGpu ? costNoCooling : productionCost);
        } else if (s.waterCooledGpu) {
          // The grouping of the factors differs from the branch below. Single-precision products
          // depend on their order, so regrouping either one can shift the truncated cost by one.
          sum.cost += Num::FloatToInt(s.g * (s.multiplier * static_cast<float>(priceNoCooling)));
        } else {
          sum.cost += Num::FloatToInt((s.g * static_cast<float>(price)) * s.multiplier);
        }
        sum.heat += (static_cast<int64_t>(s.maxGpu) * s.gpuNumber) * heatRelease / 100;
        sum.rate += s.gpuNumber * R;
        // The loss is truncated per card and then multiplied. At a cap of 80 and a rate of 1020,
        // one card loses 77 and two lose 154, where truncating once for both would give 155.
        if (s.maxGpu <= 99) sum.rate -= s.gpuNumber * Scaled(s.fg, R);
      }
      break;
    }
    case RAM:
      // For a rival's device the multiplier is applied to the price of all modules together, so
      // truncation happens once.
      sum.cost += playersDevice ? productionCost * s.ramNumber : Scaled(s.multiplier, price * s.ramNumber);
      sum.heat += heatRelease * s.ramNumber;
      sum.rate += MemoryRate(R, levels, s.maxRamClockLevel) * s.ramNumber;
      break;
    case OS:
      sum.rate += R;
      // The player's own device pays nothing for the player's own system. A rival's device pays
      // its price unless the licence type is 1. A system adds no heat in either case.
      if (s.manufacturer >= 0 && Data::GetInt("OSLicenseType" + std::to_string(n)) != 1)
        sum.cost += Scaled(s.multiplier, price);
      break;
    default:
      sum.cost += unitCost;
      if (CreationTables::HAS_HEAT_RELEASE[kind]) sum.heat += heatRelease;
      sum.rate += R;
      break;
  }
  return levels;
}

// Adds rival `company`'s product `id` of `kind` from the market catalogue.
Levels AddRivalPart(DeviceSum& sum, int kind, int company, int id, const SlotContext& s) {
  // A rival's part is charged at its catalogue price times the contract multiplier whoever builds
  // the device, so the manufacturer is not consulted here.
  const NewsComponent& c = Data::GetNewComponent(kind, company, id);
  Levels levels = c.Values();
  const int64_t tr = c.technology_rate;
  const int64_t hr = c.heat_release;
  switch (kind) {
    case CPU:
      sum.cost += Scaled(s.multiplier, c.price);
      sum.heat += s.maxCpu * hr / 100;
      sum.rate += tr;
      if (s.maxCpu <= 99) {
        // Both branches give the same figure: the rate times CapFactor with exponent 1.5,
        // truncated.
        sum.rate -=
            s.isPc ? ProductFormulas::GetLockedProductTechnologyRateDecrease(CPU, levels, s.maxCpu, c.technology_rate)
                   : Scaled(s.fc, tr);
      }
      break;
    case GPU: {
      // The card's price without its cooler; a record without one pays the full price.
      const std::vector<int32_t> add = c.add_values();
      const int64_t noCooler = add.empty() ? c.price : add[0];
      if (!s.isPc) {
        sum.cost += Scaled(s.multiplier, noCooler);
        sum.heat += s.maxGpu * hr / 100;
        sum.rate += tr;
        if (s.maxGpu <= 99) sum.rate -= Scaled(s.fg, tr);
      } else {
        // Unlike the player's own cards, these are charged by their full count, and without the
        // cooler whether or not the chassis cools with water.
        sum.cost += Num::FloatToInt((s.multiplier * static_cast<float>(noCooler)) * static_cast<float>(s.gpuNumber));
        sum.heat += (static_cast<int64_t>(s.maxGpu) * s.gpuNumber) * hr / 100;
        sum.rate += s.gpuNumber * tr;
        if (s.maxGpu <= 99)
          sum.rate -= static_cast<int64_t>(s.gpuNumber) *
                      ProductFormulas::GetLockedProductTechnologyRateDecrease(GPU, levels, s.maxGpu, c.technology_rate);
      }
      break;
    }
    case RAM:
      sum.cost += Scaled(s.multiplier, static_cast<int64_t>(s.ramNumber) * c.price);
      sum.heat += s.ramNumber * hr;
      sum.rate += s.ramNumber * MemoryRate(tr, levels, s.maxRamClockLevel);
      break;
    case OS:
      sum.cost += Scaled(s.multiplier, c.price);
      sum.rate += tr;
      break;
    default:
      if (CreationTables::HAS_HEAT_RELEASE[kind]) sum.heat += hr;
      sum.cost += Scaled(s.multiplier, c.price);
      sum.rate += tr;
      break;
  }
  return levels;
}

// Lets callers pass short or empty lists: a missing company means the player, a missing multiplier
// 1, and a missing selection mark not selected.
template <typename T>
T At(const std::vector<T>& v, size_t i, T fallback) {
  return i < v.size() ? v[i] : fallback;
}

// Memory modules the chosen motherboard takes (its "memory_slots" level
// indexes the table; a level past the table reads its last entry).
template <size_t N>
int RamLimit(const std::array<int, N>& table, const std::optional<Levels>& motherboard) {
  // Without a board the level is 0, so the table's first entry is the limit.
  const int level = motherboard ? LevelAt(*motherboard, 1) : 0;
  return table[std::clamp(level, 0, static_cast<int>(N) - 1)];
}

}  // namespace

std::string ProductFormulas::FloatText(float value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  // Built from the two ends because std::to_chars writes no terminating zero.
  return std::string(buf, end);
}

// Sums price, heat and rate over the characteristics, some of them weighted by or multiplied with
// another characteristic's value. The heat of processors and graphics cards is then scaled by tech
// process, and the powers come last.
ProductParametrs ProductFormulas::GetParametrs(const std::vector<int32_t>& values, int officeID,
                                               float factoryMultiplier) {
  const CharView c{officeID, values};
  float w = 1.0f;
  // The weight comes from the value of characteristic 0: a value of 8 gives 8 ^ 0.9, about 6.5,
  // which multiplies characteristics 1 and 2.
  if (officeID == CPU && !values.empty()) w = Num::Pow(static_cast<float>(c.value(0)), 0.9f);
  if (officeID == GPU && !values.empty()) w = GpuCoreWeight(c);

  int64_t P = 0, H = 0, T = 0;
  const int n = static_cast<int>(values.size());
  for (int i = 0; i < n; ++i) {
    // The level of characteristic 0 decides which of a disk's characteristics do not count.
    if (officeID == DISK && CreationTables::DiskCharSkipped(c.level(0), i)) continue;
    const bool weighted = (officeID == CPU && (i == 1 || i == 2)) ||
                          (officeID == GPU && (i == 5 || i == 6 || i == 7 || i == 9 || i == 10));
    if (weighted) {
      // Each product is truncated before it is added, so weighting the finished sum instead would
      // give slightly different totals.
      P += Scaled(w, c.price(i));
      H += Scaled(w, c.heat(i));
      T += Scaled(w, c.rate(i));
    } else if (officeID == CPU && i == 7) {
      // Price and rate count once per unit of characteristic 5's value, but the heat is added only
      // once.
      P += c.price(7) * c.value(5);
      H += c.heat(7);
      T += c.rate(7) * c.value(5);
    } else if (officeID == GPU && i == 15) {
      P += c.price(15) * c.value(14);
      T += c.rate(15) * c.value(14);
    } else if (officeID == MOTHERBOARD && (i == 2 || i == 5 || i == 7 || i == 9 || i == 15)) {
      // These characteristics are priced per piece, and the number of pieces is the value of
      // another characteristic. Only price and rate are added for them, no heat.
      const int64_t count = i == 7    ? c.value(6)
                            : i == 9  ? c.value(8)
                            : i == 15 ? c.value(13) + c.value(14)
                                      : c.value(1);
      P += c.price(i) * count;
      T += c.rate(i) * count;
    } else if (officeID == MOTHERBOARD && i == 12) {
      // Values of 3 for characteristic 11 and 2 for characteristic 10 give 3 / 1.5 + 2 = 4, so
      // characteristic 12 counts four times.
      const float f = static_cast<float>(c.value(11)) / 1.5f + static_cast<float>(c.value(10));
      P += Scaled(f, c.price(12));
      T += Scaled(f, c.rate(12));
    } else if (officeID == RAM && i == 1 && c.level(3) >= 1) {
      // A level of 1 or more in characteristic 3 adds 15 percent, truncated: a price of 101
      // becomes 116.
      P += Num::FloatToInt(static_cast<float>(c.price(1)) * 1.15f);
      T += Num::FloatToInt(static_cast<float>(c.rate(1)) * 1.15f);
    } else {
      P += c.price(i);
      H += c.heat(i);
      T += c.rate(i);
    }
  }

  // Smaller tech processes give off less heat, relative to the oldest process.
  const int techChar = officeID == CPU ? 3 : officeID == GPU ? 16 : -1;
  if (techChar >= 0 && !values.empty()) {
    const int64_t base = Data::ComponentValue(officeID, techChar, 0);
    // Multiplies before dividing to keep precision: heat 400 with value 5 against a base of 10
    // gives 200. The product saturates at the 32-bit limit before the division, and a base of 0
    // gives no heat.
    H = base == 0 ? 0 : Narrow(Narrow(H) * c.value(techChar)) / base;
  }

  return {FactoryCost(P, factoryMultiplier), HeatOf(H), RateOf(T)};
}

int32_t ProductFormulas::GetComponentTechRate(int officeId, const std::vector<int32_t>& values) {
  // None of GetParametrs' weights or counts apply here, so the two can give different rates for
  // the same levels.
  int64_t T = 0;
  for (size_t i = 0; i < values.size(); ++i)
    T += Data::ComponentTechnologyRate(officeId, static_cast<int>(i), values[i]);
  return RateOf(T);
}

int32_t ProductFormulas::GetLockedProductTechnologyRateDecrease(int officeId, const std::vector<int32_t>&,
                                                                int maxHeatRelease, int technologyRate) {
  if (maxHeatRelease == 100 || (officeId != CPU && officeId != GPU)) return 0;
  // `technologyRate` is the finished rate, with its power already applied. The higher exponent
  // makes a graphics card lose less at the same cap: at 80 and a rate of 1000 it loses 76, a
  // processor 89.
  const float f = CapFactor(maxHeatRelease, officeId == CPU ? 1.5f : 1.6f);
  return Num::FloatToInt(f * static_cast<float>(technologyRate));
}

AssembledParametrs ProductFormulas::GetLaptopParametrs(
    int laptopManufacturer, const std::vector<int32_t>& values, const std::vector<int32_t>& componentCompanies,
    const std::vector<int32_t>& componentIds, int ramNumber, int disksNumber, float factoryMultiplier, bool inCreation,
    const std::vector<float>& contractMultipliers, int maxRamClockLevel, int maxCpuHeatRelease, int maxGpuHeatRelease,
    const std::vector<bool>& componentsSelected) {
  const CharView chassis{LAPTOP, values};
  int64_t P = 0, H = 0, T = 0;
  for (int i = 0; i < static_cast<int>(values.size()); ++i) {
    P += chassis.price(i);
    H += chassis.heat(i);
    T += chassis.rate(i);
  }
  AssembledParametrs r;
  r.chassisTechnologyRate = RateOf(T);
  // The factory multiplier touches only the chassis. Its heat goes in as the plain sum, without
  // the power that HeatOf applies to single components.
  DeviceSum sum{FactoryCost(P, factoryMultiplier), Narrow(H), r.chassisTechnologyRate};

  SlotContext s;
  s.manufacturer = laptopManufacturer;
  s.ramNumber = ramNumber;
  s.maxRamClockLevel = maxRamClockLevel;
  s.maxCpu = maxCpuHeatRelease;
  s.maxGpu = maxGpuHeatRelease;
  s.fc = CapFactor(maxCpuHeatRelease, 1.5f);
  s.fg = CapFactor(maxGpuHeatRelease, 1.6f);

  const size_t slots = CreationTables::LAPTOP_COMPONENT_KEYS.size();
  r.partLevels.assign(slots, std::nullopt);
  for (size_t i = 0; i < slots; ++i) {
    // While the device is being designed, an unselected slot adds nothing and keeps an empty entry
    // in partLevels.
    const bool skip =
        (inCreation && !At(componentsSelected, i, false)) || !CreationTables::SlotFitted(true, i, 0, disksNumber);
    if (!skip) {
      const int kind = CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[i];
      const int company = At(componentCompanies, i, -1);
      const int id = At(componentIds, i, 0);
      s.multiplier = At(contractMultipliers, i, 1.0f);
      r.partLevels[i] = company < 0 ? AddOwnPart(sum, kind, id, s) : AddRivalPart(sum, kind, company, id, s);
    }
    // Runs even when the slot was skipped; the limit is then the table's first entry. std::min can
    // only lower the requested count, and slots visited earlier have already used the unreduced
    // one.
    if (static_cast<int>(i) == CreationTables::LAPTOP_MOTHERBOARD_SLOT)
      s.ramNumber = std::min(s.ramNumber, RamLimit(CreationTables::LaptopRamNumberValues, r.partLevels[i]));
  }
  auto& mb = r.partLevels[CreationTables::LAPTOP_MOTHERBOARD_SLOT];
  // A skipped motherboard gets all-zero levels so that its entry can be read without a check;
  // other skipped slots stay empty.
  if (!mb) mb = Levels(Variables::ComponentKeys(MOTHERBOARD).size(), 0);

  r.cost = Narrow(sum.cost);
  r.heat = Narrow(sum.heat);
  r.technologyRate = Narrow(sum.rate);
  return r;
}

AssembledParametrs ProductFormulas::GetPcParametrs(int pcType, int pcManufacturer, const std::vector<int32_t>& values,
                                                   const std::vector<int32_t>& componentCompanies,
                                                   const std::vector<int32_t>& componentIds, int gpuNumber,
                                                   int ramNumber, int disksNumber, float factoryMultiplier,
                                                   bool inCreation, const std::vector<float>& contractMultipliers,
                                                   int maxRamClockLevel, int cpuMaxHeatRelease, int gpuMaxHeatRelease,
                                                   const std::vector<bool>& componentsSelected) {
  const CharView chassis{PC, values};
  const int all = static_cast<int>(values.size());
  // The last three levels do not count for type 1 and the last four for type 2: of 12 levels, 9
  // and 8 remain. The lower bound of 0 covers lists shorter than that.
  const int counted = std::max(0, pcType == 1 ? all - 3 : pcType == 2 ? all - 4 : all);
  int64_t P = 0, T = 0;
  for (int i = 0; i < counted; ++i) {
    if (i == 1) {
      const auto& factors = CreationTables::PcProcessorCoolerFactors;
      // Characteristic 0 picks the factor for characteristic 1; clamping keeps an out-of-range
      // level inside the table.
      const float f = factors[std::clamp(chassis.level(0), 0, static_cast<int>(factors.size()) - 1)];
      P += Scaled(f, chassis.price(1));
      T += Scaled(f, chassis.rate(1));
    } else if (i == 4) {
      // Characteristic 4 is counted once per unit of characteristic 3's value, and characteristic
      // 7 below by the values of 5 and 6 together.
      P += chassis.price(4) * chassis.value(3);
      T += chassis.rate(4) * chassis.value(3);
    } else if (i == 7) {
      P += chassis.price(7) * (chassis.value(5) + chassis.value(6));
      T += chassis.rate(7) * (chassis.value(5) + chassis.value(6));
    } else {
      P += chassis.price(i);
      T += chassis.rate(i);
    }
  }
  AssembledParametrs r;
  r.chassisTechnologyRate = RateOf(T);
  // A PC chassis starts with no heat, unlike a laptop's, so the total comes from the parts alone.
  DeviceSum sum{FactoryCost(P, factoryMultiplier), 0, r.chassisTechnologyRate};

  SlotContext s;
  s.isPc = true;
  s.manufacturer = pcManufacturer;
  s.ramNumber = ramNumber;
  s.gpuNumber = gpuNumber;
  s.maxRamClockLevel = maxRamClockLevel;
  s.maxCpu = cpuMaxHeatRelease;
  s.maxGpu = gpuMaxHeatRelease;
  s.g = Num::Pow(static_cast<float>(gpuNumber), 0.75f);
  s.fc = CapFactor(cpuMaxHeatRelease, 1.5f);
  s.fg = CapFactor(gpuMaxHeatRelease, 1.6f);
  // Any level of chassis characteristic 2 other than 0 means water cooling, which drops the cooler
  // from the cost of the player's own cards.
  s.waterCooledGpu = chassis.level(2) != 0;

  const size_t slots = CreationTables::PC_COMPONENT_KEYS.size();
  r.partLevels.assign(slots, std::nullopt);
  for (size_t i = 0; i < slots; ++i) {
    const bool skip =
        (inCreation && !At(componentsSelected, i, false)) || !CreationTables::SlotFitted(false, i, pcType, disksNumber);
    if (!skip) {
      const int kind = CreationTables::PC_COMPONENT_OFFICE_IDS[i];
      const int company = At(componentCompanies, i, -1);
      const int id = At(componentIds, i, 0);
      s.multiplier = At(contractMultipliers, i, 1.0f);
      r.partLevels[i] = company < 0 ? AddOwnPart(sum, kind, id, s) : AddRivalPart(sum, kind, company, id, s);
    }
    if (static_cast<int>(i) == CreationTables::PC_MOTHERBOARD_SLOT)
      s.ramNumber = std::min(s.ramNumber, RamLimit(CreationTables::PcRamNumberValues, r.partLevels[i]));
  }
  auto& mb = r.partLevels[CreationTables::PC_MOTHERBOARD_SLOT];
  if (!mb) mb = Levels(Variables::ComponentKeys(MOTHERBOARD).size(), 0);

  r.cost = Narrow(sum.cost);
  r.heat = Narrow(sum.heat);
  r.technologyRate = Narrow(sum.rate);
  return r;
}

DeviceCounts ProductFormulas::BoundDeviceCounts(bool pc, const std::vector<int32_t>& motherboard, DeviceCounts counts) {
  const auto level = [&](int i) { return LevelAt(motherboard, static_cast<size_t>(i)); };
  const auto value = [&](int i) { return static_cast<int64_t>(Data::ComponentValue(MOTHERBOARD, i, level(i))); };
  const std::vector<int> table =
      pc ? std::vector<int>(CreationTables::PcRamNumberValues.begin(), CreationTables::PcRamNumberValues.end())
         : std::vector<int>(CreationTables::LaptopRamNumberValues.begin(), CreationTables::LaptopRamNumberValues.end());
  const int limit = table[static_cast<size_t>(std::clamp(level(1), 0, static_cast<int>(table.size()) - 1))];
  // The largest module count of the table that fits both the board and the count asked for.
  int ram = table.front();
  // The last match wins, so this relies on the table running upwards. With entries 1, 2 and 4, a
  // limit of 4 and a request for 3 give 2.
  for (int n : table)
    if (n <= limit && n <= counts.ram) ram = n;
  counts.ram = ram;
  // The inner clamp keeps the upper bound at 1 or more, so a board with no connectors still yields
  // one disk and the outer clamp has a valid range.
  counts.disks = std::clamp(counts.disks, 1, static_cast<int>(std::clamp<int64_t>(value(6) + value(8), 1, 3)));
  // Uses the level itself, not its database value: level 1 allows two cards. A laptop is set to
  // one whatever was asked.
  counts.gpu = pc ? std::clamp(counts.gpu, 1, std::clamp(level(10) + 1, 1, 4)) : 1;
  return counts;
}

DeviceCounts ProductFormulas::StoredDeviceCounts(int kind, int n) {
  // Any kind other than PC is handled as a laptop.
  const bool pc = kind == PC;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(pc ? PC : LAPTOP)];
  const std::string id = std::to_string(n);
  const size_t slot = pc ? CreationTables::PC_MOTHERBOARD_SLOT : CreationTables::LAPTOP_MOTHERBOARD_SLOT;
  const std::vector<int32_t> companies = Data::GetIntArray(K + "ComponentCompanies" + id);
  const std::vector<int32_t> ids = Data::GetIntArray(K + "ComponentIDs" + id);
  std::vector<int32_t> board;
  // If the stored lists are too short to hold the slot, the board stays empty and its levels read
  // as 0, which gives the tightest memory limit a table entry can set at level 0.
  if (slot < companies.size() && slot < ids.size()) {
    board = companies[slot] < 0 ? Data::GetIntArray("MotherboardValues" + std::to_string(ids[slot]))
                                : Data::GetNewComponent(MOTHERBOARD, companies[slot], ids[slot]).Values();
  }
  DeviceCounts c;
  c.ram = Data::GetInt(K + "RAMNumber" + id, 1);
  c.disks = Data::GetInt(K + "DisksNumber" + id, 1);
  c.gpu = pc ? Data::GetInt("PCGpuNumber" + id, 1) : 1;
  return BoundDeviceCounts(pc, board, c);
}
