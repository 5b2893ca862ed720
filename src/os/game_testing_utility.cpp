// The frame-rate model, the device under test and the stored results.

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "os/game_testing.h"
#include "platform/numbers.h"
#include "platform/safe_json.h"
#include "release/benchmarks_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/variables.h"

namespace {

// Part kinds and device offices share one numbering. The kinds index Variables::OfficeKeys, and
// kinds and offices alike go to the catalogue calls as their first argument, so a changed number
// shifts which records are read.
constexpr int kCpu = 0, kGpu = 1, kRam = 3, kOs = 6, kLaptop = 7, kPc = 9;
// The processor, graphics card, memory and system slots of a laptop and of a PC.
constexpr std::array<int, 4> kPartKinds = {kCpu, kGpu, kRam, kOs};
// Position i here, in kPcSlots and in kPartKinds must mean the same part, because FillParts walks
// them with a single index.
constexpr std::array<int, 4> kLaptopSlots = {CreationTables::LAPTOP_CPU_SLOT, CreationTables::LAPTOP_GPU_SLOT,
                                             CreationTables::LAPTOP_RAM_SLOT, CreationTables::LAPTOP_OS_SLOT};
constexpr std::array<int, 4> kPcSlots = {CreationTables::PC_CPU_SLOT, CreationTables::PC_GPU_SLOT,
                                         CreationTables::PC_RAM_SLOT, CreationTables::PC_OS_SLOT};

std::string N(int v) { return std::to_string(v); }

// A heat figure that is absent or 0 (a damaged record) takes nothing away,
// as the product browser shows it.
int HeatFigure(int stored) { return stored <= 0 ? 100 : stored; }

// The levels of a part: the player's own (company below 0) from the save,
// a rival's from the market catalogue. False when the part does not exist.
bool PartLevels(int kind, int company, int number, std::vector<int32_t>& out) {
  // The index is not checked, so kind has to be a valid position in OfficeKeys; FillParts passes
  // only kPartKinds entries.
  const std::string& key = Variables::OfficeKeys[static_cast<size_t>(kind)];
  // A negative number is turned away before either source is asked, so it never becomes part of a
  // save key.
  if (number < 0) return false;
  if (company < 0) {
    if (number >= Data::GetInt(key + "Amount", 0)) return false;
    out = Data::GetIntArray(key + "Values" + N(number));
  } else {
    // The company is checked first, so the catalogue is not asked for the component count of a
    // company out of range.
    if (company >= Data::COMPANY_COUNT || number >= Data::GetComponentsNumber(kind, company)) return false;
    out = Data::GetNewComponent(kind, company, number).Values();
  }
  // A part that exists but has no levels counts as missing too, since the model would have nothing
  // to measure.
  return !out.empty();
}

// Fills the four parts' levels from a device's part lists.
void FillParts(GameTesting::DeviceAssembly& d, bool pc, const std::vector<int32_t>& companies,
               const std::vector<int32_t>& ids) {
  const std::array<int, 4>& slots = pc ? kPcSlots : kLaptopSlots;
  // Same order as kPartKinds, so levels[i] receives the part of kind kPartKinds[i].
  std::vector<int32_t>* levels[4] = {&d.cpuValues, &d.gpuValues, &d.ramValues, &d.osValues};
  for (size_t i = 0; i < 4; ++i) {
    const size_t s = static_cast<size_t>(slots[i]);
    // The two lists come from stored records and may be short or of unequal length; a slot beyond
    // either one is a missing part, not a read past the end.
    const bool listed = s < companies.size() && s < ids.size();
    if (!listed || !PartLevels(kPartKinds[i], companies[s], ids[s], *levels[i])) {
      levels[i]->clear();
      // Only the first hole is kept, in the order processor, graphics card, memory, system: a
      // device without memory and system reports 3. The loop still goes on, so the other parts are
      // filled in.
      if (d.missingKind < 0) d.missingKind = kPartKinds[i];
    }
  }
}

// Factor on the device's points, with 4K (index 3, through default) as the neutral 1, so game
// requirements are in effect 4K figures. Graphics points react far more than processor points:
// from HD to 8K they fall from 3.5 to 0.35, the processor's only from 1.3 to 0.9.
float ResolutionFactor(int resolution, bool gpu) {
  switch (resolution) {
    case 0:
      return gpu ? 3.5f : 1.3f;
    case 1:
      return gpu ? 2.25f : 1.2f;
    case 2:
      return gpu ? 1.65f : 1.1f;
    case 4:
      return gpu ? 0.35f : 0.9f;
    default:
      return 1.0f;
  }
}

// Heat the cooling cannot take costs ((100 - h) / 100)^1.5 of the points.
int AfterHeat(int points, int heat) {
  // The early return also keeps a negative base out of the power below. As an example, a heat
  // figure of 75 leaves 0.25 uncooled, 0.25^1.5 is 0.125, and 1000 points become 875.
  if (heat >= 100) return points;
  const float lost = Num::Pow(static_cast<float>(100 - heat) / 100.0f, 1.5f) * static_cast<float>(points);
  return points - Num::FloatToInt(lost);
}

}  // namespace

