// What a long game costs, measured on the realistic 30-year company of
// scenarios/late_game.h (50 products on sale, about 90 rival products a
// year, 60 staff), built once per run in a throw-away data folder: the day
// tick in the first year (the same company grown within it), at year 10 and
// at year 30, the month-end tick and the rivals' month within it, headless
// days per second over the 30 years of play and at year 30 with and without
// month backups, a save after a week of play (so the store really writes),
// the month backup, loading the slot, one interface frame of the desktop,
// and the CPU of the real game left idle on its desktop. Each figure also
// goes into the table printed at the end, beside its aim.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/screen_factory.h"
#include "bench_summary.h"
#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/ui/headless.h"
#include "scenarios/headless_game.h"
#include "scenarios/late_game.h"
#include "shell/scene_controller.h"
#include "simulation/rivals_monthly.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"
#include "state/variables.h"
#include "ui_kit/theme.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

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

// The late game, built on first use and kept for the whole run; each
// benchmark starts from the same stored slot.
class LateSlot {
 public:
  static LateSlot& Get() {
    static LateSlot slot;
    return slot;
  }
  // A stored slot and the settings beside it.
  struct Texts {
    std::string slot, settings;
  };
  // Stores a built slot again (the 30-year one unless told), loads it as the
  // menu's continue does and opens the headless game screen on it, at fast speed.
  HeadlessGame& Restore() { return Restore({slotText, settingsText}); }
  HeadlessGame& Restore(const Texts& texts) {
    game.CloseScreen();
    KeyValueStore& store = KeyValueStore::Instance();
    store.Transaction(
        [&] { return store.SetString("save-0", texts.slot) && store.SetString("settings", texts.settings); });
    Data::ResetAll();
    Data::LoadSave(0);
    game.OpenScreen();
    game.clock->TimeScaleButton(2);
    return game;
  }
  // Passes one day on fast speed, frame by frame; answers the milliseconds
  // of the frame that ran the day tick.
  double TimedDay() {
    const int target = TimeController::TotalDays + 1;
    double tickFrame = 0;
    for (int frame = 0; frame < 16 && (TimeController::TotalDays < target || game.clock->InTick()); ++frame) {
      const auto start = Clock::now();
      game.Frame(1.0f);
      tickFrame = std::max(tickFrame, MillisecondsSince(start));
    }
    return tickFrame;
  }
  // Passes days until the next day is the last of its month.
  void ToMonthEnd() {
    while (TimeController::Day != TimeController::MonthDaysArray[static_cast<size_t>(TimeController::Month - 1)])
      TimedDay();
  }

  BenchFolder folder;
  HeadlessGame game;
  LateGameFacts facts;
  double buildSeconds = 0;
  std::string slotText, settingsText;
  // The same company grown within its first year, and the 30-year one as it
  // stood after ten years.
  Texts firstYear, yearTen;

 private:
  static Texts Stored() {
    return {KeyValueStore::Instance().GetString("save-0", ""), KeyValueStore::Instance().GetString("settings", "")};
  }

  LateSlot() {
    LanguageController::UpdateLanguage();
    LateGameOptions young;
    young.years = 1;
    LateGame::Build(game, young);
    firstYear = Stored();
    LateGameOptions options;
    options.onYearEnd = [this](int years) {
      if (years != 10) return;
      Data::Save();
      yearTen = Stored();
    };
    const auto start = Clock::now();
    facts = LateGame::Build(game, options);
    buildSeconds = MillisecondsSince(start) / 1000.0;
    slotText = KeyValueStore::Instance().GetString("save-0", "");
    settingsText = KeyValueStore::Instance().GetString("settings", "");
    std::fprintf(stderr,
                 "Late game: %d days in %.1f s, %d staff, %d products released, %d on sale, %d rival products, "
                 "slot %.2f MB\n",
                 facts.days, buildSeconds, facts.staff, facts.productsReleased, facts.productsOnSale,
                 facts.rivalProducts, static_cast<double>(facts.slotBytes) / 1e6);
  }
};

