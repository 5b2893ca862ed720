// The product formulas: how a product's characteristic levels (and, for a
// laptop or PC, its parts) turn into the three numbers the whole economy runs
// on: the production cost of one unit, the heat release and the technology
// rate. The designer, the rivals' monthly simulation and their releases, the
// product browser and the benchmarks all compute with these functions, so a
// product costs the same wherever it is looked at.
//
// The functions read the component database and the store, and nothing else;
// they keep no state. Every fractional factor is applied in single precision
// and truncated toward zero term by term, as the in-game numbers have always
// been computed. Missing database entries read as 0 and never divide by zero.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Cost, heat and technology rate of one product.
struct ProductParametrs {
  int32_t cost = 0;
  int32_t heat = 0;
  int32_t technologyRate = 0;
  bool operator==(const ProductParametrs&) const = default;
};

// The same for a laptop or PC, with the levels of the part used in each slot
// (no entry for a slot that was skipped) and the chassis' own technology rate,
// which sets the development points of the device.
struct AssembledParametrs {
  int32_t cost = 0;
  int32_t heat = 0;
  int32_t technologyRate = 0;
  std::vector<std::optional<std::vector<int32_t>>> partLevels;
  int32_t chassisTechnologyRate = 0;
};

// How many memory modules, disks and graphics cards a laptop or PC holds.
struct DeviceCounts {
  int ram = 1;
  int disks = 1;
  int gpu = 1;
  bool operator==(const DeviceCounts&) const = default;
};

class ProductFormulas {
 public:
  // The counts within what the motherboard of levels `motherboard` takes: as
  // many modules as its memory slots allow (one of the kind's module counts),
  // one to three disks as its SATA ports and M.2 slots allow, and for a PC
  // one graphics card per PCIe x16 slot plus one, at most four. A count out
  // of range (a damaged save) falls back to the nearest one allowed.
  static DeviceCounts BoundDeviceCounts(bool pc, const std::vector<int32_t>& motherboard, DeviceCounts counts);
  // The counts stored with the player's laptop (7) or PC (9) number `n`, bounded by its motherboard.
  static DeviceCounts StoredDeviceCounts(int kind, int n);

  // Cost, heat and rate of a single component of kind `officeID` (any kind but
  // laptop and PC) at `values`, its level per characteristic.
  static ProductParametrs GetParametrs(const std::vector<int32_t>& values, int officeID, float factoryMultiplier);

  // The technology rate alone: every characteristic's rate summed, no kind rules.
  static int32_t GetComponentTechRate(int officeId, const std::vector<int32_t>& values);

  // Technology rate a processor (0) or graphics card (1) loses when its heat
  // release is capped at `maxHeatRelease` percent (100: no cap). `values` is unused.
  static int32_t GetLockedProductTechnologyRateDecrease(int officeId, const std::vector<int32_t>& values,
                                                        int maxHeatRelease, int technologyRate);

  // A laptop of chassis levels `values` built from the parts in
  // `componentCompanies` / `componentIds` (company -1: the player's product).
  // `laptopManufacturer` is -1 for the player's laptop, else the rival. With
  // `inCreation` only the slots marked in `componentsSelected` count (the
  // designer's half-built device). `maxRamClockLevel` below 0 means the memory
  // runs at its own clock; the heat caps are percentages, 100 meaning none.
  static AssembledParametrs GetLaptopParametrs(int laptopManufacturer, const std::vector<int32_t>& values,
                                               const std::vector<int32_t>& componentCompanies,
                                               const std::vector<int32_t>& componentIds, int ramNumber, int disksNumber,
                                               float factoryMultiplier, bool inCreation,
                                               const std::vector<float>& contractMultipliers, int maxRamClockLevel,
                                               int maxCpuHeatRelease, int maxGpuHeatRelease,
                                               const std::vector<bool>& componentsSelected = {});

  // A PC of type `pcType` (0 standard, 1 mini, 2 all-in-one); otherwise as the laptop.
  static AssembledParametrs GetPcParametrs(int pcType, int pcManufacturer, const std::vector<int32_t>& values,
                                           const std::vector<int32_t>& componentCompanies,
                                           const std::vector<int32_t>& componentIds, int gpuNumber, int ramNumber,
                                           int disksNumber, float factoryMultiplier, bool inCreation,
                                           const std::vector<float>& contractMultipliers, int maxRamClockLevel,
                                           int cpuMaxHeatRelease, int gpuMaxHeatRelease,
                                           const std::vector<bool>& componentsSelected = {});

  // Single-precision number as the game writes it in texts and logs: the
  // shortest digits that read back as the same number, always with '.'.
  static std::string FloatText(float value);
};
