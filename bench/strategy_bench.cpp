// How ways of playing fare over ten game years, played headless by the
// game's own operations from the main menu's new game, one processor office
// and the one employee a company starts with:
//   old technology - a processor after each release, never any research;
//   quality        - the same, with every research point spent each month;
//   idle           - nothing at all after the start;
//   overpricing    - old technology at four times the production cost;
//   marketing      - old technology with every region's budget at full.
// Each year's end prints the balance, the fans, the place among the 24
// companies by value and the mean rating of the year's releases. The first
// run goes on for longer and prints, per kind, the year the rivals' newest
// product first stood at the top of every ladder of the component database
// (from then on the market of that kind no longer moves). Nothing is timed
// or asserted: the tables are for judging the balance of the game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_folder.h"
#include "designer/developments_list.h"
#include "management/learning.h"
#include "management/marketing.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "scenarios/headless_game.h"
#include "shell/ui_controller.h"
#include "simulation/companies_rating.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

enum class Strategy { OldTechnology, Quality, Idle, Overpricing, Marketing };
constexpr const char* kNames[] = {"old technology", "quality", "idle", "overpricing", "marketing"};
constexpr int kYears = 10;
constexpr int kFreezeYears = 20;

// Whether some rival sells a product of kind `k` at the top level of every
// characteristic.
bool AtTopOfLadders(int k) {
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    for (int id : Data::GetIntArray("Company" + std::to_string(c) + K + "OnSale")) {
      if (id < 0 || id >= Data::GetComponentsNumber(k, c)) continue;
      const std::vector<int32_t>& levels = Data::GetNewComponent(k, c, id).values_arr.value;
      bool top = !levels.empty();
      for (size_t i = 0; i < levels.size() && top; ++i)
        top = levels[i] >= Data::ComponentMaxLevel(k, static_cast<int>(i));
      if (top) return true;
    }
  }
  return false;
}

// The player's place by company value, counting from 1.
int Place() {
  const int64_t own = CompaniesRating::RowValue(-1, 0);
  int place = 1;
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    if (CompaniesRating::RowValue(c, 0) > own) ++place;
  return place;
}

void Play(Strategy strategy, int years) {
  HeadlessGame game;
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  Data::LockSave = false;
  Presentation::InPresentation = false;
  Random::Seed(20120101);
  // A profile that has been through the tutorial: the company is run from the first day.
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetBoolSetting("TrainingFinished", true);
  if (!game.NewGameFromMenu("Strategy Works", 0)) {
    std::printf("%s: the new game did not start\n", kNames[static_cast<int>(strategy)]);
    return;
  }
  game.clock->steps.monthBackup = [] {};
  Marketing marketing;
  marketing.Start();
  marketing.ConnectDayTick(game.clock->steps);
  Marketing::ConnectFinance(game.finance->hooks);
  game.clock->TimeScaleButton(2);

  const float priceMultiple = strategy == Strategy::Overpricing ? 4.0f : 1.6f;
  int designed = 0;
  std::vector<float> ratings;
  std::printf("%-15s year  balance          fans         place  releases  mean rating\n",
              kNames[static_cast<int>(strategy)]);
  std::vector<int> frozen(Variables::KIND_COUNT, 0);
  for (int day = 0; day < years * 365; ++day) {
    if (strategy != Strategy::Idle) {
      if (DevelopmentsList::Count() == 0) {
        ++designed;
        game.DesignProduct(0, "Works " + std::to_string(designed), "1", priceMultiple);
      }
      game.Frame(0.0f);
      bool finished = false;
      for (const auto& r : game.ui->developments->Rows()) finished = finished || r->_devFinished;
      if (finished && game.ReleaseFinished(3.0f, {}, true)) {
        const int n = Data::GetInt("CpuAmount") - 1;
        if (n >= 0) ratings.push_back(Data::GetFloat("CpuRating" + std::to_string(n)));
      }
      if (strategy == Strategy::Quality && TimeController::Day == 28 && game.learning) {
        game.learning->OpenApp();
        for (int pass = 0; pass < 4; ++pass)
          for (int row = 0; row < game.learning->RowCount(); ++row) game.learning->Upgrade(row, 0.0f);
        game.learning->ApplyUpgrades();
      }
      if (strategy == Strategy::Marketing && Marketing::marketingData.totalExpenses == 0)
        for (int r = 0; r < Marketing::kRegions; ++r) marketing.SliderValueChanged(r, 100);
    }
    if (game.finance->loanPanelOpen) game.finance->CloseLoanPanel();
    if (TimeController::TactSpeed == 0) game.clock->TimeScaleButton(2);
    if (!game.PassDays(1)) {
      std::printf("  the days stopped on %s\n", TimeController::GetDateString().c_str());
      break;
    }
    if ((day + 1) % 365 == 0) {
      float sum = 0;
      for (float r : ratings) sum += r;
      std::printf("%-15s %4d  %15lld  %11lld  %5d  %8zu  %11.1f\n", "", 2012 + day / 365,
                  static_cast<long long>(Data::GetLong("Balance")), static_cast<long long>(Data::GetLong("Fans")),
                  Place(), ratings.size(), ratings.empty() ? 0.0f : sum / static_cast<float>(ratings.size()));
      ratings.clear();
      for (int k = 0; k < Variables::KIND_COUNT; ++k)
        if (frozen[static_cast<size_t>(k)] == 0 && AtTopOfLadders(k)) frozen[static_cast<size_t>(k)] = 2012 + day / 365;
    }
  }
  if (years > kYears) {
    std::printf("the rivals reach the top of every ladder:\n");
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const int y = frozen[static_cast<size_t>(k)];
      std::printf("  %-12s %s\n", Variables::OfficeKeys[static_cast<size_t>(k)].c_str(),
                  y ? std::to_string(y).c_str() : "not by the last year");
    }
  }
}

void BM_Strategies(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state)
    for (int s = 0; s <= static_cast<int>(Strategy::Marketing); ++s)
      Play(static_cast<Strategy>(s), s == 0 ? kFreezeYears : kYears);
}
BENCHMARK(BM_Strategies)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
