// Benchmark scores and rankings; see benchmarks_controller.h.
#include "release/benchmarks_controller.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/product_formulas.h"
#include "platform/numbers.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/variables.h"

// Turns the characteristic levels of a product into one whole-number score and keeps a ranking per
// kind, best first. GetBenchmarkPoints weighs and sums the levels of a single kind and hands the
// sum to Finish; laptops and PCs do the same for their body, then add PartsScore, which scores
// each fitted part through GetBenchmarkPoints again. AddBenchmarkProduct places the resulting
// entry in _products, which ToJson and SaveData write out and LoadBenchmarkData merges back in.
// The tables and _products share one index, the kind number 0..9, so their order must stay the
// same.
const std::array<std::vector<float>, 10> BenchmarksController::CharWeights = {{
    {5, 2, 2, 2, 2, 0.25f, 0.5f, 10, 3, 3, 3},
    {3, 5, 4, 3, 2, 2, 2, 2, 5, 2, 2, 3, 0.5f, 0.5f, 0.1f, 0.1f, 2},
    std::vector<float>(21, 1.0f),
    {10, 5, 4, 1},
    {10, 2, 3, 1, 1, 1, 3},
    {5, 3, 3, 3, 3, 3, 3},
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
    std::vector<float>(29, 1.0f),
    {5, 5, 2, 2, 2, 4, 3, 4, 4, 3, 3, 3, 2, 3, 2, 3, 2},
    {5, 5, 5, 5, 5, 3, 3, 3, 3, 3, 1, 1, 1},
}};

