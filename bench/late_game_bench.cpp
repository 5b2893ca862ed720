// What a long game costs, measured on the realistic 30-year company of
// scenarios/late_game.h (50 products on sale, about 90 rival products a
// year, 60 staff), built in a throw-away data folder with the month backups
// on and the player at work: the day tick in the first year (the same
// company grown within it), at year 10 and at year 30, the month-end day and
// the rivals' month, the 30 years of play and their days per second, a year
// at year 30 with and without month backups, a save after a week and the
// month backup after a month of play (so the store really writes), loading
// the slot, the memory of a year at the fastest speed, one interface frame
// of the desktop, and the real game: its CPU idle on a new company and
// paused on the 30-year one, and its start-up in English and in Chinese.
// Every figure is a median of repeated samples and goes into the table
// printed at the end, with its range, beside its aim.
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
#include "bench_folder.h"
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

using BenchSummary::Median;
using BenchSummary::Spread;

std::string Format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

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
  // Passes `days` days with the month backups off, then lets the store's
  // worker end its writes: what the main thread does next starts from a
  // month (or a week) of changes, on an idle worker, as in the game, where a
  // day takes a second.
  void PlayWithoutBackups(int days) {
    auto backup = game.clock->steps.monthBackup;
    game.clock->steps.monthBackup = [] {};
    for (int d = 0; d < days; ++d) TimedDay();
    game.clock->steps.monthBackup = backup;
    Data::FinishWrites();
  }
  // Builds the 30-year company again from its seed; answers the seconds of
  // the whole play (days and the player's steps), without the keeping of the
  // year-10 slot.
  double BuildThirtyYears() {
    LateGameOptions options;
    double kept = 0;
    options.onYearEnd = [this, &kept](int years) {
      if (years != 10) return;
      const auto start = Clock::now();
      Data::Save();
      yearTen = Stored();
      kept += MillisecondsSince(start) / 1000.0;
    };
    facts = LateGame::Build(game, options);
    return facts.playSeconds - kept;
  }

  BenchFolder folder;
  HeadlessGame game;
  LateGameFacts facts;
  // Seconds of each build of the 30 years' play.
  std::vector<double> playSeconds;
  std::vector<double> dayRates;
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
    playSeconds.push_back(BuildThirtyYears());
    dayRates.push_back(facts.days / facts.daySeconds);
    slotText = KeyValueStore::Instance().GetString("save-0", "");
    settingsText = KeyValueStore::Instance().GetString("settings", "");
    std::fprintf(stderr,
                 "Late game: %d days in %.1f s, %d staff, %d products released, %d on sale, %d rival products, "
                 "slot %.2f MB\n",
                 facts.days, playSeconds.back(), facts.staff, facts.productsReleased, facts.productsOnSale,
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
  BenchSummary::Set(row, Spread(ticks, "%.3f ms") + " " + std::to_string(onSale) + " on sale", median < 0.1);
}
// A month of days, so that the range on sale stays the company's.
BENCHMARK(BM_LateDayTick)->Arg(0)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(30);

// The 30 years of play as the player plays them, month backups on: each
// build's whole play (the days and the player's designing, hurrying and
// releasing) and its days per second (the day passes alone).
void BM_ThirtyYearsOfPlay(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  for (auto _ : state) {
    s.playSeconds.push_back(s.BuildThirtyYears());
    s.dayRates.push_back(s.facts.days / s.facts.daySeconds);
  }
  state.counters["play_s"] = Median(s.playSeconds);
  state.counters["days_per_s"] = Median(s.dayRates);
  BenchSummary::Set(BenchSummary::kThirtyYearsPlay, Spread(s.playSeconds, "%.2f s"), Median(s.playSeconds) < 3);
  BenchSummary::Set(BenchSummary::kDaysPerSecondThirtyYears, Spread(s.dayRates, "%.0f"), Median(s.dayRates) >= 10000);
}
// With the build the slot makes, three samples.
BENCHMARK(BM_ThirtyYearsOfPlay)->Unit(benchmark::kSecond)->Iterations(2);

