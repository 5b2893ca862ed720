// Compatibility rules of single components.
#include "designer/compatibility_rules.h"

#include <algorithm>

#include "designer/creation_tables.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {

// No separator goes before the first item, and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    out += items[i];
  }
  return out;
}

std::string Text(std::string_view key) { return LanguageController::GetCapString(key); }

}  // namespace

std::string CompatibilityResult::ErrorText() const { return Join(errors); }
std::string CompatibilityResult::WarningText() const { return Join(warnings); }

namespace {
// Callers choose the order of the two figures: the heat and power messages put capacity first and
// load second, while the memory messages put the fitted figure first and the limit second.
std::string Figures(std::string_view key, const std::string& a, const std::string& b) {
  return Text(key) + ": " + a + "/" + b;
}
}  // namespace

// The unit is glued to both numbers without a space, so 64 and 32 with "gb" read "64gb/32gb" after
// the label.
std::string CompatibilityRules::FigureText(std::string_view key, long long a, long long b, std::string_view unit) {
  return Figures(key, std::to_string(a) + std::string(unit), std::to_string(b) + std::string(unit));
}

std::string CompatibilityRules::WattsText(std::string_view key, long long a, long long b) {
  return Figures(key, CustomMath::WattsString(a), CustomMath::WattsString(b));
}

// One step behind the newest type warns only once the stored day count passes 200; two steps
// behind warns at once. With a newest type of 4, level 3 warns from day 201 and level 2 on any
// day.
void CompatibilityRules::MemoryTypeRule(int level, std::vector<std::string>& warnings) {
  const int newest = Data::GetInt("MaxRamType");
  const int days = Data::GetInt("MaxRamTypeUpgradeDays");
  if ((level < newest && days > 200) || newest - level >= 2) warnings.push_back(Text("warning.ram_type"));
}

// The rows' order is the order shown, and a limit of 4 reads "x4" after its label.
std::string CompatibilityRules::MotherboardFormFactorText(int formFactorLevel) {
  const CreationTables::FormFactorLimits& f = CreationTables::FormFactor(formFactorLevel);
  const std::pair<const char*, int> rows[] = {
      {"memory_slots", f.memorySlots}, {"sata_ports", f.sataPorts}, {"pcie_x16_slots", f.pcieX16},
      {"pcie_x1_slots", f.pcieX1},     {"usb_a", f.usbA},           {"usb_c", f.usbC}};
  std::string out;
  for (const auto& [key, limit] : rows) {
    if (!out.empty()) out += ", ";
    out += Text(key) + ": x" + std::to_string(limit);
  }
  return out;
}