namespace {

// Indexes into the weight tables, the office keys and _products. Kinds without a constant here
// take the plain weighted sum in GetBenchmarkPoints.
constexpr int kCpu = 0, kGpu = 1, kMotherboard = 2, kRAM = 3, kDisk = 5, kLaptop = 7, kPC = 9;

// A characteristic past the end of its weight row weighs 0, so a longer level array adds nothing
// instead of reading outside the row. The kind itself is not checked here: callers pass 0..9.
float Weight(int kind, size_t i) {
  const auto& w = BenchmarksController::CharWeights[static_cast<size_t>(kind)];
  return i < w.size() ? w[i] : 0.0f;
}

// (OfficeWeight x sum)^1.05, truncated; a negative or broken sum scores 0.
int Finish(int kind, int64_t sum) {
  // With RAM (weight 2) and a sum of 100, x is 200 and 200^1.05 is about 260.7, so the score is
  // 260.
  const float x = BenchmarksController::OfficeWeights[static_cast<size_t>(kind)] * static_cast<float>(sum);
  // Written as a negated test so that NaN, which fails every comparison, ends up here too.
  if (!(x > 0.0f)) return 0;
  return Num::FloatToInt(Num::Pow(x, 1.05f));
}

// Heat-limit factor: how much of a capped part's score is lost.
float CapLoss(int limit) {
  // A limit of 100 or more loses nothing and 0 or less loses everything. In between the loss is
  // bent by the power: a limit of 75 gives 0.25^1.5 = 0.125, an eighth of the score.
  if (limit >= 100) return 0.0f;
  const int l = std::max(limit, 0);
  return Num::Pow(static_cast<float>(100 - l) / 100.0f, 1.5f);
}

// Levels of the part in one slot: the player's stored product or the rival's record.
std::optional<std::vector<int32_t>> PartLevels(int slotKind, int company, int id) {
  // Any negative company means the player, whose levels are read from the stored key made of the
  // kind's name, "Values" and the product number.
  if (company < 0)
    return Data::GetIntArray(Variables::OfficeKeys[static_cast<size_t>(slotKind)] + "Values" + std::to_string(id));
  // The indexes are checked before the catalogue is asked. A bad one is logged and gives no
  // levels, so PartsScore leaves out that slot and still counts the others.
  if (company >= Data::COMPANY_COUNT || id < 0 || id >= Data::GetComponentsNumber(slotKind, company)) {
    CustomDebug::LogError("Benchmark part missing: " + std::to_string(slotKind) + " " + std::to_string(company) + " " +
                          std::to_string(id));
    return std::nullopt;
  }
  return Data::GetNewComponent(slotKind, company, id).Values();
}

// Each part becomes a whole number before it is added, so the total is summed in 64-bit integers.
int64_t g64(float weight, int points) { return Num::ToLong(weight * static_cast<float>(points)); }

// The parts of a laptop or PC added to its body score.
int64_t PartsScore(bool laptop, const std::vector<int32_t>& companies, const std::vector<int32_t>& ids, int pcType,
                   int gpuNumber, int ramNumber, int disksNumber, int maxRamClockLevel, int maxCpu, int maxGpu) {
  // Both factors are the share to take away, not the share to keep: 0 for an uncapped part, 1 for
  // one capped to nothing.
  const float fg = CapLoss(maxGpu);
  const float fc = CapLoss(maxCpu);
  // Must match the lengths of LaptopComponentWeights and PCComponentWeights, which are indexed by
  // slot below.
  const size_t slots = laptop ? 8 : 10;
  int64_t total = 0;
  for (size_t s = 0; s < slots; ++s) {
    // The number of disks only matters here, in deciding which slots are fitted; each fitted disk
    // then adds its own score. A record with fewer companies or ids than slots simply has fewer
    // parts.
    if (!CreationTables::SlotFitted(laptop, s, pcType, disksNumber) || s >= companies.size() || s >= ids.size())
      continue;
    const int kind =
        laptop ? CreationTables::LAPTOP_COMPONENT_OFFICE_IDS[s] : CreationTables::PC_COMPONENT_OFFICE_IDS[s];
    const float w =
        laptop ? BenchmarksController::LaptopComponentWeights[s] : BenchmarksController::PCComponentWeights[s];
    auto levels = PartLevels(kind, companies[s], ids[s]);
    if (!levels) continue;
    int64_t g = g64(w, BenchmarksController::GetBenchmarkPoints(kind, *levels));
    if (kind == kRAM) {
      // Level 2 is the memory clock. When it exceeds what the device allows, the part is scored
      // again at the allowed level; a negative limit means none. `levels` is a local copy, so the
      // part's own record keeps its level.
      if (maxRamClockLevel >= 0 && levels->size() > 2 && (*levels)[2] > maxRamClockLevel) {
        (*levels)[2] = maxRamClockLevel;
        g = g64(w, BenchmarksController::GetBenchmarkPoints(kind, *levels));
      }
      // One memory module is scored once and counted for each module fitted.
      total += g * ramNumber;
    } else if (kind == kGpu) {
      // With g = 1000 and a heat limit of 75 the loss is 125 and 875 remains. A PC with two such
      // cards adds 1750, while a laptop counts its card once whatever gpuNumber says.
      const int64_t term = g - Num::ToLong(fg * static_cast<float>(g));
      total += laptop ? term : term * gpuNumber;
    } else if (kind == kCpu) {
      total += g - Num::ToLong(fc * static_cast<float>(g));
    } else {
      total += g;
    }
  }
  return total;
}

// Sums stay in 64 bits until this point, so many strong parts end at the largest int instead of
// wrapping to a negative score.
int ClampScore(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX)); }

}  // namespace

BenchmarksController::BenchmarksController() { Instance = this; }

BenchmarksController::~BenchmarksController() {
  // A newer controller may have taken over Instance already; destroying the older one must not
  // clear it.
  if (Instance == this) Instance = nullptr;
}

// The saved lists come first, then the calibration entries are placed among them by score.
void BenchmarksController::Start() {
  LoadBenchmarkData();
  if (addMinAndMaxValues) AddMinAndMaxValues();
}

