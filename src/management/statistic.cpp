// History steps, progress measures and the figures of the statistics.
#include "management/statistic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "management/employees.h"
#include "management/learning.h"
#include "management/marketing.h"
#include "management/upgrades.h"
#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

void Statistic::AppendHistory(std::string_view key, int64_t value, size_t kept) {
  std::vector<int64_t> history = Data::GetLongArray(key);
  // Makes room for the new entry as well as cutting an overlong list: 13 entries with `kept` 10
  // lose the oldest 4, and the push brings the 9 left back to 10. A `kept` of 0 means no limit.
  if (kept > 0 && history.size() >= kept)
    history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - kept + 1));
  history.push_back(value);
  Data::SetLongArray(key, history);
}

void Statistic::AppendCounter(std::string_view key, size_t kept) {
  // The counter has to be read before it is deleted. A period in which nothing was counted still
  // appends a 0, so the history keeps one entry per period.
  AppendHistory(key, Data::GetLong(key, 0), kept);
  Data::DeleteLong(key);
}

void Statistic::WeeklyUpdate() {
  AppendHistory("CompanyPriceWeek", FinanceController::GetCompanyPrice(), 10);
  AppendCounter("WeekCopiesSold", 10);
  AppendHistory("FansWeek", Data::GetLong("Fans", 0), 10);
  AppendHistory("TotalEarnedWeek", Data::GetLong("TotalEarned", 0), 10);
}

// The caps differ by series: company value and copies sold keep twelve months, fans and total
// earnings ten, so the charts of one period can have different lengths.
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
  // Unlike revenue and spending above, this counter is closed right here, so a second call within
  // the same year would append a 0 for the copies.
  AppendCounter("YearCopiesSold", 10);
  AppendHistory("FansYear", Data::GetLong("Fans", 0), 10);
  AppendHistory("TotalEarnedYear", Data::GetLong("TotalEarned", 0), 10);
}

void Statistic::StartCheckMaxValue() {
  // A history missing from this list is not repaired, so a new series needs its key here and the
  // array size raised with it.
  static const std::array<const char*, 18> kHistories = {
      "WeeklyRevenue",    "WeeklySpent", "MonthlyRevenue",  "MonthlySpent",      "YearRevenue",     "YearSpent",
      "CompanyPriceWeek", "FansWeek",    "TotalEarnedWeek", "CompanyPriceMonth", "FansMonth",       "TotalEarnedMonth",
      "CompanyPriceYear", "FansYear",    "TotalEarnedYear", "WeekCopiesSold",    "MonthCopiesSold", "YearCopiesSold"};
  for (const char* key : kHistories) {
    std::vector<int64_t> history = Data::GetLongArray(key);
    // The replacement is taken once, before the loop changes anything, so all spoiled entries of
    // one history get the same value. An entry exactly at the limit stays as it is.
    const int64_t r = CustomMath::CorrectedMaxValue(history);
    for (auto& v : history)
      if (v > CustomMath::kLargeValueLimit || v < -CustomMath::kLargeValueLimit) v = r;
    Data::SetLongArray(key, history);
  }
}

// ---- Progress ---------------------------------------------------------------

void Statistic::CountTotalTechnologies() {
  // Summed in a local and assigned at the end, so calling this again replaces the total and does
  // not double it. A negative maximum level counts as 0 and cannot lower the sum.
  int total = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    for (size_t i = 0; i < Variables::CHAR_KEYS[static_cast<size_t>(k)].size(); ++i)
      total += std::max(Data::ComponentMaxLevel(k, static_cast<int>(i)), 0);
  _totalTechnologies = total;
}

// Writes a log line on each call, and one KeyFigureTexts reaches it several times once the total
// is known: for the share, for the level count and again through the game progress.
int Statistic::GetTechnologiesTotalLevel() {
  int sum = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    for (size_t i = 0; i < Variables::CHAR_KEYS[static_cast<size_t>(k)].size(); ++i)
      sum += Learning::ResearchedLevel(k, static_cast<int>(i));
  CustomDebug::Log("Techs: " + std::to_string(sum) + " / " + std::to_string(_totalTechnologies));
  return sum;
}

float Statistic::GetResearchesProgress() {
  // Without a component database there is nothing to research yet.
  if (_totalTechnologies <= 0) return 0.0f;
  return static_cast<float>(GetTechnologiesTotalLevel()) / static_cast<float>(_totalTechnologies);
}