// Collects every problem instead of stopping at the first, and leaves the values as they are. The
// heat figure matters only to kind 1 and the compatible flag only to kind 8.
CompatibilityResult CompatibilityRules::CheckCompatibility(int kind, const std::vector<int>& values, int heatRelease,
                                                           bool designAvailable, bool compatible) {
  CompatibilityResult r;
  // A characteristic without an entry counts as level 0, so a short list does not read out of
  // range.
  const auto level = [&](size_t i) { return i < values.size() ? values[i] : 0; };
  const auto value = [&](int i) -> long long { return Data::ComponentValue(kind, i, level(i)); };
  auto& errors = r.errors;
  auto& warnings = r.warnings;
  const long long maxRamSize = Data::GetInt("MaxRamSize");
  const long long maxRamClock = Data::GetInt("MaxRamClock");

  // The cases are the component kinds that the constants further down name, from 0 for the
  // processor to 7 for the laptop.
  switch (kind) {
    case 0:
      if (value(2) < value(1)) errors.push_back(Text("incompatibility.cpu_frequency"));
      // Takes the level rather than its figure, because the rule subtracts it from the newest
      // level.
      MemoryTypeRule(level(4), warnings);
      // A processor is expected to address two modules of the largest size: with a largest module
      // of 32, a limit below 64 warns.
      if (value(6) < 2 * maxRamSize) warnings.push_back(Text("warning.max_ram_size_not_supported"));
      if (value(7) < maxRamClock) warnings.push_back(Text("warning.max_ram_clock_not_supported"));
      break;
    case 1: {
      // Two characteristics multiply into the cooling, so 2 times 75 covers a heat of 150 exactly
      // and only a higher heat is an error.
      const long long cooling = value(14) * value(15);
      if (cooling < heatRelease) errors.push_back(WattsText("incompatibility.heat_release", cooling, heatRelease));
      break;
    }
    case 2: {
      const CreationTables::FormFactorLimits& f = CreationTables::FormFactor(level(0));
      // Each memory channel needs at least one slot, so 4 channels on 2 slots fail here even when
      // the form factor has room for more slots.
      if (value(1) < value(3)) errors.push_back(Text("incompatibility.motherboard.memory_channels"));
      if (value(1) > f.memorySlots) errors.push_back(Text("incompatibility.motherboard.memory_slots"));
      if (value(6) > f.sataPorts) errors.push_back(Text("incompatibility.motherboard.sata_ports"));
      if (value(10) > f.pcieX16) errors.push_back(Text("incompatibility.motherboard.pcie_x16_ports"));
      if (value(11) > f.pcieX1) errors.push_back(Text("incompatibility.motherboard.pcie_x1_ports"));
      if (value(13) > f.usbA) errors.push_back(Text("incompatibility.motherboard.usb_a_ports"));
      if (value(14) > f.usbC) errors.push_back(Text("incompatibility.motherboard.usb_c_ports"));
      MemoryTypeRule(level(2), warnings);
      // Unlike the processor's fixed two modules, the board must take the largest module in each
      // of its own slots: 4 slots and a largest module of 32 need 128.
      if (value(4) < maxRamSize * value(1)) warnings.push_back(Text("warning.max_ram_size_not_supported"));
      if (value(5) < maxRamClock) warnings.push_back(Text("warning.max_ram_clock_not_supported"));
      break;
    }
    case 3:
      MemoryTypeRule(level(0), warnings);
      break;
    // Laptops are checked as whole devices by CheckDeviceCompatibility; reaching this case is a
    // caller's mistake that is only logged, and the design check below still runs.
    case 7:
      CustomDebug::LogError("Wrong laptop compatibility!");
      break;
    case 8:
      if (!compatible) errors.push_back(Text("incompatibility.monitor_angles"));
      break;
    default:
      break;
  }
  // Runs after the switch for kinds without rules of their own too, so this error comes last in
  // the text; kind 9 is exempt.
  if (kind != 9 && !designAvailable) errors.push_back(Text("incompatibility.design_unavailable"));
  return r;
}

// ---- Laptops and PCs ------------------------------------------------------------------

namespace {

// Kinds pick a component table and are not slot numbers: a processor is kind 0 but sits in slot 2
// of a PC.
constexpr int kCpu = 0, kGpu = 1, kBoard = 2, kRam = 3, kPower = 4, kDisk = 5, kOs = 6, kLaptop = 7;

// Raises chassis level `c` one step at a time, up to the researched level,
// while `capacity` stays below `load`; answers whether the load is covered.
bool AutoCool(std::vector<int>& values, int c, int researched, const std::function<long long()>& capacity,
              long long load) {
  // A level the design does not hold cannot be raised, so the capacity is judged as it stands.
  if (c >= static_cast<int>(values.size())) return capacity() >= load;
  // The capacity must be read afresh on each pass, since it changes with the level raised below.
  // With capacities of 50, 80 and 120 at levels 1 to 3 and a load of 100, level 1 climbs to 3 if
  // that is researched; if only 2 is, the answer is false and the level stays at 2.
  while (capacity() < load) {
    if (values[static_cast<size_t>(c)] >= researched) return false;
    ++values[static_cast<size_t>(c)];
  }
  return true;
}

// Answers -1 for an unknown key, which partLevel later reads as level 0.
int KeyIndex(int kind, std::string_view key) {
  const std::vector<std::string>& keys = Variables::CHAR_KEYS[static_cast<size_t>(kind)];
  for (size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == key) return static_cast<int>(i);
  return -1;
}

// The heat of the part in slot `s` (the player's own product or a rival's record).
long long PartHeat(const DeviceDesign& d, size_t s, int kind) {
  // Both lists are indexed directly, so they need an entry for the slot.
  const int c = d.companies[s], n = d.ids[s];
  if (c < 0) return Data::GetInt(Variables::OfficeKeys[static_cast<size_t>(kind)] + "HeatRelease" + std::to_string(n));
  return Data::GetNewComponent(kind, c, n).heat_release;
}

}  // namespace

