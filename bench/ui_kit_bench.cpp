// Costs of the interface kit per frame: many running tweens, rich-text
// parsing of a typical notification line, and synthesizing every sound clip
// (done once at start-up).
#include <benchmark/benchmark.h>

#include <vector>

#include "ui_kit/rich_text.h"
#include "ui_kit/sound_synth.h"
#include "ui_kit/tween.h"

namespace {
// Target of the benchmark's tweens: To takes the row as owner together with a reference to one of
// its fields, so a row can carry an alpha and a position tween at once.
struct Row : Animatable {
  float alpha = 0;
  ImVec2 position{0, 0};
};

void BM_TweenUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<Row> rows(static_cast<size_t>(count));
  TweenManager m;
  for (auto _ : state) {
    // Tweens start again only once the manager is empty, about every 0.5 s of simulated time, so
    // the restart is part of the measured cost.
    if (m.Count() == 0)
      for (auto& r : rows) {
        m.To(r, r.alpha, r.alpha > 0.5f ? 0.0f : 1.0f, 0.25f);
        // The target flips each round: from y 0 it is -10, and from -10 it is 10 - 10 = 0.
        m.To(r, r.position, ImVec2(0, -r.position.y - 10), 0.5f);
      }
    m.Update(1.0f / 60.0f);
  }
  state.counters["tweens"] = 2.0 * count;
}
BENCHMARK(BM_TweenUpdate)->Arg(100)->Arg(1000);

void BM_RichTextParse(benchmark::State& state) {
  const char* line =
      "<color=#40CAFF>NEW</color> phone by <color=#FF6060FF>Rival &amp; Co</color> sold <b>1.23m</b> copies for 120^";
  for (auto _ : state) benchmark::DoNotOptimize(RichText::Parse(line));
}
BENCHMARK(BM_RichTextParse);

void BM_SynthesizeAllClips(benchmark::State& state) {
  size_t samples = 0;
  for (auto _ : state) {
    // Reset per iteration, so the counter reports one pass, not a running total.
    samples = 0;
    for (const auto& key : SoundSynth::Keys()) samples += SoundSynth::Generate(key).size();
  }
  state.counters["samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);
}  // namespace