// Each level is turned into a technology rate and weighted; some rates are also multiplied by the
// value of a related characteristic. The terms are summed and scaled by Finish. Laptops and PCs
// passed here directly get the plain sum, without parts.
int BenchmarksController::GetBenchmarkPoints(int k, const std::vector<int32_t>& values) {
  if (k < 0 || k >= Variables::KIND_COUNT) return 0;
  // A missing level reads as 0, so the cases below may look at a related characteristic even when
  // the array is short.
  auto level = [&](size_t i) { return i < values.size() ? values[i] : 0; };
  // Widened to 64 bits because rates and values are multiplied together below, which could
  // overflow an int.
  auto value = [&](size_t j) { return static_cast<int64_t>(Data::ComponentValue(k, static_cast<int>(j), level(j))); };
  auto rate = [&](size_t i) {
    return static_cast<int64_t>(Data::ComponentTechnologyRate(k, static_cast<int>(i), level(i)));
  };

  // Core count (processor) or core clock (graphics card) scales the
  // per-core characteristics.
  float coreMultiplier = 1.0f;
  if (k == kCpu) {
    // Without levels there is no core count to scale by. Otherwise the power makes further cores
    // count a little less: 8 cores multiply by about 6.5, not 8.
    if (values.empty()) return 0;
    coreMultiplier = Num::Pow(static_cast<float>(value(0)), 0.9f);
  } else if (k == kGpu) {
    if (values.size() <= 4) return 0;
    const float f = static_cast<float>(value(4));
    // The top clock cancels out of the product below, which leaves clock / base clock. The lowest
    // level therefore gives 1, and twice the base clock gives 2^0.75, about 1.68.
    const float ftop = static_cast<float>(Data::ComponentValue(k, 4, Data::ComponentMaxLevel(k, 4)));
    const float fbase = static_cast<float>(Data::ComponentValue(k, 4, 0));
    // A database without clock figures leaves the cores unscaled.
    coreMultiplier = (ftop > 0.0f && fbase > 0.0f) ? Num::Pow((f / ftop) * (ftop / fbase), 0.75f) : 1.0f;
  }
  // A broken multiplier drops only the terms it scales; the remaining characteristics still count.
  if (!std::isfinite(coreMultiplier)) coreMultiplier = 0.0f;

  int64_t sum = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    const float w = Weight(k, i);
    // The plain term, kept unless a case below replaces it for this kind and index.
    float term = w * static_cast<float>(rate(i));
    switch (k) {
      case kCpu:
        // Only these per-core characteristics grow with the core count; the other terms count once
        // per processor.
        if (i == 1 || i == 2) term = coreMultiplier * static_cast<float>(rate(i)) * w;
        if (i == 7) term = w * static_cast<float>(rate(7) * value(5));
        break;
      case kGpu:
        if (i == 5 || i == 6 || i == 7 || i == 9 || i == 10) term = coreMultiplier * static_cast<float>(rate(i)) * w;
        if (i == 15) term = w * static_cast<float>(rate(15) * value(14));
        break;
      case kMotherboard:
        // These rates describe one unit of something, so they are multiplied by the value of the
        // characteristic that goes with them.
        if (i == 2 || i == 5) term = w * static_cast<float>(rate(i) * value(1));
        if (i == 7) term = w * static_cast<float>(rate(7) * value(6));
        if (i == 9) term = w * static_cast<float>(rate(9) * value(8));
        // Value 11 counts two thirds as much as value 10: with 3 and 2 the rate is multiplied by 3
        // / 1.5 + 2 = 4.
        if (i == 12)
          term =
              (static_cast<float>(value(11)) / 1.5f + static_cast<float>(value(10))) * static_cast<float>(rate(12)) * w;
        if (i == 15) term = w * static_cast<float>((value(13) + value(14)) * rate(15));
        break;
      case kRAM:
        // A level of 1 or more in characteristic 3 raises this term by 5 percent, on top of that
        // characteristic's own term: 1000 becomes about 1050.
        if (i == 1 && level(3) >= 1) term = w * static_cast<float>(rate(1)) * 1.05f;
        break;
      case kDisk:
        // Level 0 of a disk decides which of its other characteristics apply; those that do not
        // must add nothing, whatever level is stored for them.
        if (CreationTables::DiskCharSkipped(level(0), i)) term = 0.0f;
        break;
      default:
        break;
    }
    sum += Num::ToLong(term);
  }
  return Finish(k, sum);
}

