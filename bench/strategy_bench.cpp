// How ways of playing fare over ten game years, played headless by the
// game's own operations from the main menu's new game, one processor office
// and the one employee a company starts with:
//   old technology - a processor after each release, never any research;
//   quality        - every research point spent each month, each processor
//                    at the best researched levels that the designer still
//                    stores and that run no hotter than the market allows;
//   idle           - nothing at all after the start;
//   overpricing    - old technology at four times the production cost;
//   marketing      - old technology with every region's budget at full.
// Every way is played with three seeds in both game lengths (normal and
// long). Per length a table prints, per way and year, the median over the
// seeds of the balance, the fans, the place among the 24 companies by value,
// the mean rating and the number of the year's releases, then whether each of the
// balance aims is met. The first old-technology game of each length goes on
// for longer and prints, per kind, the year the rivals' newest product first
// stood at the top of every ladder of the component database (from then on
// the market of that kind no longer moves). Nothing is timed or asserted: the
// tables are for judging the balance of the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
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
constexpr int kStrategies = 5;
constexpr const char* kNames[] = {"old technology", "quality", "idle", "overpricing", "marketing"};
constexpr const char* kLengths[] = {"normal", "long"};
constexpr std::array<uint64_t, 3> kSeeds = {20120101, 20130707, 4242};
constexpr int kYears = 10;
constexpr int kFreezeYears = 20;
constexpr int kShownYears[] = {1, 3, 5, 10};
// The long game's length is offered from this level of the track on.
constexpr int kLongGameTrackLevel = 14;

// One year's end of one game.
struct YearEnd {
  int64_t balance = 0;
  int64_t fans = 0;
  int place = 0;
  float rating = 0.0f;  // mean of the year's releases, 0 without any
  int releases = 0;
  bool lost = false;  // the game had ended before this year's end
};

struct Game {
  std::vector<YearEnd> years;  // index 0 is the first year
  std::vector<int> frozen;     // per kind, the year the rivals topped every ladder
};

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

// The characteristic of the open design that gives off the most heat and
// can still go down a level; -1 when none can.
int HottestLowerable(const Creation& c, int kind) {
  int hottest = -1;
  int64_t most = -1;
  for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) {
    const int level = c.GetValue(id);
    if (level <= c.MinLevel(id)) continue;
    const int64_t heat = Data::ComponentHeatRelease(kind, id, level);
    if (heat > most) {
      most = heat;
      hottest = id;
    }
  }
  return hottest;
}

// Lowers one characteristic of the open design as little as clears every
// compatibility error, choosing the one that costs the least technology;
// false when no single characteristic can.
bool LowerOneToFit(Creation& c) {
  int bestId = -1, bestLevel = 0, bestRate = -1;
  for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) {
    const int level = c.GetValue(id);
    for (int lower = level - 1; lower >= c.MinLevel(id); --lower) {
      c.SetValue(id, lower);
      c.UpdateParametrs();
      if (c.Errors().empty()) {
        if (c.TechnologyRate() > bestRate) {
          bestRate = c.TechnologyRate();
          bestId = id;
          bestLevel = lower;
        }
        break;
      }
    }
    c.SetValue(id, level);
  }
  if (bestId >= 0) c.SetValue(bestId, bestLevel);
  c.UpdateParametrs();
  return bestId >= 0;
}

// A processor of the best researched levels that the designer stores: from
// every characteristic at its maximum, a rule the levels break is mended by
// lowering the one characteristic that costs the least technology (the
// hottest ones one level at a time when no single one can), and the hottest
// characteristics go down while the processor runs hotter than the market's
// limit, which the reviewers punish.
Creation::FinishResult DesignBest(HeadlessGame& game, const std::string& series, float priceMultiple) {
  Creation& c = *game.creation;
  constexpr int kind = 0;
  c.Open();
  c.SelectOffice(kind);
  while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
  c.SetSeriesText(series);
  c.SetModelText("1");
  if (c.ConfirmName() != Creation::ConfirmResult::Started) return Creation::FinishResult::NotInCreation;
  for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) c.SetValue(id, c.MaxLevel(id));
  c.UpdateParametrs();
  for (int guard = 0; guard < 500 && !c.Errors().empty(); ++guard) {
    if (LowerOneToFit(c)) break;
    const int hottest = HottestLowerable(c, kind);
    if (hottest < 0) break;
    c.SetValue(hottest, c.GetValue(hottest) - 1);
    c.UpdateParametrs();
  }
  const int marketLimit = Data::GetInt(Variables::OfficeKeys[kind] + "MaxHeatRelease", 100);
  for (int guard = 0; guard < 500 && c.HeatRelease() > marketLimit; ++guard) {
    const int hottest = HottestLowerable(c, kind);
    if (hottest < 0) break;
    const int level = c.GetValue(hottest);
    c.SetValue(hottest, level - 1);
    c.UpdateParametrs();
    if (!c.Errors().empty()) {
      c.SetValue(hottest, level);
      c.UpdateParametrs();
      break;
    }
  }
  c.SetPriceSlider(priceMultiple);
  c.PriceSliderChanged();
  return c.FinishCreation();
}

