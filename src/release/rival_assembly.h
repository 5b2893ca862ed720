// How a rival builds a laptop or PC: slot by slot, from the products on sale
// at that moment (its own, the other rivals', or one of the player's newest,
// which the player must first agree to sell through a purchase request).
// Candidates are filtered by what the device can take, scored by technology
// for the money, and the best one fills the slot; what it brings (memory
// limits, heat) is carried into the next slot. A slot that finds nothing
// starts the device again with another processor; when no processor is left
// the release fails.
//
// Every step is an awaited task because a purchase request may wait for the
// player's answer; the day tick waits with it.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/routine.h"

class RivalAssembly {
 public:
  // What the assembly needs from its owner (the news manager).
  struct Hooks {
    // The next contract multiplier of the pool (0.75..1.1).
    std::function<float()> contractValue;
    // Asks the player to sell `copies` copies of product `id` of kind `officeID`
    // to `company` at `wanted` x its price, accepting down to `minimum`. Answers
    // 0 when refused, else the agreed price multiplier. Empty: always refused.
    std::function<Task<float>(int company, int officeID, int id, int64_t copies, float wanted, float minimum,
                              bool isPc)>
        requestPartnership;
    std::function<void()> forceClosePartnership;
  };
  Hooks hooks;
  // Logs the filters' reasons.
  bool debug = false;

  // Values carried from slot to slot.
  struct Carried {
    int32_t ramType = 0, ramAmount = 1, maxRamSize = 0, maxRamClock = 0, heatRelease = 0;
  };
  // One slot's outcome: the chosen product (id -1 when none), the carried
  // values after it and its contract multiplier.
  struct SlotResult {
    int32_t company = -1, id = -1;
    Carried carried;
    float contractMult = 1.0f;
  };
  // A finished device: the part in every slot, the memory modules, the
  // processor heat share (laptops) and the graphics-card count (PCs).
  struct Device {
    std::vector<int32_t> companies, ids;
    std::vector<float> contractMults;
    int32_t ramAmount = 1;
    int32_t maxHeatReleasePercent = 100;
    int32_t gpuNumber = 1;
  };

  // Lowest processor heat share the laptop heat rule goes to.
  static constexpr int kMinHeatReleasePercent = -100;

  // The laptop of rival `company` at levels `values` (its cooling level may
  // not change here) and performance target `performanceMultiplier`.
  Task<Device> AssembleLaptop(int company, std::vector<int32_t> values, float performanceMultiplier);
  // The PC of type `pcType`; `values` may lose its water cooling.
  Task<Device> AssemblePc(int company, int pcType, float performanceMultiplier, std::vector<int32_t>* values);

  // One laptop slot of kind `officeID`.
  Task<SlotResult> InstallLaptopComponent(int officeID, float performanceMultiplier, Carried carried,
                                          int manufacturerCompany, int cooling);
  // One PC slot.
  Task<SlotResult> InstallPcComponent(int officeID, int pcType, float performanceMultiplier, Carried carried,
                                      int manufacturerCompany, int cpuCooling, bool gpuWaterCooling);

  // The PC's split of its release multiplier: (type, performance share).
  static std::pair<int, float> SplitPcMultiplier(float multiplier);
  // Largest motherboard form-factor level a PC takes.
  static int MaxFormFactor(int pcType, float performanceMultiplier);

  // Processors tried in the current release.
  const std::vector<std::pair<int, int>>& UsedCpus() const { return _usedCpus; }

 private:
  struct Slot;
  Task<SlotResult> InstallComponent(Slot slot, Carried carried);
  std::string UsedCpusText() const;
  // A new device of `slots` empty slots for rival `company`; forgets the
  // processors and the disk of the last one.
  Device BeginDevice(int company, size_t slots, float contractMult);

  std::vector<std::pair<int, int>> _usedCpus;
  std::pair<int, int> _usedDisk{-1, -1};
  int _curReleaseCompany = 0;
};