int BenchmarksController::GetLaptopBenchmarkPoints(const std::vector<int32_t>& values,
                                                   const std::vector<int32_t>& componentCompanies,
                                                   const std::vector<int32_t>& componentIds, int ramNumber,
                                                   int disksNumber, int maxRamClockLevel, int maxCpuHeatRelease,
                                                   int maxGpuHeatRelease) {
  int64_t sum = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    sum += Num::ToLong(Weight(kLaptop, i) *
                       static_cast<float>(Data::ComponentTechnologyRate(kLaptop, static_cast<int>(i), values[i])));
  }
  // The power in Finish applies to the body alone. The parts have been through their own Finish
  // and are added as they are.
  int64_t result = Finish(kLaptop, sum);
  // The 0 and the 1 fill the PC type and the graphics card count; PartsScore does not multiply a
  // laptop's card by that count.
  result += PartsScore(true, componentCompanies, componentIds, 0, 1, ramNumber, disksNumber, maxRamClockLevel,
                       maxCpuHeatRelease, maxGpuHeatRelease);
  return ClampScore(result);
}

int BenchmarksController::GetPCBenchmarkPoints(int pcType, const std::vector<int32_t>& values,
                                               const std::vector<int32_t>& componentCompanies,
                                               const std::vector<int32_t>& componentIds, int gpuNumber, int ramNumber,
                                               int disksNumber, int maxRamClockLevel, int maxCpuHeatRelease,
                                               int maxGpuHeatRelease) {
  // PC types 1 and 2 leave out the last three or four characteristics: of 13 levels, 10 or 9 are
  // scored. The size is tested first because an unsigned subtraction below zero would wrap to a
  // huge count.
  size_t count = values.size();
  if (pcType == 2)
    count = count >= 4 ? count - 4 : 0;
  else if (pcType == 1)
    count = count >= 3 ? count - 3 : 0;
  auto level = [&](size_t i) { return i < values.size() ? values[i] : 0; };
  auto value = [&](size_t j) { return static_cast<int64_t>(Data::ComponentValue(kPC, static_cast<int>(j), level(j))); };
  auto rate = [&](size_t i) {
    return static_cast<int64_t>(Data::ComponentTechnologyRate(kPC, static_cast<int>(i), level(i)));
  };
  int64_t sum = 0;
  for (size_t i = 0; i < count; ++i) {
    const float w = Weight(kPC, i);
    float term = w * static_cast<float>(rate(i));
    if (i == 1) {
      // Level 0 picks the cooler factor for characteristic 1. The clamp keeps an out-of-range
      // level from indexing outside 0..2.
      const size_t cooler = static_cast<size_t>(std::clamp(level(0), 0, 2));
      term = CreationTables::PcProcessorCoolerFactors[cooler] * static_cast<float>(rate(1)) * w;
    } else if (i == 4) {
      term = w * static_cast<float>(rate(4) * value(3));
    } else if (i == 7) {
      term = w * static_cast<float>((value(5) + value(6)) * rate(7));
    }
    sum += Num::ToLong(term);
  }
  int64_t result = Finish(kPC, sum);
  result += PartsScore(false, componentCompanies, componentIds, pcType, gpuNumber, ramNumber, disksNumber,
                       maxRamClockLevel, maxCpuHeatRelease, maxGpuHeatRelease);
  return ClampScore(result);
}