// ---- The device ---------------------------------------------------------------------------------

void GameTesting::SetDeviceAssembly(std::vector<int32_t> cpuValues, std::vector<int32_t> gpuValues,
                                    std::vector<int32_t> ramValues, std::vector<int32_t> osValues, int ramAmount,
                                    int cpuMaxHeatRelease, int gpuMaxHeatRelease, int gpuNumber) {
  if (!Instance) return;
  DeviceAssembly d;
  d.cpuValues = std::move(cpuValues);
  d.gpuValues = std::move(gpuValues);
  d.ramValues = std::move(ramValues);
  d.osValues = std::move(osValues);
  d.ramAmount = ramAmount;
  d.cpuMaxHeatRelease = cpuMaxHeatRelease;
  d.gpuMaxHeatRelease = gpuMaxHeatRelease;
  d.gpuNumber = gpuNumber;
  // The designer may hand over empty lists for parts not chosen yet. They are checked here, before
  // d is moved into the instance.
  const std::vector<int32_t>* parts[4] = {&d.cpuValues, &d.gpuValues, &d.ramValues, &d.osValues};
  for (size_t i = 0; i < 4; ++i)
    if (parts[i]->empty() && d.missingKind < 0) d.missingKind = kPartKinds[i];
  // A working design has no product number to store results under, so recording is off; _officeId,
  // _company and _id keep their former values.
  Instance->_recordResults = false;
  Instance->deviceAssembly = std::move(d);
  Instance->deviceSet = true;
}

void GameTesting::SetDeviceAssembly(int office, int id) {
  if (!Instance) return;
  Instance->_officeId = office;
  Instance->_id = id;
  Instance->_company = -1;
  Instance->_recordResults = true;
  Instance->deviceAssembly = PlayerDevice(office, id);
  Instance->deviceSet = true;
}

// Beware of the overloads: with three numbers the company stands in the middle, while the
// two-number form takes office and id and means the player's own product.
void GameTesting::SetDeviceAssembly(int office, int company, int id) {
  if (!Instance) return;
  Instance->_officeId = office;
  Instance->_company = company;
  Instance->_id = id;
  Instance->_recordResults = true;
  Instance->deviceAssembly = RivalDevice(office, company, id);
  Instance->deviceSet = true;
}

