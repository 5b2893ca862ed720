// Start-up to the main menu, headless: the language's tables, the fonts
// and their atlas, and the first frame of the menu, in English and in
// Chinese (whose atlas carries only the characters its tables use). The
// figure is the start a player meets every time after the first, with the
// Chinese glyphs kept from the first start; the first start is measured on
// its own. Until
// the Chinese table ships, a stand-in of the same size is made from the
// English one, every word written with two of 2,500 ideographs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/screen_factory.h"
#include "bench_summary.h"
#include "platform/device.h"
#include "platform/resources.h"
#include "platform/ui/fonts.h"
#include "platform/ui/headless.h"
#include "shell/scene_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"

namespace fs = std::filesystem;

namespace {
constexpr int kChinese = 10;

// A text of the same shape in ideographs: placeholders, tags and numbers kept.
std::string Ideographs(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '<' || c == '{') inTag = true;
    if (inTag || !std::isalpha(static_cast<unsigned char>(c))) {
      if (c == '>' || c == '}') inTag = false;
      if (c != ' ') out += c;
      ++i;
      continue;
    }
    size_t j = i;
    while (j < text.size() && std::isalpha(static_cast<unsigned char>(text[j]))) ++j;
    const size_t h = std::hash<std::string>{}(text.substr(i, j - i));
    Utf8::Append(out, 0x4E00 + static_cast<uint32_t>(h % 2500) * 7);
    Utf8::Append(out, 0x4E00 + static_cast<uint32_t>((h / 2500) % 2500) * 7 + 3);
    i = j;
  }
  return out;
}

// A copy of the shipped content with a Chinese table (the real one when it ships).
struct Content {
  fs::path dir = fs::temp_directory_path() / ("sd-startup-bench-" + std::to_string(::getpid()));
  fs::path previous = Resources::AssetsDir();
  fs::path previousData = Device::DataFolder();
  Content() {
    fs::remove_all(dir);
    fs::copy(previous, dir, fs::copy_options::recursive);
    for (const char* folder : {"Languages", "Reviews", "Training"}) {
      const fs::path zh = dir / folder / ("lang-" + std::to_string(kChinese) + ".json");
      if (fs::exists(zh)) continue;
      std::ifstream in(dir / folder / "lang-0.json");
      nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
      if (!table.is_object() || !table.contains("values")) continue;
      for (auto& v : table["values"])
        if (v.contains("value") && v["value"].is_string()) v["value"] = Ideographs(v["value"].get<std::string>());
      std::ofstream(zh) << table.dump();
    }
    Resources::SetAssetsDir(dir);
    Device::SetDataFolder(dir / "data");
  }
  // Forgets the glyphs kept by an earlier start, as before the game's first
  // start (the settings store stays open where it is).
  void FirstStart() const { fs::remove_all(dir / "data" / "cache"); }
  ~Content() {
    Resources::SetAssetsDir(previous);
    Device::SetDataFolder(previousData);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Milliseconds from nothing loaded to the main menu's first frame.
double StartToMenu(int language) {
  const auto start = std::chrono::steady_clock::now();
  Data::ResetAll();
  LanguageController::Reset();
  Data::SetLanguage(language);
  Data::SetStringSetting("ProfileVersion", "1.0.0");
  double ms = 0;
  {
    HeadlessImGui imgui;
    SceneController::CurrentScene = SceneController::kMenuScene;
    SceneController scenes(MakeGameScreen);
    scenes.ShowDirectly(SceneController::kMenuScene);
    imgui.NewFrame();
    scenes.Frame(1.0f / 60.0f);
    imgui.EndFrame();
    ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  SceneController::CurrentScene = 0;
  return ms;
}

double g_ms[2] = {0, 0};

void BM_StartupToMainMenu(benchmark::State& state) {
  Content content;
  const int language = static_cast<int>(state.range(0));
  content.FirstStart();
  const double first = StartToMenu(language);
  std::vector<double> runs;
  for (auto _ : state) runs.push_back(StartToMenu(language));
  std::sort(runs.begin(), runs.end());
  const double median = runs[runs.size() / 2];
  const Fonts::AtlasFigures atlas = Fonts::LastAtlas();
  state.counters["ms"] = median;
  state.counters["first_ms"] = first;
  state.counters["kept"] = atlas.chineseKept ? 1 : 0;
  state.counters["atlas_w"] = atlas.width;
  state.counters["atlas_h"] = atlas.height;
  state.counters["cjk_chars"] = atlas.chineseChars;
  char text[96];
  std::snprintf(text, sizeof text, "%.0f ms, atlas %dx%d, %d CJK", median, atlas.width, atlas.height,
                atlas.chineseChars);
  if (language == 0) {
    g_ms[0] = median;
    BenchSummary::Set(BenchSummary::kStartupEnglish, text, true);
  } else {
    g_ms[1] = median;
    BenchSummary::Set(BenchSummary::kStartupChinese, text, g_ms[0] <= 0 || median <= g_ms[0] * 1.2);
    std::snprintf(text, sizeof text, "%.0f ms", first);
    BenchSummary::Set(BenchSummary::kStartupChineseFirst, text, true);
  }
  Data::ResetAll();
  LanguageController::Reset();
}
BENCHMARK(BM_StartupToMainMenu)->Arg(0)->Arg(kChinese)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
