// The figures a performance change is judged by, each beside its aim,
// printed as one table after Google Benchmark's own output. Benchmarks fill
// the rows they measure; a row nobody measured (a filtered run, no display)
// says so.
#pragma once

#include <string>

namespace BenchSummary {
// The rows, in the order they are printed.
enum Row {
  kIdleCpu,
  kDayTickStart,
  kDayTickYear10,
  kDayTick,
  kMonthEndTick,
  kRivalsMonth,
  kDaysPerSecondWithBackups,
  kDaysPerSecondWithoutBackups,
  kDaysPerSecondThirtyYears,
  kLoad,
  kSaveAfterWeek,
  kMonthBackup,
  kDesktopFrame,
  kStartupEnglish,
  kStartupChinese,
  kStartupChineseFirst,
  kRowCount
};
// Sets row `row` to `value` shown as `text` (with its unit); `met` says
// whether it meets the row's aim.
void Set(Row row, const std::string& text, bool met);
// Why row `row` cannot meet its aim on this machine, printed under the
// table when the row's figure misses it.
void Explain(Row row, const std::string& why);
// A row that could not be measured, with the reason.
void Skip(Row row, const std::string& reason);
// Prints the table to stdout.
void Print();
}  // namespace BenchSummary