// Any office other than 9 is read as a laptop here; RivalDevice, by contrast, refuses other
// offices.
GameTesting::DeviceAssembly GameTesting::PlayerDevice(int office, int id) {
  DeviceAssembly d;
  const bool pc = office == kPc;
  const std::string K = pc ? "PC" : "Laptop";
  if (id < 0 || id >= Data::GetInt(K + "Amount", 0)) {
    // No such product: naming the processor as missing is enough, because GetAverageFps refuses a
    // device with any missing kind.
    d.missingKind = kCpu;
    return d;
  }
  const std::string n = N(id);
  FillParts(d, pc, Data::GetIntArray(K + "ComponentCompanies" + n), Data::GetIntArray(K + "ComponentIDs" + n));
  d.ramAmount = Data::GetInt(K + "RAMNumber" + n, 0);
  d.cpuMaxHeatRelease = HeatFigure(Data::GetInt(K + "MaxCpuHeatRelease" + n, 100));
  d.gpuMaxHeatRelease = HeatFigure(Data::GetInt(K + "MaxGpuHeatRelease" + n, 100));
  // At least one card, since DevicePoints raises the count to a power and 0 cards would wipe out
  // the graphics points.
  d.gpuNumber = pc ? std::max(1, Data::GetInt(K + "GpuNumber" + n, 1)) : 1;
  return d;
}

// ramAmount stays 0, which gives no memory points and so a frame rate of 0 until the caller sets
// it.
GameTesting::DeviceAssembly GameTesting::PartsDevice(int office, const std::vector<int32_t>& companies,
                                                     const std::vector<int32_t>& ids) {
  DeviceAssembly d;
  FillParts(d, office == kPc, companies, ids);
  return d;
}

GameTesting::DeviceAssembly GameTesting::RivalDevice(int office, int company, int id) {
  DeviceAssembly d;
  const bool pc = office == kPc;
  if ((office != kLaptop && office != kPc) || company < 0 || company >= Data::COMPANY_COUNT || id < 0 ||
      id >= Data::GetComponentsNumber(office, company)) {
    d.missingKind = kCpu;
    return d;
  }
  // A copy: reading the parts may look up other records of the catalogue.
  const NewsComponent record = Data::GetNewComponent(office, company, id);
  FillParts(d, pc, record.laptop_component_companies.value, record.laptop_component_ids.value);
  d.ramAmount = record.ram_number;
  const std::vector<int32_t> add = record.add_values();
  // A list too short to hold the figure counts as full cooling. A PC has separate figures at
  // positions 2 and 3; a laptop's single figure at position 1 serves both processor and graphics
  // card.
  auto addValue = [&](size_t i) { return i < add.size() ? HeatFigure(add[i]) : 100; };
  d.cpuMaxHeatRelease = addValue(pc ? 2 : 1);
  d.gpuMaxHeatRelease = addValue(pc ? 3 : 1);
  // A rival's PC is measured with its own number of graphics cards, as the player's are.
  d.gpuNumber = pc ? std::max(1, record.gpuNumber) : 1;
  return d;
}

// ---- The model ----------------------------------------------------------------------------------

std::array<int, 4> GameTestingUtility::DevicePoints(const GameTesting::DeviceAssembly& d) {
  int cpu = AfterHeat(BenchmarksController::GetBenchmarkPoints(kCpu, d.cpuValues), d.cpuMaxHeatRelease);
  // Extra cards pay off less and less: two count as about 1.57 cards, four as about 2.46. Heat is
  // taken off the combined points afterwards.
  const float cards = Num::Pow(static_cast<float>(std::max(0, d.gpuNumber)), 0.65f);
  int gpu = Num::FloatToInt(cards * static_cast<float>(BenchmarksController::GetBenchmarkPoints(kGpu, d.gpuValues)));
  gpu = AfterHeat(gpu, d.gpuMaxHeatRelease);
  const int ram = Num::WrapMul(BenchmarksController::GetBenchmarkPoints(kRam, d.ramValues), std::max(0, d.ramAmount));
  // The system's "performance" and "resource_intensity" levels.
  const int os = d.osValues.size() > 11 ? d.osValues[9] + d.osValues[11] : 0;
  // GetAverageFps unpacks this by position, so the order must stay processor, graphics card,
  // memory, system.
  return {cpu, gpu, ram, os};
}