void SetSlotCounters(benchmark::State& state) {
  const LateSlot& s = LateSlot::Get();
  state.counters["slot_mb"] = static_cast<double>(s.facts.slotBytes) / 1e6;
  state.counters["on_sale"] = SellingsList::Count();
}

// Ordinary days (no month end): the tick frame of each, the median reported;
// in the first year, at year 10 and at year 30 of the same company.
void BM_LateDayTick(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  const int years = static_cast<int>(state.range(0));
  s.Restore(years == 0 ? s.firstYear : years == 10 ? s.yearTen : LateSlot::Texts{s.slotText, s.settingsText});
  const int onSale = SellingsList::Count();
  std::vector<double> ticks;
  for (auto _ : state) {
    state.PauseTiming();
    if (TimeController::Day == TimeController::MonthDaysArray[static_cast<size_t>(TimeController::Month - 1)])
      s.TimedDay();
    state.ResumeTiming();
    ticks.push_back(s.TimedDay());
  }
  const double median = Median(ticks);
  state.counters["median_ms"] = median;
  SetSlotCounters(state);
  state.counters["on_sale"] = onSale;
  state.SetLabel(years == 0 ? "first year" : "year " + std::to_string(years));
  const BenchSummary::Row row = years == 0    ? BenchSummary::kDayTickStart
                                : years == 10 ? BenchSummary::kDayTickYear10
                                              : BenchSummary::kDayTick;
  BenchSummary::Set(row, Format("%.3f ms", median) + " (" + std::to_string(onSale) + " on sale)", median < 0.1);
}
// A month of days, so that the range on sale stays the company's.
BENCHMARK(BM_LateDayTick)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(30);

// Every day of the 30 years the company was played, as the build passed
// them: the rivals' months, the sales, the staff and every other step.
void BM_ThirtyYearsDaysPerSecond(benchmark::State& state) {
  const LateSlot& s = LateSlot::Get();
  for (auto _ : state) {
  }
  const double rate = s.facts.daySeconds > 0 ? s.facts.days / s.facts.daySeconds : 0;
  state.counters["days_per_s"] = rate;
  BenchSummary::Set(BenchSummary::kDaysPerSecondThirtyYears, Format("%.0f days/s", rate), rate >= 10000);
}
BENCHMARK(BM_ThirtyYearsDaysPerSecond)->Iterations(1);

// The month's last day, whose tick pays the month and keeps the month backup.
void BM_LateMonthEndTick(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  std::vector<double> ticks;
  for (auto _ : state) {
    state.PauseTiming();
    s.ToMonthEnd();
    state.ResumeTiming();
    ticks.push_back(s.TimedDay());
  }
  const double median = Median(ticks);
  state.counters["median_ms"] = median;
  BenchSummary::Set(BenchSummary::kMonthEndTick, Format("%.1f ms", median), median < 16);
}
BENCHMARK(BM_LateMonthEndTick)->Unit(benchmark::kMillisecond)->Iterations(5);

// The rivals' month alone at year 30, every rival researching in every kind
// it has products of in the catalogue, as it will once its releases count.
void BM_LateRivalsMonth(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  for (int k = 0; k < Data::KIND_COUNT; ++k) {
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
      const int released = Data::GetComponentsNumber(k, c);
      if (released == 0) continue;
      const std::string prefix = "Company" + std::to_string(c) + Variables::OfficeKeys[static_cast<size_t>(k)];
      Data::SetInt(prefix + "Amount", released);
      std::vector<int32_t> onSale;
      for (int id = std::max(0, released - 3); id < released; ++id) onSale.push_back(id);
      Data::SetIntArray(prefix + "OnSale", onSale);
    }
  }
  std::vector<double> months;
  for (auto _ : state) {
    const auto start = Clock::now();
    RivalsMonthly::MonthlyCompaniesUpdate();
    months.push_back(MillisecondsSince(start));
  }
  const double median = Median(months);
  state.counters["median_ms"] = median;
  BenchSummary::Set(BenchSummary::kRivalsMonth, Format("%.2f ms", median), median < 16);
}
BENCHMARK(BM_LateRivalsMonth)->Unit(benchmark::kMillisecond)->Iterations(12);