// The month's last day after a month of play, on an idle store worker: its
// tick pays the month and keeps the month backup.
void BM_LateMonthEndTick(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  std::vector<double> ticks;
  for (auto _ : state) {
    state.PauseTiming();
    s.PlayWithoutBackups(1);
    const auto backup = s.game.clock->steps.monthBackup;
    s.game.clock->steps.monthBackup = [] {};
    s.ToMonthEnd();
    s.game.clock->steps.monthBackup = backup;
    Data::FinishWrites();
    state.ResumeTiming();
    ticks.push_back(s.TimedDay());
  }
  state.counters["median_ms"] = Median(ticks);
  BenchSummary::Set(BenchSummary::kMonthEndTick, Spread(ticks, "%.2f ms"), Median(ticks) < 16);
}
BENCHMARK(BM_LateMonthEndTick)->Unit(benchmark::kMillisecond)->Iterations(7);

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
  BenchSummary::Set(BenchSummary::kRivalsMonth, Spread(months, "%.2f ms"), median < 16);
}
BENCHMARK(BM_LateRivalsMonth)->Unit(benchmark::kMillisecond)->Iterations(12);

// A year of play at year 30 as fast as the frames can run it, the player
// keeping the range on sale at its size (designing, hurrying, releasing) as
// through the 30 years: the days per second of the day passes, one sample a
// month.
void BM_LateDaysPerSecond(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  const bool backups = state.range(0) != 0;
  std::vector<double> rates;
  int onSaleLow = 1 << 30;
  for (auto _ : state) {
    state.PauseTiming();
    HeadlessGame& game = s.Restore();
    if (!backups) game.clock->steps.monthBackup = [] {};
    state.ResumeTiming();
    int designed = s.facts.designed;
    for (int month = 0; month < 12; ++month) {
      const LateGameFacts played = LateGame::Continue(game, 30, designed);
      designed = played.designed;
      if (played.daySeconds > 0) rates.push_back(played.days / played.daySeconds);
      onSaleLow = std::min(onSaleLow, played.productsOnSale);
    }
  }
  const double median = Median(rates);
  state.counters["days_per_s"] = median;
  state.counters["on_sale_low"] = onSaleLow;
  state.SetLabel(backups ? "month backups" : "no month backups");
  const BenchSummary::Row row =
      backups ? BenchSummary::kDaysPerSecondWithBackups : BenchSummary::kDaysPerSecondWithoutBackups;
  BenchSummary::Set(row, Spread(rates, "%.0f") + " " + std::to_string(onSaleLow) + "+ on sale", median >= 10000);
  BenchSummary::Explain(row,
                        "10,000 days a second leaves 0.1 ms a day; the day tick with its frames takes about 0.06 ms, "
                        "and the month's backup copies the changed runs of the slot on the main thread at every "
                        "month's end (about 2 ms, 0.07 ms a day): the store's worker, 50 to 80 ms a write, skips most "
                        "of them at this speed, but a copy left out could be the last month a bankrupt company gets "
                        "back");
}
BENCHMARK(BM_LateDaysPerSecond)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// A save after a week of play, so that the slot's text really differs; the
// write on the store's worker timed apart from the main thread.
void BM_LateSaveAfterWeek(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  std::vector<double> saves, writes;
  for (auto _ : state) {
    state.PauseTiming();
    s.PlayWithoutBackups(7);
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(Data::Save());
    saves.push_back(MillisecondsSince(start));
    state.PauseTiming();
    const auto write = Clock::now();
    Data::FinishWrites();
    writes.push_back(MillisecondsSince(write));
    state.ResumeTiming();
  }
  state.counters["median_ms"] = Median(saves);
  state.counters["worker_write_ms"] = Median(writes);
  SetSlotCounters(state);
  BenchSummary::Set(BenchSummary::kSaveAfterWeek, Spread(saves, "%.2f ms"), Median(saves) < 1);
  BenchSummary::Set(BenchSummary::kWorkerWrite, Spread(writes, "%.0f ms"), true);
  BenchSummary::Explain(BenchSummary::kSaveAfterWeek,
                        "Timed apart: the screens' on-save listeners take about 0.2 ms, gathering the live lists "
                        "(staff, catalogue) about 0.35 ms and the snapshot of the changed runs about 0.7 ms; the "
                        "store's worker makes the text and writes it");
}
BENCHMARK(BM_LateSaveAfterWeek)->Unit(benchmark::kMillisecond)->Iterations(9);

