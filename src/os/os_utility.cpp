// An OS's hardware requirements and recommended price; see os_utility.h.
#include "os/os_utility.h"

#include <algorithm>
#include <string>

#include "platform/numbers.h"
#include "simulation/rival_start_table.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/news_component.h"
#include "state/variables.h"

namespace {

constexpr int OS = 6, kDisk = 5;
constexpr size_t kPerformance = 9, kResourceIntensity = 11, kStorageUsage = 12;
constexpr int64_t kDiskPerMemory = 16;

int32_t LevelAt(const std::vector<int32_t>& values, size_t i) { return i < values.size() ? values[i] : 0; }

// The share of the most an OS could ask that this one asks; 0 when the
// database gives the kind no technology rates (nothing to compare with).
float Ratio(float need, float most) { return most > 0 ? Num::Bounded(need / most, -1e6f, 1e6f, 0.0f) : 0.0f; }

// The level of `kind`'s characteristic `id` an OS asks for: a x r + b is the
// share of the most it may ask (within [0, 1]), and the most is `top` of the
// way up the ladder of the game's length. Scaling by the ladder keeps every
// requirement on a level that exists, and an OS of a given year asks for the
// parts of its years rather than a fixed level that means a different figure
// on a ladder with more or fewer steps.
int32_t Level(float r, float a, float b, float top, int kind, int id) {
  const auto most = static_cast<float>(std::max(Data::ComponentMaxLevel(kind, id), 0));
  return Num::FloatToInt(Num::Bounded(a * r + b, 0, 1, 0) * top * most);
}

// A disk's capacity in GB: a hard disk's size, else its solid-state size.
int64_t DiskCapacity(const std::vector<int32_t>& v) {
  const int32_t type = LevelAt(v, 0);
  return type == 0 ? Data::ComponentValue(kDisk, 1, LevelAt(v, 1)) : Data::ComponentValue(kDisk, 4, LevelAt(v, 4));
}

// The highest hard-disk size level a capacity fills (0 below the smallest).
int32_t SizeLevelFilled(int64_t capacity) {
  int32_t level = 0;
  const int32_t top = Data::ComponentMaxLevel(kDisk, 1);
  while (level < top && int64_t{Data::ComponentValue(kDisk, 1, level + 1)} <= capacity) ++level;
  return level;
}

// A part's levels as a requirement row of kind `k`.
std::vector<int32_t> RequirementRow(size_t k, const std::vector<int32_t>& levels) {
  if (OSUtility::RequirementKinds[k] == kDisk) return {SizeLevelFilled(DiskCapacity(levels))};
  std::vector<int32_t> row;
  for (int id : OSUtility::RequirementChars()[k]) row.push_back(LevelAt(levels, static_cast<size_t>(id)));
  return row;
}

// The requirement `need` of kind `k` lowered to what one of `parts` gives:
// unchanged when a part meets it; else, per characteristic, the lower of
// the need and the part's level, from the part that leaves the most of the
// need (as shares of each ladder). Without parts the need stands.
std::vector<int32_t> MetByAPart(size_t k, const std::vector<int32_t>& need,
                                const std::vector<std::vector<int32_t>>& parts) {
  const std::vector<int>& chars = OSUtility::RequirementChars()[k];
  const int kind = OSUtility::RequirementKinds[k];
  std::vector<int32_t> best = need;
  float bestScore = -1.0f;
  for (const std::vector<int32_t>& part : parts) {
    std::vector<int32_t> met(need.size());
    float score = 0.0f;
    for (size_t j = 0; j < need.size(); ++j) {
      met[j] = std::min(need[j], LevelAt(part, j));
      const int id = j < chars.size() ? chars[j] : 0;
      score += static_cast<float>(met[j]) / static_cast<float>(std::max(Data::ComponentMaxLevel(kind, id), 1));
    }
    if (met == need) return need;
    if (score > bestScore) {
      bestScore = score;
      best = std::move(met);
    }
  }
  return best;
}

}  // namespace

int OSUtility::YearOf(const std::string& date, int fallback) {
  // "dd.MM.yyyy": the year is what follows the last dot.
  const size_t dot = date.rfind('.');
  if (dot == std::string::npos || dot + 1 >= date.size()) return fallback;
  int year = 0;
  for (size_t i = dot + 1; i < date.size(); ++i) {
    if (date[i] < '0' || date[i] > '9' || year > 100000) return fallback;
    year = year * 10 + (date[i] - '0');
  }
  return year;
}

std::vector<std::vector<int32_t>> OSUtility::PartsOnSale(size_t k, int year) {
  std::vector<std::vector<int32_t>> parts;
  if (k >= RequirementKinds.size()) return parts;
  const int kind = RequirementKinds[k];
  // A date that cannot be read never hides a part.
  const auto released = [year](const std::string& date) { return YearOf(date, year) <= year; };
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    const int count = Data::GetComponentsNumber(kind, c);
    for (int n = 0; n < count; ++n) {
      const NewsComponent& r = Data::GetNewComponent(kind, c, n);
      if (released(r.release_date)) parts.push_back(RequirementRow(k, r.values_arr.value));
    }
  }
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(kind)];
  const int own = Data::GetInt(K + "Amount", 0);
  for (int n = 0; n < own; ++n) {
    const std::string N = std::to_string(n);
    if (Data::GetBool(K + "DevFinished" + N, false) && released(Data::GetString(K + "ReleaseDate" + N, "")))
      parts.push_back(RequirementRow(k, Data::GetIntArray(K + "Values" + N)));
  }
  // Before any release the rivals' first products stand for the market.
  if (parts.empty())
    for (const RivalKindStart& start : RivalStartTable::KindStarts())
      if (start.kind == kind) parts.push_back(RequirementRow(k, start.levels));
  return parts;
}