// A year of play at year 30 as fast as the frames can run it.
void BM_LateDaysPerSecond(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  const bool backups = state.range(0) != 0;
  double rate = 0;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessGame& game = s.Restore();
    if (!backups) game.clock->steps.monthBackup = [] {};
    state.ResumeTiming();
    const auto start = Clock::now();
    const int first = TimeController::TotalDays;
    for (int d = 0; d < 365; ++d) s.TimedDay();
    rate = (TimeController::TotalDays - first) / (MillisecondsSince(start) / 1000.0);
  }
  state.counters["days_per_s"] = rate;
  state.SetLabel(backups ? "month backups" : "no month backups");
  BenchSummary::Set(backups ? BenchSummary::kDaysPerSecondWithBackups : BenchSummary::kDaysPerSecondWithoutBackups,
                    Format("%.0f days/s", rate), rate >= 10000);
  BenchSummary::Explain(
      backups ? BenchSummary::kDaysPerSecondWithBackups : BenchSummary::kDaysPerSecondWithoutBackups,
      backups ? "10,000 days a second leaves 0.1 ms a day for everything. The day tick takes about 0.05 ms, and "
                "the month's backup still costs the main thread about a millisecond for its snapshot of the slot "
                "(the on-save listeners, the staff lists, comparing and copying the changed runs; the text and the "
                "write are on the store's worker)"
              : "10,000 days a second leaves 0.1 ms a day for everything: the day tick alone takes about 0.05 ms "
                "(the sales of 50 products, each a few dozen reads and writes of the store, found where their "
                "keys last found them) and the frames that carry it about 0.03 ms more. On a machine shared with "
                "other builds the figure varies between about 8,000 and 15,000");
}
BENCHMARK(BM_LateDaysPerSecond)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// A save after a week of play, so that the slot's text really differs.
void BM_LateSaveAfterWeek(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  s.game.clock->steps.monthBackup = [] {};
  std::vector<double> saves, writes;
  for (auto _ : state) {
    state.PauseTiming();
    for (int d = 0; d < 7; ++d) s.TimedDay();
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(Data::Save());
    saves.push_back(MillisecondsSince(start));
    // The write itself, on the store's worker, timed apart from the frame.
    state.PauseTiming();
    const auto write = Clock::now();
    Data::FinishWrites();
    writes.push_back(MillisecondsSince(write));
    state.ResumeTiming();
  }
  const double median = Median(saves);
  state.counters["median_ms"] = median;
  state.counters["worker_write_ms"] = Median(writes);
  SetSlotCounters(state);
  BenchSummary::Set(BenchSummary::kSaveAfterWeek,
                    Format("%.1f ms main thread", median) + Format(" (+%.0f ms on the worker)", Median(writes)),
                    median < 2);
  BenchSummary::Explain(BenchSummary::kSaveAfterWeek,
                        "The main thread runs the screens' on-save listeners, gathers the live lists and takes the "
                        "snapshot: the kept runs of entries go over shared and those that changed as copies of "
                        "their entries, compared first; the store's worker makes their text, joins the 2.3 MB and "
                        "writes it. A week that erases a key early in a big map shifts every later run of it, which "
                        "are then all compared and copied; on a machine shared with other builds the figure varies "
                        "by a few ms");
}
BENCHMARK(BM_LateSaveAfterWeek)->Unit(benchmark::kMillisecond)->Iterations(9);

