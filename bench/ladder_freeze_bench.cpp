// When the market stops moving: a new game of each length left to the rivals
// alone (the player's company releases and researches nothing) for decades,
// printing per kind the year a rival's newest product first stands at the
// top of every ladder of the component database (from then on that kind's
// products no longer change), and per characteristic the year the market's
// best product first reached its top level, so the ladders that end first
// can be told apart. Nothing is timed or asserted: the table is for judging
// how long the component database lasts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "release/presentation.h"
#include "scenarios/headless_game.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

constexpr int kStartYear = 2012;
// Normal games are judged up to 2050, long ones up to 2065.
constexpr int kYears[] = {38, 53};

// The levels of every product of kind `k` the rivals have on sale.
std::vector<std::vector<int32_t>> OnSale(int k) {
  std::vector<std::vector<int32_t>> products;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    for (int id : Data::GetIntArray("Company" + std::to_string(c) + K + "OnSale"))
      if (id >= 0 && id < Data::GetComponentsNumber(k, c))
        products.push_back(Data::GetNewComponent(k, c, id).values_arr.value);
  return products;
}

bool AtTop(int k, const std::vector<int32_t>& levels) {
  if (levels.empty()) return false;
  for (size_t i = 0; i < levels.size(); ++i)
    if (levels[i] < Data::ComponentMaxLevel(k, static_cast<int>(i))) return false;
  return true;
}

std::string YearText(int year) { return year ? std::to_string(year) : "-"; }

void Watch(int length) {
  HeadlessGame game;
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  Data::LockSave = false;
  Presentation::InPresentation = false;
  Random::Seed(20120101);
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetBoolSetting("TrainingFinished", true);
  // A profile well past the level that offers the long game.
  if (length == 1) Data::SetIntSetting("PTGLevel", 50);
  const char* name = length == 1 ? "long" : "normal";
  if (!game.NewGameFromMenu("Ladder Watch", 0, length)) {
    std::printf("%s game: the new game did not start\n", name);
    return;
  }
  game.clock->steps.monthBackup = [] {};
  game.clock->TimeScaleButton(2);

  const int years = kYears[length == 1 ? 1 : 0];
  std::vector<int> frozen(Variables::KIND_COUNT, 0);
  std::vector<std::vector<int>> topped(Variables::KIND_COUNT);
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    topped[static_cast<size_t>(k)].assign(Data::ComponentCharsNumber(k), 0);
  for (int year = 0; year < years; ++year) {
    bool stopped = false;
    for (int day = 0; day < 365 && !stopped; ++day) {
      // The idle company is kept solvent: only the rivals are watched.
      Data::SetLong("Balance", 1000000000LL);
      if (game.finance->loanPanelOpen) game.finance->CloseLoanPanel();
      if (TimeController::TactSpeed == 0) game.clock->TimeScaleButton(2);
      stopped = !game.PassDays(1);
    }
    if (stopped) {
      std::printf("%s game: the days stopped on %s\n", name, TimeController::GetDateString().c_str());
      break;
    }
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const auto products = OnSale(k);
      std::vector<int>& chars = topped[static_cast<size_t>(k)];
      for (const auto& levels : products) {
        if (frozen[static_cast<size_t>(k)] == 0 && AtTop(k, levels)) frozen[static_cast<size_t>(k)] = kStartYear + year;
        for (size_t i = 0; i < levels.size() && i < chars.size(); ++i)
          if (chars[i] == 0 && levels[i] >= Data::ComponentMaxLevel(k, static_cast<int>(i)))
            chars[i] = kStartYear + year;
      }
    }
  }
  std::printf("%s game%s, rivals alone to %d: the rivals reach the top of every ladder\n", name,
              Data::GetBool("IsLongMode", false) ? " (long database)" : "", kStartYear + years - 1);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    std::printf("  %-12s %-5s  top of each:", Variables::OfficeKeys[static_cast<size_t>(k)].c_str(),
                YearText(frozen[static_cast<size_t>(k)]).c_str());
    const std::vector<int>& chars = topped[static_cast<size_t>(k)];
    for (size_t i = 0; i < chars.size(); ++i) std::printf(" %s", YearText(chars[i]).c_str());
    std::printf("\n");
  }
  std::fflush(stdout);
}

// Argument 0 is the normal game, 1 the long one.
void BM_LadderFreeze(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) Watch(static_cast<int>(state.range(0)));
}
BENCHMARK(BM_LadderFreeze)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
