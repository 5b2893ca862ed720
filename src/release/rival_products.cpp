// The rivals' product records; see rival_products.h.
#include "release/rival_products.h"

#include <algorithm>
#include <cstdio>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "release/rating.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"

namespace {

// Turns the levels and parts chosen for a rival's product into a finished catalogue record with
// cost, heat, technology, price, rating and popularity. A single part needs one pass through the
// product formulas. A laptop or PC needs at least two: the first shows the heat and the levels of
// the built-in parts, the levels are then adjusted to them, and the last pass gives the figures
// that are stored. Price follows from cost, so it is set after the last pass, and the date, rating
// and popularity come at the very end because they are worked out from the filled record.
constexpr int kCpu = 0, kGpu = 1, kMotherboard = 2, kRam = 3, kPowerSupply = 4, kOS = 6, kLaptop = 7, kPC = 9;

int32_t Level(const std::vector<int32_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Level `ch` of the part in `slot` as the formulas saw it (0 for an empty slot).
int32_t PartLevel(const AssembledParametrs& a, size_t slot, size_t ch) {
  // The list holds pointers, so a slot can be missing altogether or present but null; both read as
  // level 0.
  if (slot >= a.partLevels.size() || !a.partLevels[slot]) return 0;
  return Level(*a.partLevels[slot], ch);
}

// Raises `values[ch]` one level at a time while its value is below `need`,
// never past the highest level.
void RaiseUntil(std::vector<int32_t>& values, int kind, size_t ch, int64_t need) {
  // A level list too short to hold `ch` is left as it is. Levels only go up here, so one that
  // already meets the need keeps its value, and one that reaches the top may still fall short.
  if (ch >= values.size()) return;
  const int32_t top = Data::ComponentMaxLevel(kind, static_cast<int>(ch));
  while (values[ch] < top && Data::ComponentValue(kind, static_cast<int>(ch), values[ch]) < need) ++values[ch];
}

// Lowers a memory-clock level until its clock is at most `maxClock`, never below 0.
int32_t FitMemoryClock(int32_t level, int32_t maxClock) {
  // With clocks of 2400, 2666 and 3200 at levels 0 to 2 and a limit of 2700, level 2 drops to 1.
  // Level 0 is returned even when its clock is above the limit.
  level = std::max(level, 0);
  while (level > 0 && Data::ComponentValue(kRam, 2, level) > maxClock) --level;
  return level;
}

int32_t Truncate(float v) { return Num::FloatToInt(v); }

// Date, rating, popularity and day number, from the record's price.
void Finish(NewsComponent& r, int kind, int companyID, const std::string& date) {
  // The order matters: popularity reads the rating just stored, and the day number reads the date.
  // The caller must have set the price and levels before this, since the rating is taken from the
  // whole record.
  r.release_date = date;
  r.rating = Rating::GetCompetitorRating(kind, r, companyID);
  r.popularity = FinanceController::StartConcurentPopularity(kind, r.rating, r.price, companyID);
  r.release_day = TimeController::GetTotalDays(r.release_date);
}

// Heat release of the part in a slot: the player's stored figure or the catalogue's.
int32_t PartHeat(int kind, const std::string& key, int company, int id) {
  // Company -1 stands for the player, whose figure is kept under a key such as "CpuHeatRelease12".
  if (company == -1) return Data::GetInt(key + "HeatRelease" + std::to_string(id), 0);
  // An index outside the catalogue counts as no heat, so the lookup below gets valid indices only.
  if (company < 0 || company >= Data::COMPANY_COUNT || id < 0 || id >= Data::GetComponentsNumber(kind, company))
    return 0;
  return Data::GetNewComponent(kind, company, id).heat_release;
}

// The fields a laptop and a PC record share.
NewsComponent DeviceRecord(std::string name, std::vector<int32_t> companies, std::vector<int32_t> ids, int disksNumber,
                           int ramNumber) {
  NewsComponent r;
  r.name = std::move(name);
  r.laptop_component_companies.value = std::move(companies);
  r.laptop_component_ids.value = std::move(ids);
  r.disks_number = disksNumber;
  r.ram_number = ramNumber;
  return r;
}

}  // namespace

float RivalProducts::FactoryMultiplier(int companyID) {
  return Data::GetFloat("Company" + std::to_string(companyID) + "FactoryMultiplier", 0.5f);
}

float RivalProducts::AverageExtraCharge() { return Data::GetFloat("AverageExtraCharge", 2.0f); }

NewsComponent RivalProducts::Part(int officeID, std::string name, std::vector<int32_t> values, int companyID,
                                  const std::string& releaseDate) {
  NewsComponent r;
  r.name = std::move(name);
  // The argument is moved into the record, so from here on the levels are read through `v`, which
  // refers to the record's own list.
  r.values_arr.value = std::move(values);
  const std::vector<int32_t>& v = r.values_arr.value;
  const float F = FactoryMultiplier(companyID);
  const float E = AverageExtraCharge();
  const ProductParametrs p = ProductFormulas::GetParametrs(v, officeID, F);
  r.production_cost = p.cost;
  r.heat_release = p.heat;
  r.technology_rate = p.technologyRate;
  r.price = Truncate(E * static_cast<float>(p.cost));
  // An operating system takes its price from its technology rate when the hook is set; otherwise
  // the cost-based price stands.
  if (officeID == kOS && osRecommendedPrice) r.price = osRecommendedPrice(p.technologyRate);

  if (officeID == kGpu) {
    // The product is formed in 64 bits and clamped before it is narrowed, so large values can't
    // overflow.
    const int64_t bandwidth = static_cast<int64_t>(Data::ComponentValue(kGpu, 1, Level(v, 1))) *
                              Data::ComponentValue(kGpu, 3, Level(v, 3)) / 8;
    const int32_t bw = static_cast<int32_t>(std::clamp<int64_t>(bandwidth, INT32_MIN, INT32_MAX));
    // The stored maximum only ever rises, so it covers each graphics card built so far.
    Data::SetInt("GpuMaxBandwidth", std::max(Data::GetInt("GpuMaxBandwidth", 0), bw));
    const float cooling = static_cast<float>(Data::ComponentPrice(kGpu, 15, Level(v, 15)));
    // Fan levels count from 0, so level 0 still means one fan.
    const float fans = static_cast<float>(Level(v, 14) + 1);
    // Price without the cooler: with a price of 400, a factory multiplier of 0.5, an extra charge
    // of 2, a cooler price of 10 and two fans, 0.5 * 20 * 2 = 20 comes off and 380 is stored.
    const int32_t noCooler =
        Truncate(static_cast<float>(r.price) - FactoryMultiplier(companyID) * (cooling * fans) * E);
    r.add_values_arr.value = {noCooler, bw};
  }
  Finish(r, officeID, companyID, releaseDate);
  return r;
}

NewsComponent RivalProducts::Laptop(std::string name, std::vector<int32_t> values, int companyID,
                                    std::vector<int32_t> companies, std::vector<int32_t> ids, int disksNumber,
                                    int ramNumber, const std::vector<float>& contractMults, int maxHeatRelease) {
  NewsComponent r = DeviceRecord(std::move(name), std::move(companies), std::move(ids), disksNumber, ramNumber);
  std::vector<int32_t>& v = values;
  // These refer to the record's lists, because the arguments they came from have already been
  // moved away.
  const auto& cc = r.laptop_component_companies.value;
  const auto& ci = r.laptop_component_ids.value;
  const float F = FactoryMultiplier(companyID);

  const AssembledParametrs first = ProductFormulas::GetLaptopParametrs(
      companyID, v, cc, ci, ramNumber, disksNumber, F, false, contractMults, 100, maxHeatRelease, maxHeatRelease);
  // Power supply and cooling must carry the heat; the cooling never lags the supply.
  RaiseUntil(v, kLaptop, 25, first.heat);
  RaiseUntil(v, kLaptop, 26, first.heat);
  if (v.size() > 26 && v[26] < v[25]) v[25] = v[26];

  using CreationTables::LAPTOP_CPU_SLOT, CreationTables::LAPTOP_MOTHERBOARD_SLOT, CreationTables::LAPTOP_RAM_SLOT;
  // The slower of the motherboard's and the processor's limits decides what the memory may run at.
  const int32_t maxClock = std::min(Data::ComponentValue(kMotherboard, 5, PartLevel(first, LAPTOP_MOTHERBOARD_SLOT, 5)),
                                    Data::ComponentValue(kCpu, 7, PartLevel(first, LAPTOP_CPU_SLOT, 7)));
  const int32_t L = FitMemoryClock(PartLevel(first, LAPTOP_RAM_SLOT, 2), maxClock);

  // Runs again because the raised levels and the fitted memory clock change the result; the first
  // pass can't know the clock level, as it supplies the part levels that decide it.
  const AssembledParametrs last = ProductFormulas::GetLaptopParametrs(
      companyID, v, cc, ci, ramNumber, disksNumber, F, false, contractMults, L, maxHeatRelease, maxHeatRelease);
  r.production_cost = last.cost;
  r.heat_release = last.heat;
  r.technology_rate = last.technologyRate;
  r.add_values_arr.value = {L, maxHeatRelease};
  // `v` refers to `values`, so this move must come after the last formula pass.
  r.values_arr.value = std::move(values);
  r.price = Truncate(AverageExtraCharge() * static_cast<float>(r.production_cost));
  Finish(r, kLaptop, companyID, TimeController::GetDateString());
  return r;
}

NewsComponent RivalProducts::Pc(std::string name, int pcType, std::vector<int32_t> values, int companyID,
                                std::vector<int32_t> companies, std::vector<int32_t> ids, int gpuNumber, int ramNumber,
                                int disksNumber, const std::vector<float>& contractMults) {
  NewsComponent r = DeviceRecord(std::move(name), std::move(companies), std::move(ids), disksNumber, ramNumber);
  // At least one graphics card is counted. The number may be lowered below, and the record keeps
  // what remains.
  r.gpuNumber = std::max(gpuNumber, 1);
  std::vector<int32_t>& v = values;
  const auto& cc = r.laptop_component_companies.value;
  const auto& ci = r.laptop_component_ids.value;
  const float F = FactoryMultiplier(companyID);
  // Captures by reference, so each call sees the current case levels and card count; the two last
  // arguments are the processor and graphics heat shares in percent.
  auto compute = [&](int ramClock, int p, int g) {
    return ProductFormulas::GetPcParametrs(pcType, companyID, v, cc, ci, r.gpuNumber, ramNumber, disksNumber,
                                           FactoryMultiplier(companyID), false, contractMults, ramClock, p, g);
  };

  const AssembledParametrs first = ProductFormulas::GetPcParametrs(pcType, companyID, v, cc, ci, r.gpuNumber, ramNumber,
                                                                   disksNumber, F, false, contractMults, 100, 100, 100);
  int32_t heat = first.heat;

  using CreationTables::PC_CPU_SLOT, CreationTables::PC_GPU_SLOT, CreationTables::PC_MOTHERBOARD_SLOT,
      CreationTables::PC_POWER_SUPPLY_SLOT, CreationTables::PC_RAM_SLOT;
  // Power budget: a second graphics card goes first, then both heat shares
  // fall together, down to nothing; a draw the other parts exceed alone stays.
  const int32_t P = Data::ComponentValue(kPowerSupply, 0, PartLevel(first, PC_POWER_SUPPLY_SLOT, 0));
  int p = 100, g = 100;
  // Three cards over budget become two, then one, and only then do the shares go to 99, 98 and so
  // on. The heat is worked out again after each step, and the case fans below are sized for the
  // value left here.
  while (heat > P && (r.gpuNumber >= 2 || p > 0 || g > 0)) {
    if (r.gpuNumber >= 2) {
      --r.gpuNumber;
    } else {
      p = std::max(p - 1, 0);
      g = std::max(g - 1, 0);
    }
    heat = compute(100, p, g).heat;
  }

  // Case fans: the number and the cooling per fan rise in turn, whichever
  // is further from its top, until they carry the heat or both are at the top.
  if (v.size() > 4) {
    const int32_t top3 = Data::ComponentMaxLevel(kPC, 3), top4 = Data::ComponentMaxLevel(kPC, 4);
    auto share = [](int32_t level, int32_t top) {
      // A level with no range counts as full, which also avoids a division by zero.
      return top > 0 ? static_cast<float>(level) / static_cast<float>(top) : 1.0f;
    };
    // Multiplied in 64 bits so that high fan levels can't overflow.
    while (static_cast<int64_t>(Data::ComponentValue(kPC, 3, v[3])) * Data::ComponentValue(kPC, 4, v[4]) < heat) {
      const bool can3 = v[3] < top3, can4 = v[4] < top4;
      if (!can3 && !can4) break;
      // A tie goes to level 4. With tops of 4 and 10 and both levels at 0, level 4 rises to 1
      // (0.1), then level 3 to 1 (0.25), then level 4 twice (0.3), then level 3 again. The other
      // branch is reached only while level 4 has room.
      if (can3 && (share(v[3], top3) < share(v[4], top4) || !can4)) {
        ++v[3];
      } else {
        ++v[4];
      }
    }
  }

  // Processor cooler against the processor's heat (and the graphics card's
  // with water cooling); at the cooler's top the heat shares give way.
  if (v.size() > 2) {
    const bool water = v[2] != 0;
    // This is the part's full heat, not reduced by the shares the power budget may have lowered.
    int64_t H = PartHeat(kCpu, "Cpu", Level(cc, PC_CPU_SLOT), Level(ci, PC_CPU_SLOT));
    if (water) H += PartHeat(kGpu, "Gpu", Level(cc, PC_GPU_SLOT), Level(ci, PC_GPU_SLOT));
    // The cooler type scales its cooling to about a third at level 0 and to double at level 2;
    // other levels leave it unchanged.
    const float k = v[0] == 0 ? 0.3333f : (v[0] == 2 ? 2.0f : 1.0f);
    const int32_t top1 = Data::ComponentMaxLevel(kPC, 1);
    auto cooling = [&] {
      return static_cast<int64_t>(Truncate(static_cast<float>(Data::ComponentValue(kPC, 1, v[1])) * k));
    };
    int64_t C = cooling();
    while (C < H) {
      // No stronger cooler exists, so the shares drop instead. Without water only the processor's
      // falls, two points at a time: heat 120 against cooling 100 stops at 84, where 120 * 84 /
      // 100 rounds down to 100.
      if (v[1] >= top1) {
        if (water) {
          // Water cooling serves both parts, so the mean of the two shares counts: heat 300
          // against cooling 240 brings both from 100 to 80.
          while (H * (p + g) / 200 > C && (p > 0 || g > 0)) {
            p = std::max(p - 1, 0);
            g = std::max(g - 1, 0);
          }
        } else {
          while (H * p / 100 > C && p > 0) p = std::max(p - 2, 0);
        }
        // The cooling can't grow any more, so the outer loop would otherwise never end.
        break;
      }
      ++v[1];
      C = cooling();
    }
  }

  const int32_t maxClock = std::min(Data::ComponentValue(kMotherboard, 5, PartLevel(first, PC_MOTHERBOARD_SLOT, 5)),
                                    Data::ComponentValue(kCpu, 7, PartLevel(first, PC_CPU_SLOT, 7)));
  const int32_t L = FitMemoryClock(PartLevel(first, PC_RAM_SLOT, 2), maxClock);
  char line[160];
  std::snprintf(line, sizeof line, "Needed clock: %d, Max RAM clock level: %d, clock: %d", maxClock, L,
                Data::ComponentValue(kRam, 2, L));
  CustomDebug::Log(line);

  // Uses the final levels, card count, memory clock and heat shares, so the stored figures match
  // the record.
  const AssembledParametrs last = compute(L, p, g);
  r.production_cost = last.cost;
  r.heat_release = last.heat;
  r.technology_rate = last.technologyRate;
  // The heat shares are stored with the type and clock level, since they can't be read from the
  // other levels.
  r.add_values_arr.value = {pcType, L, p, g};
  r.values_arr.value = std::move(values);
  r.price = Truncate(AverageExtraCharge() * static_cast<float>(r.production_cost));
  Finish(r, kPC, companyID, TimeController::GetDateString());
  return r;
}
