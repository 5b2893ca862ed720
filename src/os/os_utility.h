// What an operating system asks of the hardware it runs on, and the price a
// player would expect to pay for it. The richer an OS's features (weighted
// per kind of hardware they load), the stronger the processor, graphics
// card, memory and disk it needs; tuning for performance and a light
// footprint lowers the needs again. An OS never asks for more than the
// parts on sale in its release year can give: every kind's requirement is
// met by at least one part on the market that year. Nothing is stored: both
// answers are worked out from the OS's levels, the market (and the player's
// best OS) on every call.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class OSUtility {
 public:
  // Number of characteristics of an operating system.
  static constexpr int kCharCount = 28;

  // How much each OS characteristic loads the processor, graphics card,
  // memory and disk (the processor and graphics card feel the same load).
  static constexpr std::array<float, kCharCount> CharCpuInfluence = {5,    5, 5, 5, 3, 0.5f, 5, 3, 3, 0, 1, 0, 0, 0,
                                                                     0.5f, 2, 2, 2, 2, 2,    2, 2, 2, 2, 2, 2, 2, 2};
  static constexpr std::array<float, kCharCount> CharGpuInfluence = CharCpuInfluence;
  static constexpr std::array<float, kCharCount> CharRamInfluence = {
      3,    3,    3,    5,    1,    1,    3,    3,    3,    0,    1,    0,    0,    0,
      0.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f, 2.5f};
  static constexpr std::array<float, kCharCount> CharDiskInfluence = {2, 2, 2, 2, 2, 5, 2, 2, 2, 0, 0, 0, 0, 0,
                                                                      3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

  // The hardware kinds of the requirements, in their order, and for each the
  // characteristics whose level is required: processor cores and base
  // frequency; graphics memory size, memory clock and core frequency; memory
  // type, size and clock; disk size.
  static constexpr std::array<int, 4> RequirementKinds = {0, 1, 3, 5};
  static const std::array<std::vector<int>, 4>& RequirementChars();

  // The required levels of an OS with characteristic levels `values` (28 of
  // them; missing ones count as level 0) released in `year` (the game's
  // current year when left out): one array per kind of RequirementKinds, one
  // level per characteristic of RequirementChars.
  static std::vector<std::vector<int32_t>> GetOsSystemRequirements(const std::vector<int32_t>& values);
  static std::vector<std::vector<int32_t>> GetOsSystemRequirements(const std::vector<int32_t>& values, int year);

  // The parts of kind RequirementKinds[k] on sale in `year`, each as its
  // levels of RequirementChars[k] (a disk as the hard-disk size level its
  // capacity fills): the rivals' and the player's products released by the
  // end of that year, or, when none is, the levels the rivals start the
  // game with.
  static std::vector<std::vector<int32_t>> PartsOnSale(size_t k, int year);
  // The year of a date "dd.MM.yyyy"; `fallback` when it has none.
  static int YearOf(const std::string& date, int fallback);

  // A whole-dollar price of 1 to 250 for an OS of `technologyRate`, against
  // the best rate of the player's released operating systems.
  static int32_t GetOSRecommendedPrice(int32_t technologyRate);
};