int BenchmarksController::GetComponentBenchmarkPoints(int office, const NewsComponent& c) {
  // The extra values are laid out differently per kind. A PC has its type, memory clock limit,
  // processor heat limit and graphics heat limit; a laptop has the clock limit and one heat limit.
  // Missing ones read as no limit: -1 for the clock, 100 for heat.
  const std::vector<int32_t> add = c.add_values();
  auto extra = [&](size_t i, int def) { return i < add.size() ? add[i] : def; };
  const auto& companies = c.laptop_component_companies.value;
  const auto& ids = c.laptop_component_ids.value;
  if (office == kPC) {
    return GetPCBenchmarkPoints(extra(0, 0), c.Values(), companies, ids, c.gpuNumber, c.ram_number, c.disks_number,
                                extra(1, -1), extra(2, 100), extra(3, 100));
  }
  if (office == kLaptop) {
    // The laptop's single heat limit is passed twice, for the processor and for the graphics card.
    return GetLaptopBenchmarkPoints(c.Values(), companies, ids, c.ram_number, c.disks_number, extra(0, -1),
                                    extra(1, 100), extra(1, 100));
  }
  return GetBenchmarkPoints(office, c.Values());
}

int BenchmarksController::GetPlayerBenchmarkPoints(int office, int id) {
  // Checked before the kind is used as an index into OfficeKeys.
  if (office < 0 || office >= Variables::KIND_COUNT) return 0;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(office)];
  const std::string n = std::to_string(id);
  // A key the product never stored means "no limit" / "one of it", not zero.
  // Counts beyond what the stored motherboard takes (a damaged save) fall back to ones it does.
  if (office == kPC) {
    const DeviceCounts counts = ProductFormulas::StoredDeviceCounts(office, id);
    // The PC type is stored under a key without the kind's prefix, unlike the other fields read
    // here.
    return GetPCBenchmarkPoints(
        Data::GetInt("PCType" + n, 0), Data::GetIntArray(K + "Values" + n),
        Data::GetIntArray(K + "ComponentCompanies" + n), Data::GetIntArray(K + "ComponentIDs" + n), counts.gpu,
        counts.ram, counts.disks, Data::GetInt(K + "MaxRAMClockLevel" + n, -1),
        Data::GetInt(K + "MaxCpuHeatRelease" + n, 100), Data::GetInt(K + "MaxGpuHeatRelease" + n, 100));
  }
  if (office == kLaptop) {
    const DeviceCounts counts = ProductFormulas::StoredDeviceCounts(office, id);
    return GetLaptopBenchmarkPoints(
        Data::GetIntArray(K + "Values" + n), Data::GetIntArray(K + "ComponentCompanies" + n),
        Data::GetIntArray(K + "ComponentIDs" + n), counts.ram, counts.disks,
        Data::GetInt(K + "MaxRAMClockLevel" + n, -1), Data::GetInt(K + "MaxCpuHeatRelease" + n, 100),
        Data::GetInt(K + "MaxGpuHeatRelease" + n, 100));
  }
  return GetBenchmarkPoints(office, Data::GetIntArray(K + "Values" + n));
}

// The sort is stable, so products with equal scores keep the order they had in the list.
void BenchmarksController::SortBestFirst(std::vector<BenchmarkEntry>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const BenchmarkEntry& a, const BenchmarkEntry& b) { return a->score > b->score; });
}

BenchmarkEntry BenchmarksController::AddBenchmarkProduct(int office, int company, int id, int score) {
  auto entry = std::make_shared<BenchmarkProduct>();
  entry->company = company;
  entry->id = id;
  entry->score = score;
  // An unknown kind still gives the caller a usable entry, but one that stands in no ranking, so
  // GetPlace answers 0 for it.
  if (office < 0 || office >= Variables::KIND_COUNT) return entry;
  auto& slot = _products[static_cast<size_t>(office)];
  if (!slot) slot.emplace();
  // A list already best first takes the entry after every one that scores as
  // well, where sorting it again would put it; only another list is sorted.
  const auto better = [](const BenchmarkEntry& a, const BenchmarkEntry& b) { return a->score > b->score; };
  // Scores can be changed through the shared entries, so the order is tested before the binary
  // search relies on it. Adding 70 to 90, 70, 70, 50 puts it after the second 70, in place 4.
  if (std::is_sorted(slot->begin(), slot->end(), better)) {
    slot->insert(std::upper_bound(slot->begin(), slot->end(), entry, better), entry);
  } else {
    slot->push_back(entry);
    SortBestFirst(*slot);
  }
  return entry;
}

