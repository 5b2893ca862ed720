// History steps of the statistics.
#include "management/statistic.h"

#include <array>
#include <string>
#include <vector>

#include "simulation/finance_controller.h"
#include "state/custom_math.h"
#include "state/data.h"

void Statistic::AppendHistory(std::string_view key, int64_t value, size_t kept) {
  std::vector<int64_t> history = Data::GetLongArray(key);
  if (kept > 0 && history.size() >= kept)
    history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - kept + 1));
  history.push_back(value);
  Data::SetLongArray(key, history);
}

void Statistic::AppendCounter(std::string_view key, size_t kept) {
  AppendHistory(key, Data::GetLong(key, 0), kept);
  Data::DeleteLong(key);
}

void Statistic::WeeklyUpdate() {
  AppendHistory("CompanyPriceWeek", FinanceController::GetCompanyPrice(), 10);
  AppendCounter("WeekCopiesSold", 10);
  AppendHistory("FansWeek", Data::GetLong("Fans", 0), 10);
  AppendHistory("TotalEarnedWeek", Data::GetLong("TotalEarned", 0), 10);
}

void Statistic::MonthlyUpdate() {
  AppendHistory("CompanyPriceMonth", FinanceController::GetCompanyPrice(), 12);
  AppendCounter("MonthCopiesSold", 12);
  AppendHistory("FansMonth", Data::GetLong("Fans", 0), 10);
  AppendHistory("TotalEarnedMonth", Data::GetLong("TotalEarned", 0), 10);
}

void Statistic::YearUpdate() {
  AppendHistory("CompanyPriceYear", FinanceController::GetCompanyPrice(), 15);
  // The year's revenue and spending counters are reset by the year-end step.
  AppendHistory("YearRevenue", Data::GetLong("YearRevenue", 0), 15);
  AppendHistory("YearSpent", Data::GetLong("YearSpent", 0), 15);
  AppendCounter("YearCopiesSold", 10);
  AppendHistory("FansYear", Data::GetLong("Fans", 0), 10);
  AppendHistory("TotalEarnedYear", Data::GetLong("TotalEarned", 0), 10);
}

void Statistic::StartCheckMaxValue() {
  static const std::array<const char*, 18> kHistories = {
      "WeeklyRevenue",    "WeeklySpent", "MonthlyRevenue",  "MonthlySpent",      "YearRevenue",     "YearSpent",
      "CompanyPriceWeek", "FansWeek",    "TotalEarnedWeek", "CompanyPriceMonth", "FansMonth",       "TotalEarnedMonth",
      "CompanyPriceYear", "FansYear",    "TotalEarnedYear", "WeekCopiesSold",    "MonthCopiesSold", "YearCopiesSold"};
  for (const char* key : kHistories) {
    std::vector<int64_t> history = Data::GetLongArray(key);
    const int64_t r = CustomMath::CorrectedMaxValue(history);
    for (auto& v : history)
      if (v > CustomMath::kLargeValueLimit || v < -CustomMath::kLargeValueLimit) v = r;
    Data::SetLongArray(key, history);
  }
}
