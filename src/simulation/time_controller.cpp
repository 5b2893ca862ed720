// The game clock and the day tick; see time_controller.h.
#include "simulation/time_controller.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/device.h"
#include "simulation/finance_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"

namespace {

// The day count a game can reach: far beyond any real game, far from the
// ends of the 32-bit range.
constexpr int kCalendarLimit = 100'000'000;

// Runs one step of the day. A failing step is logged and the day goes on:
// one broken subsystem must never stop the calendar or keep saving locked.
template <typename F>
void RunStep(std::string_view name, F&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    CustomDebug::LogError(e, name);
  } catch (...) {
    CustomDebug::LogError("Unknown error in a day step", name);
  }
}

// Calls a hook when one is set.
template <typename Hook, typename... Args>
void Call(std::string_view name, const Hook& hook, Args... args) {
  if (hook) RunStep(name, [&] { hook(args...); });
}

// The calendar's own keys, built once: the clock reads and writes them every
// day (and asks whether the game is lost every frame).
struct ClockKeys {
  StoreKey gameLost{"GameLost"}, gameDays{"GameDays"}, ramTypeDays{"MaxRamTypeUpgradeDays"}, totalDays{"TotalDays"},
      ramCooldown{"RamUpdateCooldown"}, day{"day"}, month{"month"}, year{"year"}, downtime{"DowntimeTimer"},
      strike{"EmployeesStrikeTimer"}, teambuilding{"TeambuildingTimer"};
};
const ClockKeys& Keys() {
  static const ClockKeys keys;
  return keys;
}

}  // namespace

