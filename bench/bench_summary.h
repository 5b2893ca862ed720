// The figures a performance change is judged by, each beside its aim,
// printed as one table after Google Benchmark's own output. Benchmarks fill
// the rows they measure; a row nobody measured (a filtered run, no display)
// says so. The machine may be shared and busy: a row takes repeated samples
// and shows their median with the range.
#pragma once

#include <string>
#include <vector>

namespace BenchSummary {
// The rows, in the order they are printed.
enum Row {
  kIdleCpu,
  kPausedLateDesktopCpu,
  kDayTickStart,
  kDayTickYear10,
  kDayTick,
  kMonthEndTick,
  kRivalsMonth,
  kDaysPerSecondWithBackups,
  kDaysPerSecondWithoutBackups,
  kThirtyYearsPlay,
  kDaysPerSecondThirtyYears,
  kLoad,
  kSaveAfterWeek,
  kMonthBackup,
  kWorkerWrite,
  kRawWrite,
  kMemoryYear30,
  kMemoryPausedLateDesktop,
  kDesktopFrame,
  kStartupEnglish,
  kStartupChinese,
  kStartupChineseFirst,
  kStartupProcessEnglish,
  kStartupProcessChinese,
  kRowCount
};
// Sets row `row` to `value` shown as `text` (with its unit); `met` says
// whether it meets the row's aim.
void Set(Row row, const std::string& text, bool met);
// The median of `samples`.
double Median(std::vector<double> samples);
// "median (lowest-highest, n samples)" of `samples`, each printed with
// `pattern` (a printf pattern of one double, with its unit).
std::string Spread(const std::vector<double>& samples, const char* pattern);
// Why row `row` cannot meet its aim on this machine, printed under the
// table when the row's figure misses it.
void Explain(Row row, const std::string& why);
// A row that could not be measured, with the reason.
void Skip(Row row, const std::string& reason);
// Prints the table to stdout.
void Print();
}  // namespace BenchSummary
