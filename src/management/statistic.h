// The company's history in the save slot: capped 64-bit series of the company
// value, copies sold, fans and total earnings, appended once a week, a month
// and a year by the day tick, and the start-up repair of every history that
// a wrapped-around value may have spoiled. The statistics app draws them.
//
// Also here: the four progress measures and their average, the game
// progress (the achievements and leaderboards read it), and everything the
// statistics window shows, as plain texts and numbers: the key figures, the
// three ring charts of last month and the history behind the line chart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One ring chart: a title with the total and up to four sections, each a
// share of the ring, its turn and its label.
struct RadialChart {
  struct Section {
    float fill = 0.0f;   // share of the whole ring drawn, 0..1
    float angle = 0.0f;  // where it starts, degrees (0 at the top, negative clockwise)
    std::string title;
  };
  // Space taken from each section, in the units of the fill formula (a
  // hundredth of the ring per step, and degrees of turn). The window leaves
  // it at 0 and draws a thin gap of its own, so the sections keep their
  // true shares.
  int addSpaceDegree = 0;
  std::string title;
  std::vector<Section> sections;
  // Shares of a total; a total of 0 (nothing to share) draws no section.
  // `money` writes the figures as amounts of money, else as plain counts.
  void SetValues(std::string_view titleString, const std::vector<int64_t>& values,
                 const std::vector<std::string>& sectionTitleStrings, bool money);
};

class Statistic {
 public:
  static constexpr int kAppId = 8;
  // Graph types and periods of the line chart.
  static constexpr int kGraphTypes = 6;
  static constexpr int kWeeks = 0, kMonths = 1, kYears = 2;
  // Rival companies a player can buy.
  static constexpr int kRivalCompanies = 23;

  // Appends `value` to the history `key`, dropping its oldest entry first
  // when it already holds `kept` entries.
  static void AppendHistory(std::string_view key, int64_t value, size_t kept);
  // Appends the running counter `key` to the history of the same name and
  // deletes the counter, so the next period counts from 0.
  static void AppendCounter(std::string_view key, size_t kept);

  // The day tick's history steps.
  static void WeeklyUpdate();
  static void MonthlyUpdate();
  static void YearUpdate();

  // When the game screen starts: in each history an entry beyond
  // +-9,000,000,000,000,000,000 is replaced by the largest sound entry.
  static void StartCheckMaxValue();

  // ---- Progress -----------------------------------------------------------
  // One entry of the achievements table (the achievements app fills it).
  struct AchievementEntry {
    bool secret = false;
    int type = 0;
  };
  static inline std::vector<AchievementEntry> achievements;
  // The sum of the highest level of every characteristic of every kind;
  // worked out when the game screen starts.
  static inline int _totalTechnologies = 0;
  static void CountTotalTechnologies();

  // The researched levels of every characteristic of every kind, summed.
  static int GetTechnologiesTotalLevel();
  static float GetResearchesProgress();
  // Reached achievements over the ones that count (secret ones and those of
  // type 4 or more count only when reached, so this can pass 1).
  static float GetAchievementsProgress();
  static float GetUpgradesProgress();
  static float GetCompaniesProgress();
  // The average of the four, 0 upward.
  static float GetGameProgress();

  // ---- What the window shows -----------------------------------------------
  // "12h 5m" style: minutes below an hour as "5m".
  static std::string TimeText(int64_t minutes);
  // The eight key figures, in the window's order.
  static std::array<std::string, 8> KeyFigureTexts();
  // The game progress as a whole percentage, "37%".
  static std::string ProgressPercentText();

  struct ChartPair {
    int64_t value = 0;
    std::string title;
  };
  struct ChartValues {
    std::vector<int64_t> values;
    std::vector<std::string> titles;
  };
  // Largest first (ties keep their order); from five pairs on, everything
  // after the third goes into one "other".
  static ChartValues SortChartValues(std::vector<ChartPair> pairs);
  // The ring charts of last month.
  static void UpdateExpensesChart(RadialChart& chart);
  static void UpdateRevenueChart(RadialChart& chart);
  static void UpdateCopiesSoldChart(RadialChart& chart);

  // The text key of a graph type ("" outside 0..5).
  static std::string_view GraphTypeKey(int type);
  // The history a type shows over a period ("" outside the tables).
  static std::string_view HistoryKey(int type, int period);
  // One option of the period choice: the period it shows and its text.
  struct PeriodOption {
    int period = kWeeks;
    std::string text;
  };
  // The period options of a type, in order (weeks, months, years), each
  // only with two entries or more; empty when the weekly history is too
  // short to draw (or the type is unknown).
  static std::vector<PeriodOption> PeriodOptions(int type);
  // The history of a type and period, a copy for the chart.
  static std::vector<int64_t> GraphValues(int type, int period);
};
