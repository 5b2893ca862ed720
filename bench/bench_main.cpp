// Figures for speed and memory. Nothing here asserts a time: the numbers are
// printed so that changes can be compared run against run.
#include <benchmark/benchmark.h>

#include "bench_summary.h"
#include "platform/routine.h"

namespace {

Routine Idle() {
  for (;;) co_await WaitSeconds(1.0f);
}

// The cost of advancing a screen's routines by one frame.
void BM_SchedulerFrame(benchmark::State& state) {
  Scheduler s;
  for (int i = 0; i < state.range(0); ++i) s.Start(Idle());
  for (auto _ : state) s.Update(1.0f / 60.0f);
}
BENCHMARK(BM_SchedulerFrame)->Arg(16)->Arg(256);

}  // namespace

// Google Benchmark's run, then the table of the figures beside their aims.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  BenchSummary::Print();
  return 0;
}