BenchmarkEntry BenchmarksController::AddBenchmarkProduct(int office, int company, int id,
                                                         const NewsComponent& component) {
  return AddBenchmarkProduct(office, company, id, GetComponentBenchmarkPoints(office, component));
}

std::pair<int, BenchmarkEntry> BenchmarksController::AddPlayerBenchmarkProduct(int office, int id) {
  const int score = GetPlayerBenchmarkPoints(office, id);
  // Company -1 marks the entry as the player's.
  return {score, AddBenchmarkProduct(office, -1, id, score)};
}

// The list is copied but its entries are shared: changing an entry in the result changes the
// ranking too.
std::vector<BenchmarkEntry> BenchmarksController::GetBenchmarksList(int officeId) const {
  if (officeId < 0 || officeId >= Variables::KIND_COUNT) return {};
  const auto& slot = _products[static_cast<size_t>(officeId)];
  return slot ? *slot : std::vector<BenchmarkEntry>{};
}

int BenchmarksController::GetPlace(int officeId, const BenchmarkProduct* entry) const {
  if (officeId < 0 || officeId >= Variables::KIND_COUNT || !entry) return 0;
  const auto& slot = _products[static_cast<size_t>(officeId)];
  if (!slot) return 0;
  // Compares pointers, not scores, so two products with equal scores have different places.
  // Calibration entries count as places while they are in the list.
  for (size_t i = 0; i < slot->size(); ++i)
    if ((*slot)[i].get() == entry) return static_cast<int>(i) + 1;
  return 0;
}

void BenchmarksController::AddMinAndMaxValues() {
  if (_calibrationAdded) return;
  _calibrationAdded = true;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const int count = Data::ComponentCharsNumber(k);
    // One product with every level at 0 and one with every level at its maximum.
    std::vector<int32_t> low(static_cast<size_t>(count), 0), high(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) high[static_cast<size_t>(i)] = Data::ComponentMaxLevel(k, i);
    auto minEntry = AddBenchmarkProduct(k, -1, 0, GetBenchmarkPoints(k, low));
    minEntry->label = "Min value";
    // The entries carry company -1 with ids 0 and 1, just like the player's first products. Only
    // this flag tells them apart and keeps them out of the save.
    minEntry->calibration = true;
    auto maxEntry = AddBenchmarkProduct(k, -1, 1, GetBenchmarkPoints(k, high));
    maxEntry->label = "Max value";
    maxEntry->calibration = true;
  }
}

// Written straight as text (a late game ranks thousands of products, and
// this runs at every save), in the compact form a JSON tree prints.
std::string BenchmarksController::ToJson() const {
  // A late game ranks thousands of entries, written again at each save
  // after a release: their text is put together directly, byte for byte as
  // the JSON writer writes it, without a writer call per brace and name.
  std::string out;
  out.reserve(_savedText.size() + 256);
  // Sixteen characters hold any 32-bit int (the longest, -2147483648, takes 11), so the conversion
  // cannot run out of room.
  auto number = [&out](int value) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
  };
  out += "{\"lists\":[";
  bool firstList = true;
  // A kind without entries still writes an empty list, because the position in the array is the
  // only thing that says which kind a list belongs to when it is loaded.
  for (const auto& slot : _products) {
    if (!firstList) out += ',';
    firstList = false;
    out += "{\"value\":[";
    bool first = true;
    if (slot) {
      for (const auto& e : *slot) {
        if (e->calibration) continue;
        // The comma follows the entries written, not the loop position, so a skipped calibration
        // entry at the top leaves no stray comma.
        out += first ? "{\"company\":" : ",{\"company\":";
        first = false;
        number(e->company);
        out += ",\"id\":";
        number(e->id);
        out += ",\"score\":";
        number(e->score);
        out += '}';
      }
    }
    out += "]}";
  }
  out += "]}";
  return out;
}

