// What a save costs late in a long game: a synthetic slot of 30 game years
// (about 2,000 rival products in the market catalogue, 200 products of the
// player with their key families, weekly, monthly and yearly statistics, a
// full staff) saved to and loaded from the real SQLite store in a throw-away
// folder, its size, and next to it the time SQLite itself takes to write
// the same bytes in one transaction. A save should cost no more than three
// times that raw write and stay under one frame (16 ms); a load under 50 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

constexpr int kYears = 30;

// A data folder of its own, so the figures never touch a player's saves.
struct BenchFolder {
  std::filesystem::path path;
  BenchFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "sd-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data()) ? std::filesystem::path(tmpl) : std::filesystem::temp_directory_path();
    Device::SetDataFolder(path);
    KeyValueStore::ReopenAt(path / "prefs.sqlite3");
    CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  ~BenchFolder() {
    KeyValueStore::ReopenAt(path / "closed.sqlite3");
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

// Fills slot 0 with a late game and leaves it loaded.
void FillLateGame() {
  Folder();
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  Data::LoadSave(0);
  Data::SetInt("day", 28);
  Data::SetInt("month", 12);
  Data::SetInt("year", 2012 + kYears);
  Data::SetLong("Balance", 987654321012);
  Data::SetString("CompanyName", "Late Game Computing");

  // 2,000 rival products over the 10 kinds and 23 companies.
  int made = 0;
  for (int kind = 0; kind < Data::KIND_COUNT && made < 2000; ++kind) {
    for (int n = 0; n < 9 && made < 2000; ++n) {
      for (int company = 0; company < Data::COMPANY_COUNT && made < 2000; ++company, ++made) {
        NewsComponent c;
        c.name = Data::COMPANY_NAMES[static_cast<size_t>(company)] + " Model " + std::to_string(made);
        c.values_arr.value.assign(29, made % 17);
        c.production_cost = 100 + made;
        c.price = 300 + made;
        c.heat_release = 50 + made % 90;
        c.technology_rate = 1000 + made * 3;
        c.rating = 6.5f + static_cast<float>(made % 30) / 10.0f;
        c.popularity = 10 + made % 90;
        c.release_date = "01.03." + std::to_string(2012 + made % kYears);
        c.release_day = 60 + made * 5;
        c.add_values_arr.value = {1, 2, 3};
        if (kind >= 7) {
          c.laptop_component_companies.value.assign(8, company);
          c.laptop_component_ids.value.assign(8, n);
          c.disks_number = 2;
          c.ram_number = 4;
          c.gpuNumber = 1;
        }
        Data::SetNewComponent(kind, company, Data::GetComponentsNumber(kind, company), c);
      }
    }
  }

  // 200 products of the player, each with the keys a release and its sales add.
  for (int p = 0; p < 200; ++p) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(p % 10)];
    const std::string n = std::to_string(p / 10);
    Data::SetInt(K + "Amount", p / 10 + 1);
    Data::SetString(K + "Name" + n, "Product " + std::to_string(p));
    Data::SetIntArray(K + "Values" + n, std::vector<int32_t>(29, p % 20));
    Data::SetString(K + "Design" + n, std::string(180, 'd'));
    for (const char* key : {"Price", "ProductionCost", "HeatRelease", "TechnologyRate", "Popularity", "SellingWeeks",
                            "Series", "Model", "Discount", "ReleaseDay"})
      Data::SetInt(K + key + n, p * 7 + 1);
    for (const char* key : {"CopiesMade", "CopiesSold", "Revenue", "Profit", "RealAmount", "Fans"})
      Data::SetLong(K + key + n, int64_t{p} * 1000003);
    Data::SetFloat(K + "Rating" + n, 7.25f);
    Data::SetBool(K + "OnSale" + n, p % 3 == 0);
    Data::SetLongArray(K + "WeeklySales" + n, std::vector<int64_t>(52, p));
  }