GameTestingUtility::Fps GameTestingUtility::GetAverageFps(int cpuRequirements, int gpuRequirements, int resolution,
                                                          const GameTesting::DeviceAssembly& device) {
  // The default answer is 0 fps with both loads at 1.
  if (device.missingKind >= 0) return {};
  const std::array<int, 4> p = DevicePoints(device);
  return GetAverageFps(cpuRequirements, gpuRequirements, resolution, p[0], p[1], p[2], p[3]);
}

// Each ratio is points over need, and the smallest one decides. Worked in 4K with both needs at
// 1000: 2000 processor, 1000 graphics and 500 memory points give ratios 2, 1 and 1.25, so base is
// 1. With 48 system points that is 60 fps, at a processor load of 50 and a graphics load of 100.
GameTestingUtility::Fps GameTestingUtility::GetAverageFps(int cpuRequirements, int gpuRequirements, int resolution,
                                                          int cpuPoints, int gpuPoints, int ramPoints, int osPoints) {
  // Every game needs something of both; a requirement below 1 counts as 1.
  const float cpuReq = static_cast<float>(std::max(1, cpuRequirements));
  const float gpuReq = static_cast<float>(std::max(1, gpuRequirements));
  const int cpu = Num::FloatToInt(static_cast<float>(cpuPoints) * ResolutionFactor(resolution, false));
  const int gpu = Num::FloatToInt(static_cast<float>(gpuPoints) * ResolutionFactor(resolution, true));
  const float cpuRatio = static_cast<float>(cpu) / cpuReq;
  const float gpuRatio = static_cast<float>(gpu) / gpuReq;
  // Memory is held against both needs and the worse result counts. Its points are not scaled by
  // resolution.
  const float ramRatio =
      std::min(static_cast<float>(ramPoints) * 2.5f / cpuReq, static_cast<float>(Num::WrapMul(5, ramPoints)) / gpuReq);
  // The floor at 0 keeps a negative ratio out of the power below.
  const float base = std::max(0.0f, std::min({cpuRatio, gpuRatio, ramRatio}));
  Fps out;
  // A base of 1 means 60 fps, and the exponent flattens gains: a base of 2 gives about 116, not
  // 120. System points are neutral at 48 and shift the rate by 0.2% each, so 58 points add 2%.
  out.fps = Num::Pow(base, 0.95f) * 60.0f * (1.0f + static_cast<float>(osPoints - 48) * 0.002f);
  if (!std::isfinite(out.fps) || out.fps < 0) out.fps = 0;
  // A part with no points leaves the other's load at the least.
  auto load = [&](float ratio) { return ratio > 0 ? std::clamp(Num::FloatToInt(base / ratio * 100.0f), 1, 100) : 100; };
  // The limiting part shows 100 and the other its share of use. When memory limits, neither is
  // full: ratios 2 and 1 with a base of 0.5 give loads of 25 and 50.
  out.cpuLoad = load(cpuRatio);
  out.gpuLoad = load(gpuRatio);
  // The processor and graphics points logged are those after the resolution factor; memory and
  // system points are logged as passed in.
  CustomDebug::PlatformLog("Target fps: " + std::to_string(out.fps) + "\nCpu, gpu, ram, os points: " + N(cpu) + ", " +
                           N(gpu) + ", " + N(ramPoints) + ", " + N(osPoints) +
                           "\nCpu, gpu, ram ratio: " + std::to_string(cpuRatio) + ", " + std::to_string(gpuRatio) +
                           ", " + std::to_string(ramRatio));
  return out;
}

// ---- Stored results -----------------------------------------------------------------------------