// The month backup (save and copy in one transaction) after a month of play,
// the main thread's part.
void BM_LateMonthBackup(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  s.Restore();
  std::vector<double> backups;
  for (auto _ : state) {
    state.PauseTiming();
    s.PlayWithoutBackups(30);
    state.ResumeTiming();
    const auto start = Clock::now();
    benchmark::DoNotOptimize(Data::MonthBackup());
    backups.push_back(MillisecondsSince(start));
  }
  state.counters["median_ms"] = Median(backups);
  BenchSummary::Set(BenchSummary::kMonthBackup, Spread(backups, "%.2f ms"), Median(backups) < 16);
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
                    Spread(loads, "%.1f ms") + Format(" %.2f MB", static_cast<double>(s.facts.slotBytes) / 1e6),
                    median < 10);
  BenchSummary::Explain(BenchSummary::kLoad,
                        "Timed apart on this machine: SQLite hands the 2.3 MB text over in about 9 ms (its overflow "
                        "pages read one by one), the quick reader takes 8 to 13 ms to read it into the slot and the "
                        "lists are adopted in about 2 ms. simdjson's tree of the same text alone takes about 2 ms, "
                        "but the strings and maps of the slot would still have to be built from it, which is most "
                        "of the quick reader's time, so the quick reader is kept");
}
BENCHMARK(BM_LateLoad)->Unit(benchmark::kMillisecond)->Iterations(9);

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
  // Two texts of the slot's size that differ in every byte, written in turn,
  // so that no page of the stored value is what it was.
  const std::string texts[2] = {s.slotText, std::string(s.slotText.rbegin(), s.slotText.rend())};
  std::vector<double> writes;
  int n = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    store.Transaction([&] { return store.SetString("raw-write", texts[++n % 2]); });
    writes.push_back(MillisecondsSince(start));
  }
  store.DeleteKey("raw-write");
  state.counters["bytes"] = static_cast<double>(s.slotText.size());
  BenchSummary::Set(BenchSummary::kRawWrite, Spread(writes, "%.0f ms"), true);
}
BENCHMARK(BM_LateRawSqliteWrite)->Unit(benchmark::kMillisecond)->Iterations(9);

// Resident and peak memory of this process, in megabytes, from /proc.
struct Memory {
  double resident = 0, peak = 0;
};
Memory ProcessMemory(const std::string& pid = "self") {
  std::ifstream status("/proc/" + pid + "/status");
  Memory m;
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.resident = std::stod(line.substr(6)) / 1024.0;
    if (line.rfind("VmHWM:", 0) == 0) m.peak = std::stod(line.substr(6)) / 1024.0;
  }
  return m;
}

// A year of play at year 30 at the fastest speed (headless, month backups
// on, the player active), the peak taken from the load of the slot on.
void BM_LateMemory(benchmark::State& state) {
  LateSlot& s = LateSlot::Get();
  Memory m;
  for (auto _ : state) {
    s.game.CloseScreen();
    Data::ResetAll();
    // Forget the peak of the build: from here on it is the year's.
    std::ofstream("/proc/self/clear_refs") << "5";
    HeadlessGame& game = s.Restore();
    LateGame::Continue(game, 365, s.facts.designed);
    Data::FinishWrites();
    m = ProcessMemory();
  }
  state.counters["rss_mb"] = m.resident;
  state.counters["peak_mb"] = m.peak;
  BenchSummary::Set(BenchSummary::kMemoryYear30,
                    Format("peak %.0f MB", m.peak) + Format(", %.0f MB at the end", m.resident), m.peak < 200);
}
BENCHMARK(BM_LateMemory)->Unit(benchmark::kSecond)->Iterations(1);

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
                      Spread(frames, "%.2f ms") + " " + std::to_string(vertices) + " vertices", median < 16);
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

// The real game, next to this program, in a data folder of its own.
struct GameProcess {
  static std::filesystem::path Executable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "silicon-dynasty";
  }
  // Why the real game cannot run here (empty when it can).
  static std::string Missing() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return "no DISPLAY (run under xvfb-run)";
    if (!std::filesystem::exists(Executable())) return "silicon-dynasty not next to game_bench";
    return "";
  }
  // Starts the game on `dataDir` with `args` after the folder and the
  // window's size.
  static pid_t Start(const std::string& dataDir, std::vector<std::string> args) {
    const std::string game = Executable().string();
    args.insert(args.begin(), {game, "--data-dir", dataDir, "--size", "1600x900"});
    const pid_t pid = fork();
    if (pid == 0) {
      setenv("SDL_AUDIODRIVER", "dummy", 0);
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(game.c_str(), argv.data());
      _exit(127);
    }
    return pid;
  }
  static bool EndedWell(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
};

// Writes the 30-year slot and its settings into a new store at `dataDir`.
void StoreLateSlot(const std::string& dataDir) {
  LateSlot& s = LateSlot::Get();
  std::filesystem::create_directories(dataDir);
  KeyValueStore store(std::filesystem::path(dataDir) / "prefs.sqlite3");
  store.Transaction(
      [&] { return store.SetString("save-0", s.slotText) && store.SetString("settings", s.settingsText); });
}

