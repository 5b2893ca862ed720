// Fixed tables of the product designer: which kinds a laptop or PC is built
// from and in which slot, which kinds give off heat, how many memory modules a
// motherboard takes, how hard each kind is to develop, how the characteristic
// and design rows are spread over pages, and the look a kind starts with
// before the player has designed one. Nothing changes them while the game runs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace CreationTables {

// Part slots of a laptop: the kind key and kind index of each slot.
inline const std::array<std::string, 8> LAPTOP_COMPONENT_KEYS = {"Cpu",  "Gpu",  "Motherboard", "RAM",
                                                                 "Disk", "Disk", "Disk",        "OS"};
inline constexpr std::array<int, 8> LAPTOP_COMPONENT_OFFICE_IDS = {0, 1, 2, 3, 5, 5, 5, 6};

// Part slots of a PC (slot 0, the monitor, only counts for an all-in-one).
inline const std::array<std::string, 10> PC_COMPONENT_KEYS = {"Monitor", "Motherboard", "Cpu",  "Gpu",         "RAM",
                                                              "Disk",    "Disk",        "Disk", "PowerSupply", "OS"};
inline constexpr std::array<int, 10> PC_COMPONENT_OFFICE_IDS = {8, 2, 0, 1, 3, 5, 5, 5, 4, 6};

// Slot indexes used by the rules and the formulas.
inline constexpr int LAPTOP_CPU_SLOT = 0, LAPTOP_GPU_SLOT = 1, LAPTOP_MOTHERBOARD_SLOT = 2, LAPTOP_RAM_SLOT = 3,
                     LAPTOP_FIRST_DISK_SLOT = 4, LAPTOP_OS_SLOT = 7;
inline constexpr int PC_MONITOR_SLOT = 0, PC_MOTHERBOARD_SLOT = 1, PC_CPU_SLOT = 2, PC_GPU_SLOT = 3, PC_RAM_SLOT = 4,
                     PC_FIRST_DISK_SLOT = 5, PC_POWER_SUPPLY_SLOT = 8, PC_OS_SLOT = 9;

// Kinds that give off heat: processor, graphics card, laptop and PC.
inline constexpr std::array<bool, 10> HAS_HEAT_RELEASE = {true,  true,  false, false, false,
                                                          false, false, true,  false, true};

// Whether slot `slot` of a laptop or PC holds a part at all: the PC's
// monitor slot only on a PC of type 2 (with its own screen), the second and
// third disk slots only when that many disks are fitted.
inline bool SlotFitted(bool laptop, size_t slot, int pcType, int disksNumber) {
  const size_t firstDisk = laptop ? LAPTOP_FIRST_DISK_SLOT : PC_FIRST_DISK_SLOT;
  if (!laptop && slot == PC_MONITOR_SLOT && pcType != 2) return false;
  if (slot == firstDisk + 1 && disksNumber < 2) return false;
  return !(slot == firstDisk + 2 && disksNumber < 3);
}

// The operating-system logos built into the game: a system's logo choice k
// above 0 shows built-in logo k - 1 (0 is the company's own).
inline constexpr int OS_BUILT_IN_LOGOS = 6;

// Most memory modules a motherboard takes, by its "memory_slots" level.
inline constexpr std::array<int, 4> LaptopRamNumberValues = {1, 2, 4, 8};
inline constexpr std::array<int, 5> PcRamNumberValues = {1, 2, 4, 8, 16};

// Cost and rate factor of a PC chassis' processor cooling, by its
// "processor_cooler_type" level (box cooler, tower, water loop).
inline constexpr std::array<float, 3> PcProcessorCoolerFactors = {0.3f, 1.0f, 1.75f};

// A disk's rows that do not apply to its type: a hard disk ("disk_type"
// level 0) has no solid-state rows (4..6), a solid-state disk no hard-disk
// rows (1..3). They are neither costed, rated, stored nor talked about.
inline bool DiskCharSkipped(int typeLevel, int j) { return typeLevel == 0 ? (j >= 4 && j <= 6) : (j >= 1 && j <= 3); }
// The same for row `j` of a product of kind `kind` with levels `values`;
// never for another kind.
inline bool DiskCharSkipped(int kind, int j, const std::vector<int32_t>& values) {
  constexpr int kDiskKind = 5;
  return kind == kDiskKind && !values.empty() && DiskCharSkipped(values[0], j);
}

// The fastest a solid-state disk's interface carries, in MB/s, by its
// "disk_type" level: SATA III for both SATA kinds, then NVMe over PCIe 3.0,
// 4.0, 5.0 and 6.0. A hard disk has no SSD speeds, and the newest type
// (PCIe 7.0) carries every speed the ladders have.
inline constexpr std::array<int64_t, 7> SsdInterfaceLimits = {0, 550, 550, 3500, 7450, 14800, 28000};
inline int64_t SsdSpeedLimit(int typeLevel) {
  if (typeLevel <= 0 || typeLevel >= static_cast<int>(SsdInterfaceLimits.size()))
    return std::numeric_limits<int64_t>::max();
  return SsdInterfaceLimits[static_cast<size_t>(typeLevel)];
}
// The disk rows an interface limits: "ssd_writing" and "ssd_reading".
inline bool IsSsdSpeedChar(int j) { return j == 5 || j == 6; }

// How many development points a kind needs per unit of technology rate.
inline constexpr std::array<float, 10> _officeDevMultipliers = {1, 1, 10, 10, 10, 10, 6, 8, 5, 25};

// Characteristic rows per characteristics page, by kind (the PC by type).
const std::vector<int>& PageChars(int kind, int pcType);
// Design row types per design page, by kind.
const std::vector<std::vector<int>>& DesignChars(int kind);
// The look a kind starts from while the player has no design of it yet.
const std::string& DefaultDesignString(int kind);

// Memory slots, SATA ports, PCIe x16, PCIe x1, USB-A and USB-C ports that a
// motherboard of each form factor has room for.
struct FormFactorLimits {
  int memorySlots, sataPorts, pcieX16, pcieX1, usbA, usbC;
};
inline constexpr std::array<FormFactorLimits, 4> MotherboardFormFactors = {{
    {4, 3, 1, 0, 8, 8},
    {4, 4, 2, 1, 8, 8},
    {8, 8, 4, 2, 12, 8},
    {8, 8, 6, 2, 12, 8},
}};
// The limits of a form-factor level; levels past the table read its last row.
const FormFactorLimits& FormFactor(int level);

// Series prefix of the stored series lists: the kind key, or the PC type.
std::string SeriesPrefix(int kind, int pcType);

}  // namespace CreationTables
