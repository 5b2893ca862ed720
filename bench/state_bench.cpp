// Figures for the state store: the JSON form of a large save and loading the
// component database.
#include <benchmark/benchmark.h>

#include <string>

#include "state/data.h"

namespace {

// A store holding 20,000 keys, spread over the value types a late game uses.
void FillStore(int keys) {
  Data::StartFreshSave();
  for (int i = 0; i < keys; ++i) {
    std::string key = "Key" + std::to_string(i);
    // The remainder deals the types out evenly: 20,000 keys give 4,000 of each, and key 7 falls to
    // case 2 as the float 2.59.
    switch (i % 5) {
      case 0:
        Data::SetInt(key, i);
        break;
      case 1:
        // Widened before multiplying, since the largest product, 19,996 * 1,000,003, is far beyond
        // 32 bits.
        Data::SetLong(key, int64_t{i} * 1000003);
        break;
      case 2:
        Data::SetFloat(key, static_cast<float>(i) * 0.37f);
        break;
      case 3:
        Data::SetString(key, "Product " + std::to_string(i));
        break;
      default:
        Data::SetIntArray(key, {i, i + 1, i + 2, i + 3});
        break;
    }
  }
  // The benchmarks serialise the save record, so the values set above must be put into it first.
  Data::StoreLiveStateInRecord();
}

void BM_SaveJsonWrite20k(benchmark::State& state) {
  FillStore(20000);
  size_t bytes = 0;
  for (auto _ : state) {
    // Built anew on each pass, so allocating and freeing the text count towards the time.
    std::string text = Data::SaveObjectToJson(Data::SaveRecord());
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveJsonWrite20k)->Unit(benchmark::kMillisecond);

void BM_SaveJsonRead20k(benchmark::State& state) {
  FillStore(20000);
  // Made once before the timed loop, which leaves only the parsing to be measured.
  std::string text = Data::SaveObjectToJson(Data::SaveRecord());
  for (auto _ : state) {
    // A fresh record per pass keeps one parse from starting on the previous one's contents.
    Data::SaveObject record;
    std::string error;
    bool ok = Data::ParseSaveObject(text, record, error);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_SaveJsonRead20k)->Unit(benchmark::kMillisecond);

void BM_LoadComponentDatabase(benchmark::State& state) {
  bool longMode = state.range(0) != 0;
  for (auto _ : state) Data::InitializeComponentsDatabase(longMode);
  state.SetLabel(longMode ? "long game" : "normal game");
}
BENCHMARK(BM_LoadComponentDatabase)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