float Statistic::GetAchievementsProgress() {
  int reached = 0, extra = 0;
  // The saved flag is found by the entry's position in the table, so reordering or inserting
  // entries would attach old flags to other achievements. An entry that is both secret and of type
  // 4 or more is counted once in `extra`.
  for (size_t i = 0; i < achievements.size(); ++i) {
    if (Data::GetBool("Achievement" + std::to_string(i), false)) ++reached;
    if (achievements[i].secret || achievements[i].type >= 4) ++extra;
  }
  // With 30 entries of which 5 are extra, 25 count: reaching those and 2 extra ones gives 27 / 25
  // = 1.08.
  const int counted = static_cast<int>(achievements.size()) - extra;
  if (reached == 0) return 0.0f;
  // A table of nothing but secret achievements has no line to measure
  // against: every reached one counts as a whole.
  return static_cast<float>(reached) / static_cast<float>(std::max(counted, 1));
}

float Statistic::GetUpgradesProgress() {
  const float office = static_cast<float>(Data::GetInt("OfficeLevel", 0)) / static_cast<float>(Upgrades::kLevels - 1);
  const float offices = static_cast<float>(Data::GetInt("OfficesUnlocked", 1)) / 10.0f;
  // A smaller multiplier means more progress: 1 gives 0, 0.5 gives 0.25 and 0.2 gives a full 1.
  // Below 0.2 this part passes 1 and can make up for the other two, because the clamp is applied
  // to the average and not to each part.
  const float f = Data::GetFloat("FactoryMultiplier", 1.0f);
  // A multiplier of 0 or below (a tampered save) counts as no factory.
  const float factory = f > 0.0f ? (1.0f / f - 1.0f) * 0.25f : 0.0f;
  return std::clamp((office + offices + factory) / 3.0f, 0.0f, 1.0f);
}

float Statistic::GetCompaniesProgress() {
  const float bought = static_cast<float>(Data::GetIntArray("companies_bought").size());
  return std::clamp(bought / static_cast<float>(kRivalCompanies), 0.0f, 1.0f);
}

float Statistic::GetGameProgress() {
  // Each measure weighs a quarter. The achievements part may exceed 1 and is not clamped here, so
  // 1, 1.08, 1 and 1 average 1.02, which is shown as 102%.
  return (GetResearchesProgress() + GetAchievementsProgress() + GetUpgradesProgress() + GetCompaniesProgress()) / 4.0f;
}

// ---- Key figures --------------------------------------------------------------

namespace {

std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
std::string Text(std::string_view key) { return LanguageController::GetString(key); }

// Whole percent of a progress, truncated; never below 0.
int64_t PercentOf(float progress) {
  const double p = static_cast<double>(progress) * 100.0;
  // Written as a negated comparison so that NaN, which compares false with everything, also ends
  // as 0. The cap below keeps the cast in range, as converting a double too large for int64_t is
  // undefined.
  if (!(p > 0.0)) return 0;
  return p >= 1e12 ? int64_t{1'000'000'000'000} : static_cast<int64_t>(p);
}

}  // namespace

std::string Statistic::TimeText(int64_t minutes) {
  // Negative time is shown as 0 minutes. From an hour on both parts are written: 125 gives 2 hours
  // and 5 minutes, and 120 still shows its 0 minutes. Hours are not grouped into days.
  minutes = std::max<int64_t>(minutes, 0);
  if (minutes < 60) return std::to_string(minutes) + Text("m");
  return std::to_string(minutes / 60) + Text("h") + " " + std::to_string(minutes % 60) + Text("m");
}

std::string Statistic::ProgressPercentText() { return std::to_string(PercentOf(GetGameProgress())) + "%"; }

std::array<std::string, 8> Statistic::KeyFigureTexts() {
  std::array<std::string, 8> t;
  const int m = Data::GetInt("Minutes", 0);
  // A second playtime, read from the settings under the same name. It is added in brackets, with
  // its own day count, when it exceeds the first one.
  const int p = Data::GetIntSetting("Minutes", 0);
  auto gameDays = [](int n) {
    return std::to_string(n) + " " + LanguageController::GetCountString(n, "game_day", "game_days");
  };
  t[0] = Cap("time_spent") + ": " + TimeText(m) + ", " + gameDays(Data::GetInt("GameDays", 0));
  if (p > m) t[0] += " (" + TimeText(p) + ", " + gameDays(Data::GetIntSetting("GameDays", 0)) + ")";
  t[1] = Cap("company_price") + ": " + CustomMath::MoneyShort(FinanceController::GetCompanyPrice());
  t[2] = Cap("copies_sold") + ": " + CustomMath::FormatInt3Symbols(Data::GetLong("CopiesSold", 0));
  t[3] = Cap("total_earned") + ": " + CustomMath::MoneyShort(Data::GetLong("TotalEarned", 0));
  t[4] = Cap("total_spent") + ": " + CustomMath::MoneyShort(Data::GetLong("TotalSpent", 0));
  const float research = GetResearchesProgress();
  t[5] = Cap("technologies_researched") + ": " + CustomMath::FormatInt(GetTechnologiesTotalLevel()) + " (" +
         CustomMath::DecimalText(CustomMath::Round(research * 100.0f, 1)) + "%)";
  int64_t released = 0;
  // Each kind's count is floored at 0 before it is added, so one negative entry cannot reduce the
  // others, and the 64-bit sum has room for all of them.
  for (const std::string& key : Variables::OfficeKeys) released += std::max(Data::GetInt(key + "RealAmount", 0), 0);
  t[6] = Cap("components_developed") + ": " + CustomMath::FormatInt(released);
  t[7] = Cap("game_progress") + ": " + ProgressPercentText();
  return t;
}

