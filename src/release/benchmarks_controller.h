// Benchmark scores: one whole number per released product, computed from its
// characteristic levels (a laptop or PC adds weighted scores of its parts),
// and one ranking per product kind, best first. The rankings are saved with
// the game ("benchmarks_data") and read by the benchmarks app, the release
// reveal (the player's place), the game tester and the game-release event.
//
// Every product released by anyone gets an entry, so the lists only grow
// with play; they never grow by themselves. The calibration entries (the
// lowest and highest possible scores of each kind, for tuning) live only in
// memory and are never saved, so starting the game repeatedly adds nothing.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/event.h"
#include "state/news_component.h"

// One ranking entry. Entries are shared: a caller keeps the pointer it got
// and finds its place by identity, whatever the scores around it.
struct BenchmarkProduct {
  int company = -1;  // -1 the player, else the rival 0..22
  int id = 0;        // product number (player) or catalogue index (rival)
  int score = 0;
  // Calibration entries only: the label shown instead of a product name
  // ("Min value", "Max value"); such entries are never saved.
  std::string label;
  bool calibration = false;
};

using BenchmarkEntry = std::shared_ptr<BenchmarkProduct>;

class BenchmarksController {
 public:
  static inline BenchmarksController* Instance = nullptr;

  // Per-kind weights of each characteristic, and of each kind as a whole.
  static const std::array<std::vector<float>, 10> CharWeights;
  static constexpr std::array<float, 10> OfficeWeights = {3, 5, 7, 2, 1.45f, 1.55f, 1.3f, 0.75f, 0.75f, 0.75f};
  // Weight of each part slot of a laptop and of a PC.
  static constexpr std::array<float, 8> LaptopComponentWeights = {0.6f,  0.75f, 0.15f, 0.09f,
                                                                  0.06f, 0.06f, 0.06f, 0.15f};
  static constexpr std::array<float, 10> PCComponentWeights = {0.15f, 0.15f, 0.45f, 0.6f,  0.06f,
                                                               0.06f, 0.06f, 0.06f, 0.09f, 0.15f};

  BenchmarksController();
  ~BenchmarksController();
  BenchmarksController(const BenchmarksController&) = delete;
  BenchmarksController& operator=(const BenchmarksController&) = delete;

  // Calibration switch: add the lowest and highest possible score of every
  // kind (in memory only) when the game screen starts.
  bool addMinAndMaxValues = false;

  // When the game screen starts: loads the saved lists, then the calibration
  // entries when switched on.
  void Start();
  // Reads "benchmarks_data" and subscribes to the save. Entries entered
  // before the load stay and are merged in score order.
  void LoadBenchmarkData();
  // Writes every kind's list as "benchmarks_data" (run on every save).
  void SaveData() const;
  // The saved text of the current lists.
  std::string ToJson() const;

  // ---- Scores ---------------------------------------------------------------------
  static int GetBenchmarkPoints(int officeId, const std::vector<int32_t>& values);
  static int GetLaptopBenchmarkPoints(const std::vector<int32_t>& values,
                                      const std::vector<int32_t>& componentCompanies,
                                      const std::vector<int32_t>& componentIds, int ramNumber, int disksNumber,
                                      int maxRamClockLevel, int maxCpuHeatRelease, int maxGpuHeatRelease);
  static int GetPCBenchmarkPoints(int pcType, const std::vector<int32_t>& values,
                                  const std::vector<int32_t>& componentCompanies,
                                  const std::vector<int32_t>& componentIds, int gpuNumber, int ramNumber,
                                  int disksNumber, int maxRamClockLevel, int maxCpuHeatRelease, int maxGpuHeatRelease);
  // Score of a rival's record of kind `office`.
  static int GetComponentBenchmarkPoints(int office, const NewsComponent& component);
  // Score of the player's product `id` of kind `office` from its stored keys.
  static int GetPlayerBenchmarkPoints(int office, int id);

  // ---- Rankings ---------------------------------------------------------------------
  BenchmarkEntry AddBenchmarkProduct(int office, int company, int id, int score);
  // Scores a rival's just-released record and enters it.
  BenchmarkEntry AddBenchmarkProduct(int office, int company, int id, const NewsComponent& component);
  // Scores the player's product and enters it: (score, entry).
  std::pair<int, BenchmarkEntry> AddPlayerBenchmarkProduct(int office, int id);
  // A copy of kind `officeId`'s list, best first (empty without entries).
  std::vector<BenchmarkEntry> GetBenchmarksList(int officeId) const;
  // 1-based place of `entry` in its kind's list; 0 when it is not there.
  int GetPlace(int officeId, const BenchmarkProduct* entry) const;
  // The calibration entries (see addMinAndMaxValues); added once per object.
  void AddMinAndMaxValues();

 private:
  static void SortBestFirst(std::vector<BenchmarkEntry>& list);
  std::array<std::optional<std::vector<BenchmarkEntry>>, 10> _products;
  Subscription _saveSubscription;
  // What the last save stored (see SaveData).
  mutable std::vector<int32_t> _savedRanks;
  mutable std::string _savedText;
  bool _calibrationAdded = false;
};