  // Statistics: weekly, monthly and yearly history of every figure.
  for (const char* figure : {"Revenue", "Expenses", "Profit", "Fans", "CompanyPrice", "Employees", "Research"}) {
    Data::SetLongArray(std::string("WeeklyStatistic") + figure, std::vector<int64_t>(52 * kYears, 123456789));
    Data::SetLongArray(std::string("MonthlyStatistic") + figure, std::vector<int64_t>(12 * kYears, 123456789));
    Data::SetLongArray(std::string("YearlyStatistic") + figure, std::vector<int64_t>(kYears, 123456789));
  }
  Data::SetStringArray("Chronology", std::vector<std::string>(600, "Released Product 123 to great reviews"));
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    Data::SetLong("Company" + std::to_string(c) + "RevenueValue", int64_t{c} * 99999999);

  Data::MyEmployees.clear();
  for (int e = 0; e < 60; ++e) {
    Employee emp;
    emp.name = "Employee Number" + std::to_string(e);
    emp.development = 55.5f;
    emp.researching = 44.25f;
    emp.salary = 4000 + e;
    emp.hired = true;
    Data::MyEmployees.push_back(emp);
  }
  Data::FreeSearchEmployees.assign(10, Data::MyEmployees.front());
  Data::SetIntSetting("SavesAmount", 1);
  Data::SetIntSetting("cloud_saves", 0);
}

void BM_LateGameSave(benchmark::State& state) {
  FillLateGame();
  for (auto _ : state) Data::Save();
  const std::string slot = KeyValueStore::Instance().GetString("save-0", "");
  state.counters["slot_bytes"] = static_cast<double>(slot.size());
  state.counters["rival_products"] = 2000;
}
BENCHMARK(BM_LateGameSave)->Unit(benchmark::kMillisecond);

// The same bytes as a save writes (slot and settings), written by SQLite in
// one transaction without building any text: the floor a save can reach.
void BM_LateGameRawSqliteWrite(benchmark::State& state) {
  FillLateGame();
  Data::Save();
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string slot = store.GetString("save-0", "");
  const std::string settings = store.GetString("settings", "");
  for (auto _ : state)
    store.Transaction([&] { return store.SetString("save-0", slot) && store.SetString("settings", settings); });
  state.counters["bytes"] = static_cast<double>(slot.size() + settings.size());
}
BENCHMARK(BM_LateGameRawSqliteWrite)->Unit(benchmark::kMillisecond);

// Building the slot's text alone (the part of a save that is ours).
void BM_LateGameSaveText(benchmark::State& state) {
  FillLateGame();
  Data::StoreLiveStateInRecord();
  for (auto _ : state) {
    std::string text = Data::SaveObjectToJson(Data::SaveRecord());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LateGameSaveText)->Unit(benchmark::kMillisecond);

// Loading the slot as the menu's continue does: read, parse and adopt the
// slot, then the component database of its game length.
void BM_LateGameLoad(benchmark::State& state) {
  FillLateGame();
  Data::Save();
  for (auto _ : state) Data::LoadSave(0);
  int products = 0;
  for (int k = 0; k < Data::KIND_COUNT; ++k)
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) products += Data::GetComponentsNumber(k, c);
  state.counters["rival_products"] = products;
}
BENCHMARK(BM_LateGameLoad)->Unit(benchmark::kMillisecond);

// The slot alone, without the database: the stored text read, parsed and adopted.
void BM_LateGameLoadSlotOnly(benchmark::State& state) {
  FillLateGame();
  Data::Save();
  for (auto _ : state) {
    const std::string text = KeyValueStore::Instance().GetString("save-0", "");
    Data::SaveObject record;
    std::string error;
    if (Data::ParseSaveObject(text, record, error)) Data::AdoptSaveRecord(std::move(record));
  }
}
BENCHMARK(BM_LateGameLoadSlotOnly)->Unit(benchmark::kMillisecond);

// The whole profile as a cloud payload, and read back whole (every text parsed).
void BM_LateGameCloudPayload(benchmark::State& state) {
  FillLateGame();
  Data::Save();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> payload = Data::ConvertSaveDataToBytes(Data::StoredTextsForCloud());
    Data::CloudPayload read;
    std::string error;
    benchmark::DoNotOptimize(Data::ReadCloudPayload(payload, read, error));
    bytes = payload.size();
  }
  state.counters["payload_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LateGameCloudPayload)->Unit(benchmark::kMillisecond);

}  // namespace