// ---- Ring charts ----------------------------------------------------------------

void RadialChart::SetValues(std::string_view titleString, const std::vector<int64_t>& values,
                            const std::vector<std::string>& sectionTitleStrings, bool money) {
  const auto figure = [money](int64_t v) {
    return money ? CustomMath::MoneyShort(v) : CustomMath::FormatInt3Symbols(v);
  };
  const int64_t total = CustomMath::Sum(values);
  title = std::string(titleString) + ": " + figure(total);
  // Sections are rebuilt from scratch, so a chart can be filled again without keeping old ones.
  // One is made for each value, even at fill 0, so its label and figure remain available.
  sections.clear();
  float angle = 0.0f;
  for (size_t i = 0; i < values.size(); ++i) {
    Section s;
    // Nothing to share (a month without any) draws an empty ring, not a
    // division by zero; a share is never drawn below nothing or past the ring.
    const double share = total > 0 ? static_cast<double>(values[i]) / static_cast<double>(total) : 0.0;
    s.fill = std::clamp(static_cast<float>(share) + static_cast<float>(addSpaceDegree) * -0.01f, 0.0f, 1.0f);
    s.angle = angle;
    s.title = (i < sectionTitleStrings.size() ? sectionTitleStrings[i] : std::string()) + ": " + figure(values[i]);
    // Turns clockwise past the section just made. With no extra space, values 50, 30 and 20 get
    // fills 0.5, 0.3 and 0.2 and start at 0, -180 and -288 degrees.
    angle -= 360.0f * s.fill - static_cast<float>(addSpaceDegree);
    sections.push_back(std::move(s));
  }
}

Statistic::ChartValues Statistic::SortChartValues(std::vector<ChartPair> pairs) {
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const ChartPair& a, const ChartPair& b) { return a.value > b.value; });
  // Four pairs stay as they are, so the result has at most four. The merged entry is put last
  // without sorting again, even when it is larger than the third: 50, 20, 10, 9, 8 becomes 50, 20,
  // 10 and 17.
  if (pairs.size() >= 5) {
    std::vector<int64_t> rest;
    for (size_t i = 3; i < pairs.size(); ++i) rest.push_back(pairs[i].value);
    pairs.resize(3);
    pairs.push_back({CustomMath::Sum(rest), Cap("other")});
  }
  ChartValues out;
  for (ChartPair& p : pairs) {
    out.values.push_back(p.value);
    out.titles.push_back(std::move(p.title));
  }
  return out;
}

namespace {

// Last month's figure per kind: the closed month, else the running one, else
// nothing. Only the first ten entries are read, whatever the save holds.
std::vector<int64_t> PerKind(std::string_view lastKey, std::string_view runningKey) {
  const size_t kinds = Variables::KIND_COUNT;
  std::vector<int64_t> v = Data::GetLongArray(lastKey);
  // The length decides whether a month is present, not its contents: a closed month of full length
  // with nothing but zeros is still used. After these two fallbacks the list has at least `kinds`
  // entries, so the resize can only shorten it.
  if (v.size() < kinds) v = Data::GetLongArray(runningKey, std::vector<int64_t>(kinds, 0));
  if (v.size() < kinds) v.assign(kinds, 0);
  v.resize(kinds);
  return v;
}

void FillPerKind(RadialChart& chart, std::string_view titleKey, std::string_view lastKey, std::string_view runningKey,
                 bool money) {
  const std::vector<int64_t> v = PerKind(lastKey, runningKey);
  std::vector<Statistic::ChartPair> pairs;
  // The title is attached while the index still names the kind, since sorting loses that order.
  // Kinds without a positive figure are left out, so a month with none gives a chart without
  // sections.
  for (size_t k = 0; k < v.size(); ++k)
    if (v[k] > 0) pairs.push_back({v[k], Variables::OfficeTitle(static_cast<int>(k), true)});
  const Statistic::ChartValues sorted = Statistic::SortChartValues(std::move(pairs));
  chart.SetValues(Cap(titleKey), sorted.values, sorted.titles, money);
}

int64_t TimesWeeks(int64_t weekly) {
  // Counts a month as 4.5 weeks, so 1,000 a week becomes 4,500. The product is made in floating
  // point and checked before the cast, because an integer product could overflow.
  const double v = static_cast<double>(weekly) * 4.5;
  return v >= 9.2e18 ? CustomMath::kLargeValueLimit : static_cast<int64_t>(v);
}

}  // namespace