void BenchmarksController::SaveData() const {
  // The rankings entry by entry, each kind's list after its length: the
  // text (thousands of entries in a late game) is made and stored again
  // only when they changed, or the stored text is not the one made last.
  std::vector<int32_t> ranks;
  ranks.reserve(_savedRanks.size() + 16);
  for (const auto& slot : _products) {
    // Remembers where this kind's length stands, to count it up as entries pass the calibration
    // test. Two entries give 2 and then six numbers; an empty kind gives 0. Without the lengths,
    // an entry moving from the end of one kind to the start of the next would look like no change.
    const size_t length = ranks.size();
    ranks.push_back(0);
    if (!slot) continue;
    for (const auto& e : *slot) {
      if (e->calibration) continue;
      ranks.insert(ranks.end(), {e->company, e->id, e->score});
      ++ranks[length];
    }
  }
  // Skipping needs all three: the same rankings, a text already made by this object, and that text
  // still in the store. If the stored value was replaced meanwhile, it is written again.
  if (ranks == _savedRanks && !_savedText.empty() && Data::GetString("benchmarks_data") == _savedText) return;
  // ToJson reserves its buffer from the size of the old _savedText, which is replaced only after
  // it returns.
  _savedText = ToJson();
  _savedRanks = std::move(ranks);
  Data::SetString("benchmarks_data", _savedText);
}

// Meant to run once per object: existing entries are kept and the stored ones appended, so a
// second run would enter the saved products twice.
void BenchmarksController::LoadBenchmarkData() {
  _saveSubscription = Data::ON_SAVE_ACTION.Subscribe([this] { SaveData(); });
  const std::string text = Data::GetString("benchmarks_data", "");
  // An empty or blank text means no rankings yet and is not reported as a failure. The unsigned
  // char matters, as isspace is undefined for negative values.
  const bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  std::array<std::vector<BenchmarkEntry>, 10> saved;
  if (!blank) {
    try {
      Json root;
      std::string error;
      // Every problem with the text is thrown, as at() does for a missing member, so one handler
      // below deals with them all.
      if (!JsonFields::ParseText(text, root, error)) throw std::runtime_error(error);
      const Json& lists = root.at("lists");
      if (!lists.is_array()) throw std::runtime_error("lists is not an array");
      // Lists beyond the ten kinds are ignored, and kinds the text does not reach stay empty.
      for (size_t i = 0; i < lists.size() && i < saved.size(); ++i) {
        const Json& list = lists[i];
        if (!list.is_object() || !list.contains("value") || list["value"].is_null()) continue;
        for (const Json& item : list.at("value")) {
          // The careful readers: a number too big for its field (a plain
          // get<int> of 1e300 is undefined) makes the text unreadable.
          const auto field = [&item](const char* name) {
            int32_t v = 0;
            std::string error;
            if (!ReadJson(item.at(name), v, error, name)) throw std::runtime_error(error);
            return v;
          };
          auto e = std::make_shared<BenchmarkProduct>();
          e->company = field("company");
          e->id = field("id");
          e->score = field("score");
          saved[i].push_back(std::move(e));
        }
      }
    } catch (const std::exception& e) {
      // Keep the unreadable text beside the slot so the next save does not
      // lose it without trace, and start with empty rankings.
      Data::SetString("benchmarks_data_unreadable", text);
      CustomDebug::LogFailure(std::string("Benchmark rankings could not be read: ") + e.what());
      // An error may come after some lists were read. They are dropped as well, so no half-loaded
      // ranking is used; entries already in _products are not touched.
      for (auto& s : saved) s.clear();
    }
  }
  for (size_t k = 0; k < _products.size(); ++k) {
    auto& slot = _products[k];
    if (slot) {
      // Entries made before the load come first, so the stable sort keeps them ahead of saved ones
      // with the same score. Their pointers stay the same, and callers holding one can still ask
      // for its place.
      slot->insert(slot->end(), saved[k].begin(), saved[k].end());
      SortBestFirst(*slot);
    } else {
      slot = std::move(saved[k]);
    }
  }
}