// The CPU of the real game on its desktop, nothing touched, over a few
// seconds once it has settled: a new company at normal speed, or the
// 30-year company as it opens, paused. Also the peak memory of the latter.
void BM_RealGameCpu(benchmark::State& state) {
  const bool late = state.range(0) != 0;
  const BenchSummary::Row row = late ? BenchSummary::kPausedLateDesktopCpu : BenchSummary::kIdleCpu;
  if (const std::string missing = GameProcess::Missing(); !missing.empty()) {
    state.SkipWithError(missing.c_str());
    BenchSummary::Skip(row, missing);
    if (late) BenchSummary::Skip(BenchSummary::kMemoryPausedLateDesktop, missing);
    return;
  }
  constexpr double kSettle = 4.0, kMeasure = 4.0;
  std::vector<double> cores, peaks;
  for (auto _ : state) {
    BenchFolder folder;
    const std::string dataDir = (folder.path / "game").string();
    std::filesystem::create_directories(dataDir);
    if (late) StoreLateSlot(dataDir);
    const pid_t pid = GameProcess::Start(
        dataDir, {"--screen", "game", "--quit-after", std::to_string(static_cast<int>(kSettle + kMeasure + 2))});
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettle));
    const double before = ProcessCpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasure));
    const double after = ProcessCpuSeconds(pid);
    const Memory memory = ProcessMemory(std::to_string(pid));
    if (before < 0 || after < 0 || !GameProcess::EndedWell(pid)) {
      state.SkipWithError("the game did not run to its end");
      BenchSummary::Skip(row, "the game did not run");
      return;
    }
    cores.push_back((after - before) / kMeasure);
    peaks.push_back(memory.peak);
  }
  state.counters["cores"] = Median(cores);
  state.counters["peak_mb"] = Median(peaks);
  BenchSummary::Set(row, Spread(cores, "%.3f cores"), Median(cores) < (late ? 0.05 : 0.5));
  if (late) BenchSummary::Set(BenchSummary::kMemoryPausedLateDesktop, Spread(peaks, "%.0f MB"), Median(peaks) < 200);
}
BENCHMARK(BM_RealGameCpu)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// The real game from its start to the main menu and out again (a start of
// the process, the window, the fonts and the menu's first frames, then the
// quit), in English and in Chinese by turns, each language's first start
// (which draws the Chinese glyphs) left out.
void BM_RealGameStartup(benchmark::State& state) {
  if (const std::string missing = GameProcess::Missing(); !missing.empty()) {
    state.SkipWithError(missing.c_str());
    BenchSummary::Skip(BenchSummary::kStartupProcessEnglish, missing);
    BenchSummary::Skip(BenchSummary::kStartupProcessChinese, missing);
    return;
  }
  BenchFolder folder;
  const std::string dirs[2] = {(folder.path / "en").string(), (folder.path / "zh").string()};
  const int languages[2] = {0, 10};
  auto start = [&](int i) {
    const auto begin = Clock::now();
    const pid_t pid =
        GameProcess::Start(dirs[i], {"--screen", "menu", "--frames", "3", "--language", std::to_string(languages[i])});
    const bool ok = GameProcess::EndedWell(pid);
    return ok ? MillisecondsSince(begin) : -1.0;
  };
  for (int i = 0; i < 2; ++i) {
    std::filesystem::create_directories(dirs[i]);
    start(i);
  }
  std::vector<double> ms[2], ratios;
  for (auto _ : state) {
    const double en = start(0), zh = start(1);
    if (en <= 0 || zh <= 0) {
      state.SkipWithError("the game did not start");
      return;
    }
    ms[0].push_back(en);
    ms[1].push_back(zh);
    ratios.push_back(zh / en);
  }
  state.counters["en_ms"] = Median(ms[0]);
  state.counters["zh_ms"] = Median(ms[1]);
  BenchSummary::Set(BenchSummary::kStartupProcessEnglish, Spread(ms[0], "%.0f ms"), true);
  BenchSummary::Set(BenchSummary::kStartupProcessChinese, Spread(ms[1], "%.0f ms") + " " + Spread(ratios, "%.2fx"),
                    Median(ratios) < 1.1);
}
BENCHMARK(BM_RealGameStartup)->Unit(benchmark::kMillisecond)->Iterations(7)->UseRealTime();

}  // namespace
