// The company's history in the save slot: capped 64-bit series of the company
// value, copies sold, fans and total earnings, appended once a week, a month
// and a year by the day tick, and the start-up repair of every history that
// a wrapped-around value may have spoiled. The statistics app draws them.
#pragma once

#include <cstdint>
#include <string_view>

class Statistic {
 public:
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
};