// The month backup (save and copy in one transaction) after a day of play.
void BM_LateMonthBackup(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  s.game.clock->steps.monthBackup = [] {};
  std::vector<double> backups;
  for (auto _ : state) {
    state.PauseTiming();
    s.TimedDay();
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(Data::MonthBackup());
    backups.push_back(MillisecondsSince(start));
  }
  const double median = Median(backups);
  state.counters["median_ms"] = median;
  BenchSummary::Set(BenchSummary::kMonthBackup, Format("%.1f ms", median), median < 16);
}
BENCHMARK(BM_LateMonthBackup)->Unit(benchmark::kMillisecond)->Iterations(9);

// Loading the slot as the menu's continue does: read, parse and adopt the
// slot, then the component database of its game length.
void BM_LateLoad(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  s.game.CloseScreen();
  std::vector<double> loads;
  for (auto _ : state) {
    const auto start = Clock::now();
    Data::LoadSave(0);
    loads.push_back(MillisecondsSince(start));
  }
  const double median = Median(loads);
  state.counters["median_ms"] = median;
  state.counters["rival_products"] = LateGame::RivalProducts();
  SetSlotCounters(state);
  BenchSummary::Set(BenchSummary::kLoad,
                    Format("%.1f ms", median) + Format(" (%.2f MB)", static_cast<double>(s.facts.slotBytes) / 1e6),
                    median < 20);
  BenchSummary::Explain(BenchSummary::kLoad,
                        "Most of it is the quick reader going through the 2.3 MB text into the slot (about 9 ms on "
                        "an idle machine), then reading the text from SQLite and handing the slot's lists to the "
                        "game; on a machine shared with other builds the figure can double");
}
BENCHMARK(BM_LateLoad)->Unit(benchmark::kMillisecond)->Iterations(5);