// Checks the chassis first and then how the parts fit each other. It also changes the design:
// cooling and power levels in the values may be raised and stay raised even when they fall short,
// and maxRAMClockLevel is set when board, processor and memory are all chosen.
CompatibilityResult CompatibilityRules::CheckDeviceCompatibility(DeviceDesign& d) {
  CompatibilityResult r;
  // Stands in when the design has no values. Each write to the levels checks the size first, so
  // this shared list stays empty.
  static std::vector<int> none;
  std::vector<int>& v = d.values ? *d.values : none;
  const bool laptop = d.kind == kLaptop;
  const auto level = [&](size_t i) { return i < v.size() ? v[i] : 0; };
  const auto value = [&](int i) -> long long { return Data::ComponentValue(d.kind, i, level(static_cast<size_t>(i))); };
  // Must hold before part, partLevel or partValue is used on a slot, because part dereferences the
  // optional levels without a check.
  const auto chosen = [&](int s) {
    return s >= 0 && static_cast<size_t>(s) < d.selected.size() && d.selected[static_cast<size_t>(s)] &&
           static_cast<size_t>(s) < d.partLevels.size() && d.partLevels[static_cast<size_t>(s)].has_value();
  };
  const auto part = [&](int s) -> const std::vector<int>& { return *d.partLevels[static_cast<size_t>(s)]; };
  const auto partLevel = [&](int s, int i) {
    const std::vector<int>& p = part(s);
    return i >= 0 && static_cast<size_t>(i) < p.size() ? p[static_cast<size_t>(i)] : 0;
  };
  // Takes the part's own kind, whereas value reads the table of the device itself.
  const auto partValue = [&](int s, int kind, int i) -> long long {
    return Data::ComponentValue(kind, i, partLevel(s, i));
  };
  auto& errors = r.errors;
  auto& warnings = r.warnings;

  if (laptop) {
    if (!d.designAvailable) errors.push_back(Text("incompatibility.design_unavailable"));
    // Reads the level through the reference to the values, so AutoCool sees the effect of each
    // step it takes.
    const auto cooling = [&] { return value(26); };
    if (!AutoCool(v, 26, Data::GetInt("LaptopCharLevel26"), cooling, d.heatRelease))
      errors.push_back(WattsText("incompatibility.heat_release", value(26), d.heatRelease));
    const auto power = [&] { return value(25); };
    if (!AutoCool(v, 25, Data::GetInt("LaptopCharLevel25"), power, d.heatRelease))
      errors.push_back(WattsText("incompatibility.power_supply", value(25), d.heatRelease));
  } else {
    constexpr int cpuSlot = 2, gpuSlot = 3, psuSlot = 8, boardSlot = 1;
    if (chosen(cpuSlot)) {
      // The heat is scaled by a percentage before the check, in whole numbers: 65 at 120 percent
      // gives 78.
      const long long a = PartHeat(d, cpuSlot, kCpu) * d.maxCpuHeatRelease / 100;
      // In this combination one cooler serves processor and graphics card together, so their heats
      // are added and set against twice the cooler's figure. Without a graphics card only the
      // processor counts.
      if (level(0) == 2 && level(2) != 0) {
        const long long b = chosen(gpuSlot) ? PartHeat(d, gpuSlot, kGpu) * d.maxGpuHeatRelease / 100 : 0;
        const auto capacity = [&] { return 2 * value(1); };
        if (!AutoCool(v, 1, Data::GetInt("PCCharLevel1"), capacity, a + b))
          errors.push_back(WattsText("incompatibility.cpu_gpu_water_cooling", capacity(), a + b));
      } else {
        const auto capacity = [&] {
          // The type of cooling scales the figure: type 0 gives a third, type 2 double and the
          // others the plain figure. The result is cut to a whole number, so 90 becomes 29 with
          // type 0 and 180 with type 2.
          const float k = level(0) == 0 ? 0.3333f : level(0) == 2 ? 2.0f : 1.0f;
          return static_cast<long long>(static_cast<float>(value(1)) * k);
        };
        if (!AutoCool(v, 1, Data::GetInt("PCCharLevel1"), capacity, a))
          errors.push_back(WattsText("incompatibility.cpu_cooling", capacity(), a));
      }
    }
    // The power supply is a chosen part with levels of its own, so it is only compared and never
    // raised like the chassis levels.
    if (chosen(psuSlot) && partValue(psuSlot, kPower, 0) < d.heatRelease)
      errors.push_back(WattsText("incompatibility.power_supply", partValue(psuSlot, kPower, 0), d.heatRelease));
    // Case fans: more cooling per fan first, then more fans.
    const auto caseCooling = [&] { return value(3) * value(4); };
    // Each pass raises one level or ends the loop, so it stops once the heat is covered or both
    // levels are at their researched limits. The break is what ends it in the second case.
    while (caseCooling() < d.heatRelease) {
      if (v.size() > 4 && level(4) < Data::GetInt("PCCharLevel4")) {
        ++v[4];
      } else if (v.size() > 4 && level(3) < Data::GetInt("PCCharLevel3")) {
        ++v[3];
      } else {
        errors.push_back(WattsText("incompatibility.corpus_cooling", caseCooling(), d.heatRelease));
        break;
      }
    }
    // Board form factors from level 2 up are refused for PC types 1 and 2; other types take them.
    if (chosen(boardSlot) && partLevel(boardSlot, 0) >= 2) {
      if (d.pcType == 1) errors.push_back(Text("incompatibility.mini_pc_motherboard_form_factor"));
      if (d.pcType == 2) errors.push_back(Text("incompatibility.all_in_one_pc_motherboard_form_factor"));
    }
  }

  // Laptops and PCs lay out their slots differently; these numbers let the checks below serve
  // both. The disks take three slots in a row, 4 to 6 in a laptop and 5 to 7 in a PC.
  const int board = laptop ? 2 : 1, cpu = laptop ? 0 : 2, ram = laptop ? 3 : 4, gpu = laptop ? 1 : 3;
  const int firstDisk = laptop ? 4 : 5, os = laptop ? 7 : 9;
  // Until board, processor and memory are all chosen, the disk and system checks inside are
  // skipped too, and maxRAMClockLevel keeps its earlier value.
  if (chosen(board) && chosen(cpu) && chosen(ram)) {
    if (laptop && partLevel(board, 0) != 0) errors.push_back(Text("incompatibility.laptop_motherboard_form_factor"));
    const long long boardType = partValue(board, kBoard, 2), boardLimit = partValue(board, kBoard, 4);
    const long long boardClock = partValue(board, kBoard, 5);
    const long long cpuType = partValue(cpu, kCpu, 4), cpuLimit = partValue(cpu, kCpu, 6);
    const long long cpuClock = partValue(cpu, kCpu, 7);
    const long long ramType = partValue(ram, kRam, 0);
    // The whole fitted amount counts against the limits: 2 modules of 16 need a limit of at least
    // 32.
    const long long fitted = partValue(ram, kRam, 1) * d.ramNumber;
    const long long ramClock = partValue(ram, kRam, 2);
    // The board must match the memory type exactly, while the processor also accepts types below
    // its own.
    if (boardType != ramType) errors.push_back(Text("incompatibility.motherboard_ram_type"));
    if (cpuType < ramType) errors.push_back(Text("incompatibility.cpu_ram_type"));
    if (boardLimit < fitted)
      errors.push_back(FigureText("incompatibility.motherboard_max_ram_size", fitted, boardLimit, "gb"));
    if (cpuLimit < fitted) errors.push_back(FigureText("incompatibility.cpu_max_ram_size", fitted, cpuLimit, "gb"));
    // Too fast a memory only warns, because its clock is lowered further down.
    if (boardClock < ramClock)
      warnings.push_back(FigureText("warning.motherboard_max_ram_clock", ramClock, boardClock, "mHz"));
    if (cpuClock < ramClock) warnings.push_back(FigureText("warning.cpu_max_ram_clock", ramClock, cpuClock, "mHz"));
    // The memory runs at the fastest clock both limits allow; never below its slowest level.
    d.maxRAMClockLevel = partLevel(ram, 2);
    // The slower limit decides: with 3200 on the board and 2933 on the processor, the level steps
    // down until its clock is 2933 or less.
    if (boardClock < ramClock || cpuClock < ramClock) {
      const long long limit = std::min(boardClock, cpuClock);
      while (d.maxRAMClockLevel > 0 && Data::ComponentValue(kRam, 2, d.maxRAMClockLevel) > limit) --d.maxRAMClockLevel;
    }

    int sata = 0, m2 = 0;
    long long largest = 0;
    // At least one disk slot and at most three are looked at, whatever the stored number says.
    for (int i = 0; i < std::clamp(d.disksNumber, 1, 3); ++i) {
      const int s = firstDisk + i;
      if (!chosen(s)) continue;
      // Disk types from level 2 up use an M.2 port, and types 0 and 1 a SATA port.
      const int t = partLevel(s, 0);
      (t >= 2 ? m2 : sata) += 1;
      // Type 0 keeps its size in another characteristic than the other types, so the type decides
      // which one is read.
      largest = std::max(largest, t == 0 ? partValue(s, kDisk, 1) : partValue(s, kDisk, 4));
    }
    if (partValue(board, kBoard, 6) < sata) errors.push_back(Text("incompatibility.motherboard_sata_ports"));
    if (partValue(board, kBoard, 8) < m2) errors.push_back(Text("incompatibility.motherboard_m2_ports"));

    // Skipped when the design carries no requirements callback. A negative company means the
    // player's own system, whose levels come from the stored array.
    if (chosen(os) && d.osRequirements) {
      const int c = d.companies[static_cast<size_t>(os)], n = d.ids[static_cast<size_t>(os)];
      const std::vector<int> osLevels =
          c < 0 ? Data::GetIntArray("OSValues" + std::to_string(n)) : Data::GetNewComponent(kOs, c, n).Values();
      const std::vector<std::vector<int>> req = d.osRequirements(osLevels);
      // The outer index is the part (0 processor, 1 graphics card, 2 memory, 3 disk) and the inner
      // one its requirement; a missing entry counts as level 0.
      const auto need = [&](size_t k, size_t j) { return k < req.size() && j < req[k].size() ? req[k][j] : 0; };
      struct Row {
        int slot, kind;
        const char* key;
        size_t k, j;
        const char* error;
      };
      const Row rows[] = {
          {cpu, kCpu, "cores_number", 0, 0, "incompatibility.os_requires_more_cpu_cores"},
          {cpu, kCpu, "base_frequency", 0, 1, "incompatibility.os_requires_higher_cpu_base_clock"},
          {gpu, kGpu, "memory_size", 1, 0, "incompatibility.os_requires_more_video_memory"},
          {gpu, kGpu, "memory_clock", 1, 1, "incompatibility.os_requires_higher_gpu_memory_clock"},
          {gpu, kGpu, "core_frequency", 1, 2, "incompatibility.os_requires_higher_core_frequency"},
          {ram, kRam, "memory_type", 2, 0, "incompatibility.os_requires_newer_ram_type"},
          {ram, kRam, "memory_size", 2, 1, "incompatibility.os_requires_more_memory"},
          {ram, kRam, "memory_clock", 2, 2, "incompatibility.os_requires_higher_memory_clock"},
      };
      for (const Row& row : rows) {
        // Without a graphics card its rows have nothing to compare.
        if (!chosen(row.slot)) continue;
        // Compares levels, not figures, so a part exactly at the required level passes.
        if (partLevel(row.slot, KeyIndex(row.kind, row.key)) < need(row.k, row.j)) errors.push_back(Text(row.error));
      }
      // The largest single disk must meet the requirement, so two disks of 512 do not make up for
      // 1024. Zero means no disk size was found, and the check is skipped.
      if (largest > 0 && largest < Data::ComponentValue(kDisk, 1, need(3, 0)))
        errors.push_back(Text("incompatibility.os_requires_more_storage"));
    }
  }
  return r;
}