namespace {

// The stored record's results; false when the text holds none that can be read.
bool ReadResults(const std::string& key, std::vector<GameTestingUtility::GameTestResult>& out) {
  // Cleared first, so a false answer leaves an empty list that callers can use without checking
  // the return value.
  out.clear();
  const std::string text = Data::GetString(key, "");
  // A device never tested has no record, which is normal and not logged.
  if (text.empty()) return false;
  Json j;
  std::string error;
  if (!SafeJson::Parse(text, j, error)) {
    CustomDebug::LogError("The game tests of " + key + " could not be read: " + error);
    return false;
  }
  if (!j.is_object() || !j.contains("results") || !j["results"].is_array()) {
    CustomDebug::LogError("The game tests of " + key + " hold no list of results");
    return false;
  }
  for (const Json& r : j["results"]) {
    GameTestingUtility::GameTestResult res;
    if (!r.is_object() || !ReadJsonMember(r, "gameId", res.gameId, error, key) ||
        !ReadJsonMember(r, "graphicsLevel", res.graphicsLevel, error, key) ||
        !ReadJsonMember(r, "resolution", res.resolution, error, key) ||
        !ReadJsonMember(r, "fps", res.fps, error, key)) {
      CustomDebug::LogError("A game test of " + key + " could not be read: " + error);
      // One unreadable entry costs only itself; the entries around it are still returned.
      continue;
    }
    out.push_back(res);
  }
  return !out.empty();
}

// Replaces the whole record, so the caller must pass every result that is to be kept.
void WriteResults(const std::string& key, const std::vector<GameTestingUtility::GameTestResult>& results) {
  Json list = Json::array();
  for (const auto& r : results) {
    Json o;
    o["gameId"] = r.gameId;
    o["graphicsLevel"] = r.graphicsLevel;
    o["resolution"] = r.resolution;
    o["fps"] = JsonFields::FloatValue(r.fps);
    list.push_back(std::move(o));
  }
  Json j;
  j["results"] = std::move(list);
  Data::SetString(key, j.dump());
}

}  // namespace

// The shift by one turns the player's -1 into 0 and rival 0 into 1. The dot keeps numbers apart:
// company part 1 with id 12 differs from 11 with 2.
std::string GameTestingUtility::ResultsKey(bool isPc, int company, int id) {
  return std::string(isPc ? "PC" : "Laptop") + "GameTestsResult" + N(company + 1) + "." + N(id);
}

void GameTestingUtility::AddGameTestData(bool isPc, int company, int id, int gameId, int graphicsLevel, int resolution,
                                         float fps) {
  const std::string key = ResultsKey(isPc, company, id);
  std::vector<GameTestResult> results;
  // The answer is ignored on purpose: with no readable record the list is empty and the new result
  // starts it.
  ReadResults(key, results);
  bool matched = false;
  // There is no early exit, so if a record holds the same combination twice, both entries are
  // raised to the better rate.
  for (GameTestResult& r : results) {
    if (r.gameId == gameId && r.graphicsLevel == graphicsLevel && r.resolution == resolution) {
      r.fps = std::max(r.fps, fps);
      matched = true;
    }
  }
  // New combinations go to the end, which preserves the order of first storing that
  // GetGameTestResults promises.
  if (!matched) results.push_back({gameId, graphicsLevel, resolution, fps});
  WriteResults(key, results);
}

std::vector<GameTestingUtility::GameTestResult> GameTestingUtility::GetGameTestResults(bool isPc, int company, int id) {
  std::vector<GameTestResult> stored, out;
  ReadResults(ResultsKey(isPc, company, id), stored);
  // Ranges are checked on reading, not on storing, so callers can index the games, levels and
  // resolutions directly. The stored record itself is left as it is.
  const int games = static_cast<int>(GameTesting::Games().size());
  for (const GameTestResult& r : stored) {
    if (r.gameId < 0 || r.gameId >= games || r.graphicsLevel < 0 ||
        r.graphicsLevel >= static_cast<int>(GameTesting::GRAPHICS_LEVELS.size()) || r.resolution < 0 ||
        r.resolution >= static_cast<int>(GameTesting::RESOLUTIONS.size()))
      continue;
    out.push_back(r);
  }
  return out;
}