const std::array<std::vector<int>, 4>& OSUtility::RequirementChars() {
  static const std::array<std::vector<int>, 4> chars = {{{0, 1}, {0, 1, 4}, {0, 1, 2}, {1}}};
  return chars;
}

std::vector<std::vector<int32_t>> OSUtility::GetOsSystemRequirements(const std::vector<int32_t>& values) {
  return GetOsSystemRequirements(values, TimeController::Year);
}

std::vector<std::vector<int32_t>> OSUtility::GetOsSystemRequirements(const std::vector<int32_t>& values, int year) {
  // Every OS has all its characteristics; a shorter or longer list comes from
  // a damaged record, and the missing levels count as the lowest.
  if (values.size() != static_cast<size_t>(kCharCount))
    CustomDebug::LogError("OS requirements: " + std::to_string(values.size()) + " / " + std::to_string(kCharCount));

  float Scpu = 0, Sgpu = 0, Sram = 0, Sdisk = 0, Mcpu = 0, Mgpu = 0, Mram = 0, Mdisk = 0;
  for (size_t i = 0; i < static_cast<size_t>(kCharCount) && i < values.size(); ++i) {
    const int id = static_cast<int>(i);
    const auto t = static_cast<float>(Data::ComponentTechnologyRate(OS, id, std::max(values[i], 0)));
    const auto T = static_cast<float>(Data::ComponentTechnologyRate(OS, id, Data::ComponentMaxLevel(OS, id)));
    Scpu += CharCpuInfluence[i] * t;
    Sgpu += CharGpuInfluence[i] * t;
    Sram += CharRamInfluence[i] * t;
    Sdisk += CharDiskInfluence[i] * t;
    Mcpu += CharCpuInfluence[i] * T;
    Mgpu += CharGpuInfluence[i] * T;
    Mram += CharRamInfluence[i] * T;
    Mdisk += CharDiskInfluence[i] * T;
  }

  // Tuning for performance and a light footprint eases the load.
  const auto k = static_cast<float>(200 - LevelAt(values, kPerformance) - LevelAt(values, kResourceIntensity));
  const auto Ncpu = static_cast<float>(Num::FloatToInt(Num::Pow(Scpu, 1.17f) * k / 550.0f));
  const auto Ngpu = static_cast<float>(Num::FloatToInt(Num::Pow(Sgpu, 1.17f) * k / 550.0f));

  const float rc = Ratio(Ncpu, Mcpu);
  const float rg = Ratio(Ngpu, Mgpu);
  const float rr = Ratio(Sram * k / 160.0f, Mram);
  const float rd = Ratio(Sdisk * static_cast<float>(100 - LevelAt(values, kStorageUsage)) / 250.0f, Mdisk);
  // A top OS asks for a processor with a few cores at a middling clock, a
  // card with a little memory, memory of the newer types with modules of
  // half the ladder, and a disk of up to a third of the hard-disk ladder.
  const int32_t memory = Level(rr, 1.25f, -0.25f, 0.5f, 3, 1);
  // The disk holds at least kDiskPerMemory times the memory it asks for
  // (the system, its swap and the user's files), as far as the ladder goes.
  int32_t disk = Level(rd, 3.0f, -0.3f, 0.35f, 5, 1);
  const int64_t memoryGb = Data::ComponentValue(3, 1, memory);
  while (disk < Data::ComponentMaxLevel(5, 1) && int64_t{Data::ComponentValue(5, 1, disk)} < memoryGb * kDiskPerMemory)
    ++disk;
  std::vector<std::vector<int32_t>> needs = {
      {Level(rc, 1.2f, -0.17f, 0.16f, 0, 0), Level(rc, 1.22f, -0.22f, 0.4f, 0, 1)},
      {Level(rg, 1.33f, -0.17f, 0.18f, 1, 0), Level(rg, 1.25f, -0.25f, 0.5f, 1, 1),
       Level(rg, 1.25f, -0.25f, 0.33f, 1, 4)},
      {Level(rr, 1.33f, -0.17f, 0.75f, 3, 0), memory, Level(rr, 1.17f, -0.17f, 0.6f, 3, 2)},
      {disk},
  };
  // No OS asks for hardware nobody sells in its year.
  for (size_t k = 0; k < needs.size(); ++k) needs[k] = MetByAPart(k, needs[k], PartsOnSale(k, year));
  return needs;
}

int32_t OSUtility::GetOSRecommendedPrice(int32_t technologyRate) {
  // Before the player's first OS the best rate is 1; a damaged one below 1 reads as 1.
  const int32_t best = std::max(Data::GetInt("OSMaxTechRate", 1), 1);
  const int64_t price = int64_t{technologyRate / 40} +
                        Num::FloatToInt(static_cast<float>(technologyRate) / static_cast<float>(best) * 40.0f);
  return static_cast<int32_t>(std::clamp<int64_t>(price, 1, 250));
}
