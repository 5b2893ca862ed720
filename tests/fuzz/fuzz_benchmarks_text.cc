// Fuzz target: the benchmark rankings stored with a slot ("benchmarks_data").
// Loading them must never crash, hang or leak, and the rankings that load must
// be written as a text that loads back to the same rankings.
#include "fuzz_support.h"
#include "release/benchmarks_controller.h"
#include "state/data.h"

namespace {
std::string LoadAndWrite(const std::string& text) {
  Data::ResetAll();
  Data::SetString("benchmarks_data", text);
  BenchmarksController controller;
  controller.LoadBenchmarkData();
  return controller.ToJson();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string once = LoadAndWrite(std::string(FuzzSupport::Text(data, size)));
  if (LoadAndWrite(once) != once) __builtin_trap();
  return 0;
}