Game Play(Strategy strategy, int length, uint64_t seed, int years) {
  Game result;
  result.frozen.assign(Variables::KIND_COUNT, 0);
  HeadlessGame game;
  KeyValueStore::Instance().DeleteAll();
  Data::ResetAll();
  Data::LockSave = false;
  Presentation::InPresentation = false;
  Random::Seed(seed);
  // A profile that has been through the tutorial: the company is run from the first day.
  Data::SetBoolSetting("BaseTrainingPassed", true);
  Data::SetBoolSetting("TrainingFinished", true);
  if (length == 1) Data::SetIntSetting("PTGLevel", kLongGameTrackLevel);
  if (!game.NewGameFromMenu("Strategy Works", 0, length) || Data::GetBool("IsLongMode", false) != (length == 1)) {
    std::printf("%s, %s game: the new game did not start\n", kNames[static_cast<int>(strategy)], kLengths[length]);
    return result;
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
  bool lost = false;
  for (int day = 0; day < years * 365; ++day) {
    if (!lost && strategy != Strategy::Idle) {
      if (DevelopmentsList::Count() == 0) {
        ++designed;
        const std::string series = "Works " + std::to_string(designed);
        if (strategy == Strategy::Quality)
          DesignBest(game, series, priceMultiple);
        else
          game.DesignProduct(0, series, "1", priceMultiple);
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
    if (!lost) {
      if (game.finance->loanPanelOpen) game.finance->CloseLoanPanel();
      if (TimeController::TactSpeed == 0) game.clock->TimeScaleButton(2);
      lost = !game.PassDays(1);
    }
    if ((day + 1) % 365 == 0) {
      YearEnd end;
      if (lost && !result.years.empty()) {
        end = result.years.back();
        end.rating = 0.0f;
        end.releases = 0;
      } else {
        end.balance = Data::GetLong("Balance");
        end.fans = Data::GetLong("Fans");
        end.place = Place();
        float sum = 0;
        for (float r : ratings) sum += r;
        end.rating = ratings.empty() ? 0.0f : sum / static_cast<float>(ratings.size());
        end.releases = static_cast<int>(ratings.size());
      }
      end.lost = lost;
      result.years.push_back(end);
      ratings.clear();
      for (int k = 0; k < Variables::KIND_COUNT && !lost; ++k)
        if (result.frozen[static_cast<size_t>(k)] == 0 && AtTopOfLadders(k))
          result.frozen[static_cast<size_t>(k)] = 2012 + day / 365;
    }
  }
  return result;
}

template <typename T>
T Median(std::vector<T> values) {
  if (values.empty()) return T{};
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The figures of year `year` (counting from 1) of a game; a game that did
// not start counts as lost from the first day.
YearEnd At(const Game& g, int year) {
  if (year < 1 || year > static_cast<int>(g.years.size())) {
    YearEnd none;
    none.lost = true;
    return none;
  }
  return g.years[static_cast<size_t>(year - 1)];
}

using Games = std::array<std::vector<Game>, kStrategies>;  // per strategy, per seed

void PrintAim(const char* aim, bool met, const std::string& detail) {
  std::printf("  %-62s %-7s %s\n", aim, met ? "met" : "not met", detail.c_str());
}

std::string Millions(int64_t money) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fM", static_cast<double>(money) / 1e6);
  return text;
}

void PrintAims(const Games& games) {
  const auto& spam = games[static_cast<int>(Strategy::OldTechnology)];
  const auto& quality = games[static_cast<int>(Strategy::Quality)];
  const auto& idle = games[static_cast<int>(Strategy::Idle)];
  std::string detail;
  bool leads = true;
  for (size_t s = 0; s < kSeeds.size(); ++s) {
    const YearEnd q = At(quality[s], 5), o = At(spam[s], 5);
    const bool seedLeads = !q.lost && q.balance > o.balance && q.fans > o.fans;
    leads = leads && seedLeads;
    detail += (s ? "; " : "") + Millions(q.balance) + "/" + std::to_string(q.fans) + " vs " + Millions(o.balance) +
              "/" + std::to_string(o.fans);
  }
  PrintAim("by year 5 quality leads old technology in money and fans", leads, "(year 5, money/fans per seed)");
  std::printf("  %-62s         %s\n", "", detail.c_str());

  detail.clear();
  bool loses = true;
  for (size_t s = 0; s < kSeeds.size(); ++s) {
    const YearEnd y5 = At(spam[s], 5), y10 = At(spam[s], kYears);
    loses = loses && y10.balance < y5.balance;
    detail += (s ? "; " : "") + Millions(y5.balance) + " -> " + Millions(y10.balance);
  }
  PrintAim("old technology (over four years old from year 5) loses money", loses, "(balance year 5 -> 10)");
  std::printf("  %-62s         %s\n", "", detail.c_str());

  detail.clear();
  bool declines = true;
  for (size_t s = 0; s < kSeeds.size(); ++s) {
    const YearEnd y1 = At(idle[s], 1), y3 = At(idle[s], 3);
    int lostYear = 0;
    for (int y = 1; y <= kYears && lostYear == 0; ++y)
      if (At(idle[s], y).lost) lostYear = 2011 + y;
    declines = declines && !y1.lost && y1.balance > 0 && y3.balance < y1.balance;
    detail += (s ? "; " : "") + Millions(y1.balance) + " -> " + Millions(y3.balance) +
              (lostYear ? ", lost in " + std::to_string(lostYear) : std::string());
  }
  PrintAim("idle survives a year and then declines", declines, "(balance year 1 -> 3)");
  std::printf("  %-62s         %s\n", "", detail.c_str());
}

void PrintTable(int length, const Games& games) {
  std::printf("\n%s game: medians over %zu seeds (a lost game keeps its last figures)\n", kLengths[length],
              kSeeds.size());
  std::printf("%-15s year  %14s  %10s  place  rating  releases  lost\n", "way", "balance", "fans");
  for (int s = 0; s < kStrategies; ++s) {
    for (int year : kShownYears) {
      std::vector<int64_t> balance, fans;
      std::vector<int> place, releases;
      std::vector<float> rating;
      int lost = 0;
      for (const Game& g : games[static_cast<size_t>(s)]) {
        const YearEnd e = At(g, year);
        balance.push_back(e.balance);
        fans.push_back(e.fans);
        place.push_back(e.place);
        rating.push_back(e.rating);
        releases.push_back(e.releases);
        lost += e.lost ? 1 : 0;
      }
      std::printf("%-15s %4d  %14lld  %10lld  %5d  %6.1f  %8d  %4d\n", year == kShownYears[0] ? kNames[s] : "", year,
                  static_cast<long long>(Median(balance)), static_cast<long long>(Median(fans)), Median(place),
                  Median(rating), Median(releases), lost);
    }
  }
  std::printf("aims, %s game:\n", kLengths[length]);
  PrintAims(games);
}

void PrintFrozen(int length, const Game& g) {
  std::printf("%s game, the rivals reach the top of every ladder (old technology, first seed, %d years):\n",
              kLengths[length], kFreezeYears);
  for (int k = 0; k < Variables::KIND_COUNT && k < static_cast<int>(g.frozen.size()); ++k) {
    const int y = g.frozen[static_cast<size_t>(k)];
    std::printf("  %-12s %s\n", Variables::OfficeKeys[static_cast<size_t>(k)].c_str(),
                y ? std::to_string(y).c_str() : "not by the last year");
  }
}

void BM_Strategies(benchmark::State& state) {
  BenchFolder folder;
  for (auto _ : state) {
    for (int length = 0; length < 2; ++length) {
      Games games;
      Game longest;
      for (int s = 0; s < kStrategies; ++s) {
        for (size_t i = 0; i < kSeeds.size(); ++i) {
          const bool freeze = s == 0 && i == 0;
          Game g = Play(static_cast<Strategy>(s), length, kSeeds[i], freeze ? kFreezeYears : kYears);
          if (freeze) longest = g;
          games[static_cast<size_t>(s)].push_back(std::move(g));
        }
      }
      PrintTable(length, games);
      PrintFrozen(length, longest);
    }
  }
}
BENCHMARK(BM_Strategies)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