void Statistic::UpdateExpensesChart(RadialChart& chart) {
  // Rent and salaries are listed even at 0, the other costs only above 0. If all five are present,
  // SortChartValues merges the two smallest into one entry.
  std::vector<ChartPair> pairs = {{Data::GetLong("OfficeRent", 0), Cap("office")},
                                  {Employees::GetTotalSalary(), Cap("salaries")}};
  const int64_t marketing = TimesWeeks(Marketing::marketingData.totalExpenses);
  if (marketing > 0) pairs.push_back({marketing, Cap("marketing")});
  const int64_t search = TimesWeeks(Data::GetLong("PayedSearchExpenses", 0));
  if (search > 0) pairs.push_back({search, Cap("employees_search")});
  // Added as it stands, without TimesWeeks, unlike the marketing and search costs, which are
  // scaled up from weekly amounts.
  const int64_t factory = Data::GetLong("FactoryService", 0);
  if (factory > 0) pairs.push_back({factory, Cap("factory")});
  const ChartValues sorted = SortChartValues(std::move(pairs));
  chart.SetValues(Cap("monthly_expenses"), sorted.values, sorted.titles, true);
}

void Statistic::UpdateRevenueChart(RadialChart& chart) {
  FillPerKind(chart, "monthly_earnings", "MonthlyOfficeRevenueLast", "MonthlyOfficeRevenue", true);
}

void Statistic::UpdateCopiesSoldChart(RadialChart& chart) {
  FillPerKind(chart, "monthly_copies_sold", "MonthlyOfficeCopiesSoldLast", "MonthlyOfficeCopiesSold", false);
}

// ---- Line chart -------------------------------------------------------------------

namespace {
struct GraphType {
  const char* key;
  std::array<const char*, 3> histories;  // weeks, months, years
};
// The row number is the graph type and the column is the period, so the order here must match the
// numbers callers pass. Raising kGraphTypes without adding a row would leave null keys at the end.
constexpr std::array<GraphType, Statistic::kGraphTypes> kGraphTable = {{
    {"company_price", {"CompanyPriceWeek", "CompanyPriceMonth", "CompanyPriceYear"}},
    {"earned", {"WeeklyRevenue", "MonthlyRevenue", "YearRevenue"}},
    {"spent", {"WeeklySpent", "MonthlySpent", "YearSpent"}},
    {"copies_sold", {"WeekCopiesSold", "MonthCopiesSold", "YearCopiesSold"}},
    {"fans", {"FansWeek", "FansMonth", "FansYear"}},
    {"total_earned", {"TotalEarnedWeek", "TotalEarnedMonth", "TotalEarnedYear"}},
}};
}  // namespace

std::string_view Statistic::GraphTypeKey(int type) {
  if (type < 0 || type >= kGraphTypes) return {};
  return kGraphTable[static_cast<size_t>(type)].key;
}

std::string_view Statistic::HistoryKey(int type, int period) {
  // Both indexes are checked before the table is read. The empty result is what GraphValues tests
  // for, so an unknown type or period ends as an empty list.
  if (type < 0 || type >= kGraphTypes || period < kWeeks || period > kYears) return {};
  return kGraphTable[static_cast<size_t>(type)].histories[static_cast<size_t>(period)];
}

std::vector<Statistic::PeriodOption> Statistic::PeriodOptions(int type) {
  std::vector<PeriodOption> out;
  if (type < 0 || type >= kGraphTypes) return out;
  static constexpr std::array<const char*, 3> kTexts = {"last_x_weeks", "last_x_months", "last_x_years"};
  for (int period = kWeeks; period <= kYears; ++period) {
    const size_t n = Data::GetLongArray(HistoryKey(type, period)).size();
    // A line needs two points. A short weekly history ends the search with no options at all,
    // while a short monthly one is merely skipped: 10 weeks, 1 month and 2 years offer weeks and
    // years.
    if (n < 2) {
      if (period == kWeeks) return out;
      continue;
    }
    // The count serves twice: it selects the form of the text key and then fills the placeholder
    // in the text found under it.
    const std::string key = LanguageController::CountKey(kTexts[static_cast<size_t>(period)], static_cast<int64_t>(n));
    out.push_back({period, TextFormat::FormatOrRaw(Cap(key), {std::to_string(n)})});
  }
  return out;
}

std::vector<int64_t> Statistic::GraphValues(int type, int period) {
  const std::string_view key = HistoryKey(type, period);
  // Returns before the save is asked for an entry with an empty key.
  if (key.empty()) return {};
  return Data::GetLongArray(key);
}