// The stored text alone parsed and adopted, without the database.
void BM_LateLoadSlotOnly(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  s.game.CloseScreen();
  for (auto _ : state) {
    Data::SaveObject record;
    std::string error;
    if (Data::ParseSaveObject(s.slotText, record, error)) Data::AdoptSaveRecord(std::move(record));
  }
}
BENCHMARK(BM_LateLoadSlotOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// Building the slot's text alone (the part of a save that is ours), and the
// same bytes written by SQLite in one transaction: the floor of a save.
void BM_LateSaveText(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  Data::StoreLiveStateInRecord();
  for (auto _ : state) {
    std::string text = Data::SaveObjectToJson(Data::SaveRecord());
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_LateSaveText)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LateRawSqliteWrite(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  KeyValueStore& store = KeyValueStore::Instance();
  int n = 0;
  for (auto _ : state) {
    // A different text each time, so that SQLite writes every page.
    std::string slot = s.slotText;
    slot.back() = static_cast<char>('0' + (++n % 10));
    store.Transaction([&] { return store.SetString("raw-write", slot); });
  }
  state.counters["bytes"] = static_cast<double>(s.slotText.size());
}
BENCHMARK(BM_LateRawSqliteWrite)->Unit(benchmark::kMillisecond)->Iterations(9);

// The whole profile as a cloud payload, and read back whole.
void BM_LateCloudPayload(benchmark::State& state) {
  LateSlot::Get().Restore();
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
BENCHMARK(BM_LateCloudPayload)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cloud payload of a company that keeps releasing for a hundred game
// years (the rival catalogue grows all the while), at years 10, 50 and 100:
// as written (compressed) and as its plain text, against the service's cap.
void BM_CloudPayloadOverACentury(benchmark::State& state) {
  for (auto _ : state) {
    BenchFolder folder;
    HeadlessGame game;
    LanguageController::UpdateLanguage();
    LateGameOptions options;
    options.years = 100;
    options.onYearEnd = [&](int years) {
      if (years != 10 && years != 50 && years != 100) return;
      Data::Save();
      Data::FinishWrites();
      const std::vector<std::string> texts = Data::StoredTextsForCloud();
      size_t plain = 0;
      for (const std::string& t : texts) plain += t.size();
      const size_t packed = Data::ConvertSaveDataToBytes(texts).size();
      const std::string year = std::to_string(years);
      state.counters["payload_year" + year] = static_cast<double>(packed);
      state.counters["plain_year" + year] = static_cast<double>(plain);
      std::fprintf(stderr, "Cloud payload at year %d: %zu bytes written (%zu plain), cap %zu\n", years, packed, plain,
                   SocialPlatformsController::kMaxPayloadBytes);
    };
    LateGame::Build(game, options);
  }
}
BENCHMARK(BM_CloudPayloadOverACentury)->Unit(benchmark::kSecond)->Iterations(1);

// One interface frame of the game screen (the real screen, headless ImGui,
// no GPU) on the late game's desktop.
void BM_LateDesktopFrame(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  s.game.CloseScreen();
  HeadlessImGui imgui;
  Theme::Apply(1.0f);
  SceneController::CurrentScene = SceneController::kMenuScene;
  {
    SceneController scenes(MakeGameScreen);
    scenes.ShowDirectly(SceneController::kGameScene);
    int vertices = 0;
    auto frame = [&] {
      imgui.NewFrame(1.0f / 60.0f);
      scenes.Frame(1.0f / 60.0f);
      vertices = imgui.EndFrame();
    };
    for (int i = 0; i < 30; ++i) frame();
    std::vector<double> frames;
    for (auto _ : state) {
      const auto start = Clock::now();
      frame();
      frames.push_back(MillisecondsSince(start));
    }
    const double median = Median(frames);
    state.counters["vertices"] = vertices;
    state.counters["median_ms"] = median;
    BenchSummary::Set(BenchSummary::kDesktopFrame,
                      Format("%.2f ms", median) + " (" + std::to_string(vertices) + " vertices)", median < 16);
  }
  SceneController::CurrentScene = 0;
}
BENCHMARK(BM_LateDesktopFrame)->Unit(benchmark::kMillisecond)->Iterations(60);

// CPU seconds (user and system) a process has used, from /proc.
double ProcessCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // Fields after the name: state is the first; utime and stime are the 12th and 13th.
  unsigned long long utime = 0, stime = 0;
  for (int i = 1; i <= 13 && fields >> field; ++i) {
    if (i == 12) utime = std::stoull(field);
    if (i == 13) stime = std::stoull(field);
  }
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The real game, next to this program, on its desktop with a fresh company
// and nothing touched: its CPU over a few seconds after it has settled.
void BM_IdleGameCpu(benchmark::State& state) {
  const char* display = std::getenv("DISPLAY");
  const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "silicon-dynasty";
  if (!display || !*display) {
    state.SkipWithError("no DISPLAY: run under xvfb-run to measure the idle game");
    BenchSummary::Skip(BenchSummary::kIdleCpu, "no DISPLAY (run under xvfb-run)");
    return;
  }
  if (!std::filesystem::exists(game)) {
    state.SkipWithError("silicon-dynasty is not built next to game_bench");
    BenchSummary::Skip(BenchSummary::kIdleCpu, "silicon-dynasty not next to game_bench");
    return;
  }
  constexpr double kSettle = 3.0, kMeasure = 5.0;
  double cores = 0;
  for (auto _ : state) {
    BenchFolder folder;
    const std::string dataDir = (folder.path / "game").string();
    std::filesystem::create_directories(dataDir);
    const std::string quitAfter = std::to_string(static_cast<int>(kSettle + kMeasure + 3));
    const pid_t pid = fork();
    if (pid == 0) {
      execl(game.c_str(), game.c_str(), "--data-dir", dataDir.c_str(), "--screen", "game", "--size", "1600x900",
            "--quit-after", quitAfter.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    const double before = ProcessCpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasure));
    const double after = ProcessCpuSeconds(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    if (before < 0 || after < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the game did not run to its end");
      BenchSummary::Skip(BenchSummary::kIdleCpu, "the game did not run");
      return;
    }
    cores = (after - before) / kMeasure;
  }
  state.counters["cores"] = cores;
  BenchSummary::Set(BenchSummary::kIdleCpu, Format("%.2f cores", cores), cores < 0.5);
}
BENCHMARK(BM_IdleGameCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