bool ClockText::ReadWholeNumber(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // One sign at most: from_chars reads a '-' itself, so "+-5" must stop here.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// Lives in the tick's frame: however the tick ends (normally, by an error, or
// destroyed with the screen while it waits), the clock runs again and saving
// is unlocked.
struct TickGuard {
  TimeController* clock;
  ~TickGuard() {
    Data::ReleaseHeldDay();
    Data::LockSave = false;
    clock->_inTick = false;
  }
};

TimeController::TimeController(Scheduler& scheduler) : scheduler_(scheduler) {
  Instance = this;
  // The clock's own finance steps; the other parts fill their hooks themselves.
  steps.monthlyFinances = [] {
    if (FinanceController::Instance) FinanceController::Instance->MonthlyFinancesUpdate();
  };
  steps.dailySales = [] {
    if (FinanceController::Instance) FinanceController::Instance->DailyUpdate();
  };
  steps.weeklyFinances = [] {
    if (FinanceController::Instance) FinanceController::Instance->WeeklyUpdate();
  };
}

TimeController::~TimeController() {
  if (tickId_ != 0 && scheduler_.IsRunning(tickId_)) scheduler_.Stop(tickId_);
  if (Instance == this) Instance = nullptr;
}

void TimeController::Start() {
  Month = Data::GetInt("month", 1);
  if (Month < 1 || Month > 12) Month = 1;  // a damaged save must not index past the table
  _monthDays = MonthDaysArray[static_cast<size_t>(Month - 1)];
  Day = Data::GetInt("day", 1);
  // The counters only ever grow by one a day; a save holding the end of the
  // range must not wrap round on the next day (or year).
  Year = std::clamp(Data::GetInt("year", 2012), -kCalendarLimit / 365, kCalendarLimit / 365);
  TotalDays = std::clamp(Data::GetInt("TotalDays", 1), -kCalendarLimit, kCalendarLimit);
  TimeScaleButton(0);
}

void TimeController::SetDate(int day, int month, int year) {
  Month = month < 1 || month > 12 ? 1 : month;
  _monthDays = MonthDaysArray[static_cast<size_t>(Month - 1)];
  Day = std::clamp(day, 1, _monthDays);
  Year = std::clamp(year, -kCalendarLimit / 365, kCalendarLimit / 365);
  TotalDays = GetTotalDays(Day, Month, Year);
}

void TimeController::Update(float deltaSeconds) {
  if (TactSpeed < 1 || _inTick) return;
  // A lost game stands still behind the bankrupt panel: no more sales, costs
  // or month backups of a company that is already out of the game.
  if (Data::GetBool(Keys().gameLost, false)) return;
  if (!(_nextDay > 0.0f)) {
    _inTick = true;
    tickId_ = scheduler_.Start(Tick());
    return;
  }
  _nextDay -= deltaSeconds;
  bool training = false;
  if (steps.isTraining) RunStep("TrainingController.IsTraining", [&] { training = steps.isTraining(); });
  if (training) _nextDay -= deltaSeconds * 0.5f;
}

void TimeController::TimeScaleButton(int i) {
  if (i < 0 || i > 2) i = 0;
  TactSpeed = i;
  if (i != 0) _panel = 0;
  _nextDay = _tactSpeeds[static_cast<size_t>(i)];
}

void TimeController::Panel(bool b) {
  if (b) {
    if (_panel == 0) {
      _panelTactSpeed = TactSpeed;
      TimeScaleButton(0);
      _panel = 1;
    } else {
      ++_panel;
    }
    return;
  }
  if (!Data::GetBoolSetting("AutoResuming", true)) return;
  --_panel;
  if (_panel <= 0) {
    TimeScaleButton(_panelTactSpeed);
    _panel = 0;
  }
}

std::string TimeController::GetDateString() {
  char text[48];
  std::snprintf(text, sizeof text, "%02d.%02d.%d", Day, Month, Year);
  return text;
}

int TimeController::GetTotalDays(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t dot = s.find('.', start);
    parts.push_back(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  int day = 0, month = 0, year = 0;
  if (parts.size() != 3 || !ClockText::ReadWholeNumber(parts[0], day) || !ClockText::ReadWholeNumber(parts[1], month) ||
      !ClockText::ReadWholeNumber(parts[2], year)) {
    CustomDebug::LogError("Not a date: " + std::string(s));
    return 0;
  }
  return GetTotalDays(day, month, year);
}

int TimeController::GetTotalDays(int day, int month, int year) {
  int64_t total = static_cast<int64_t>(day) + 365LL * year - 734380;
  for (int m = 1; m < month && m <= 12; ++m) total += MonthDaysArray[static_cast<size_t>(m - 1)];
  if (total > INT32_MAX) return INT32_MAX;
  if (total < INT32_MIN) return INT32_MIN;
  return static_cast<int>(total);
}

std::string TimeController::AppPageUrl() {
  return "https://play.google.com/store/apps/details?id=" + Device::ApplicationIdentifier();
}

void TimeController::OpenAppPage() { Device::OpenURL(AppPageUrl()); }

void TimeController::EndYear() {
  Call("News.releaseID", steps.resetReleaseCalendar);
  Data::SetInt("ReleaseId", 0);
  EmployeesAgeUpdate();
  Data::DeleteLong("YearRevenue");
  Data::DeleteLong("YearSpent");
  Data::DeleteLong("YearCopiesSold");
  Data::SetLong("YearRevenue", 0);
}

std::function<void()>& TimeController::StaffAgeStep() {
  static std::function<void()> step;
  return step;
}

void TimeController::EmployeesAgeUpdate() {
  if (StaffAgeStep()) StaffAgeStep()();
}

Routine TimeController::Tick() {
  TickGuard guard{this};
  // A day on which the rivals may wait for the player's answer starts from a
  // save of the day before, and saving stays locked through the wait: a quit
  // or focus loss while the player thinks leaves the day before in the store,
  // never half of this day. That save is held, so that what the player earns
  // during the wait goes into the store with it at once.
  if (steps.newsDaily && steps.newsMayWait) {
    const auto next = NextDate();
    bool mayWait = false;
    RunStep("News.MayWait", [&] { mayWait = steps.newsMayWait(next.first, next.second); });
    if (mayWait) RunStep("Data.HoldDay", [] { Data::HoldDay(); });
  }
  TickFirstPart();
  if (steps.newsDaily) {
    try {
      Task<void> rivals = steps.newsDaily(Month, Day);
      co_await rivals;
    } catch (const std::exception& e) {
      CustomDebug::LogError(e, "News.DailyUpdate");
    } catch (...) {
      CustomDebug::LogError("Unknown error in the rivals' release step", "News.DailyUpdate");
    }
  }
  TickSecondPart();
}

std::pair<int, int> TimeController::NextDate() const {
  if (Day < _monthDays) return {Month, Day + 1};
  return {Month >= 1 && Month < 12 ? Month + 1 : 1, 1};
}

void TimeController::TickFirstPart() {
  _inTick = true;
  MonthBackUp = false;
  Save = false;
  Data::LockSave = true;

  const ClockKeys& keys = Keys();
  Data::AddInt(keys.gameDays, 1);
  Data::AddIntSetting("GameDays", 1);
  Data::AddInt(keys.ramTypeDays, 1);
  Call("PathToGlory.AddXp", steps.addXp, 1);
  _nextDay = _tactSpeeds[static_cast<size_t>(TactSpeed >= 0 && TactSpeed <= 2 ? TactSpeed : 0)];
  ++TotalDays;
  Call("DailyQuests.ProgressDailyQuest", steps.progressDailyQuest, 2, int64_t{1}, -1);
  Data::SetInt(keys.totalDays, TotalDays);
  Data::SetInt(keys.ramCooldown, std::max(Data::GetInt(keys.ramCooldown, 0), 1) - 1);

  if (Day < _monthDays) {
    ++Day;
  } else {
    MonthEnd();
  }
  Data::SetInt(keys.day, Day);

  if (Data::GetInt(keys.downtime, 0) == 0 && Data::GetInt(keys.strike, 0) == 0 &&
      Data::GetInt(keys.teambuilding, 0) == 0) {
    Call("Employees.DailyUpdate", steps.employeesDaily);
  }
  Call("FinanceController.DailyUpdate", steps.dailySales);
}

void TimeController::MonthEnd() {
  // The monthly steps see the month's last day; the date changes after them.
  Call("FinanceController.MonthlyFinancesUpdate", steps.monthlyFinances);
  Call("CompaniesRating.MonthlyUpdate", steps.companiesRatingMonthly);
  Call("Statistic.MonthlyUpdate", steps.statisticMonthly);
  if (Month >= 1 && Month < 12) {
    Day = 1;
    ++Month;
    _monthDays = MonthDaysArray[static_cast<size_t>(Month - 1)];
  } else {
    _monthDays = 31;
    ++Year;
    Call("TestingTools.EndYear", steps.testingToolsEndYear, Year);
    Call("Statistic.YearUpdate", steps.statisticYear);
    RunStep("TimeController.EndYear", [this] { EndYear(); });
    Day = 1;
    Month = 1;
  }
  Data::SetInt(Keys().year, Year);
  Data::SetInt(Keys().month, Month);
}

void TimeController::TickSecondPart() {
  Call("PartnershipController.UpdateDealReports", steps.dealReports);
  Call("RandomEvents.DailyUpdate", steps.randomEventsDaily);
  Call("UIController.DailyUpdate", steps.uiDaily);
  Call("Upgrades.FactoryDailyUpdate", steps.factoryDaily);
  Call("TrainingController.DailyUpdate", steps.tutorialDaily);
  if ((static_cast<int64_t>(TotalDays) + 1) % 7 == 0) {
    Call("Marketing.WeeklyUpdate", steps.marketingWeekly);
    Call("FinanceController.WeeklyUpdate", steps.weeklyFinances);
    Call("Employees.WeeklyUpdate", steps.employeesWeekly);
    Call("Statistic.WeeklyUpdate", steps.statisticWeekly);
  }

  // The day has ended: from here on a save writes the live day.
  Data::ReleaseHeldDay();
  Data::LockSave = false;
  if (MonthBackUp) {
    RunStep("Data.MonthBackup", [&] {
      if (steps.monthBackup) {
        steps.monthBackup();
      } else {
        Data::MonthBackup();
      }
    });
    MonthBackUp = false;
  } else if (Save) {
    RunStep("Data.Save", [] { Data::Save(); });
    Save = false;
  }
  _inTick = false;
}
