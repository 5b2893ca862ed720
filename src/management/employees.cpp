// The staff's working day and week: who works, studies or rests, how much
// development and research each one produces, where the development points
// go, and the weekly candidates and paid search.
#include "management/employees.h"

#include <algorithm>
#include <cmath>

#include "designer/developments_list.h"
#include "management/statistic.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/day_tick_steps.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"

// Turns the staff's skills into research and development points each day and brings in candidates
// each week. ConnectDayTick hangs the updates on the clock, and Start repairs the loaded records
// before they are used. DailyUpdate walks the staff in EmployeeLists, sums what the working people
// produce and books it in Data, where development points go to one kind of work at a time. The
// team's energy factor is the state carried from one day to the next.
Employees::Employees() { Instance = this; }

Employees::~Employees() {
  // The clock may already be gone; only clear hooks of a clock that still lives.
  if (_steps && TimeController::Instance && &TimeController::Instance->steps == _steps) {
    // The daily and weekly steps captured this object and would call into a destroyed one if they
    // stayed.
    _steps->employeesDaily = nullptr;
    _steps->employeesWeekly = nullptr;
    _steps->statisticWeekly = nullptr;
    _steps->statisticMonthly = nullptr;
    _steps->statisticYear = nullptr;
  }
  // A newer object may have taken over Instance; it must stay registered.
  if (Instance == this) Instance = nullptr;
}

// Keeps the address of the steps so that the destructor can tell whether they still belong to the
// living clock.
void Employees::ConnectDayTick(DayTickSteps& steps) {
  _steps = &steps;
  steps.employeesDaily = [this] { DailyUpdate(); };
  steps.employeesWeekly = [this] { WeeklyUpdate(); };
  steps.statisticWeekly = [] { Statistic::WeeklyUpdate(); };
  steps.statisticMonthly = [] { Statistic::MonthlyUpdate(); };
  steps.statisticYear = [] { Statistic::YearUpdate(); };
}

// The hook captures nothing, so it does not depend on this object's lifetime.
void Employees::ConnectFinance(FinanceHooks& financeHooks) {
  financeHooks.totalSalary = [] { return GetTotalSalary(); };
}

void Employees::Start() {
  ++_startCount;
  NormaliseLists();
  // The flag is stored with the slot's data, so the first employee and candidates are made once
  // and not at every start.
  if (!Data::GetBool("EmployeesGenerated", false)) {
    StartEmployeesGeneration();
    Data::SetBool("EmployeesGenerated", true);
  }
  SettingsVacationSliderChanged(static_cast<float>(Data::GetIntSetting("AutoVacation", 20)));
}

// Counts jobs neither paused nor finished. DailyUpdate hands out points by the same test, so its
// divisor matches the number of receivers.
int Employees::RunningJobs() {
  int t = 0;
  const int count = DevelopmentsList::Count();
  for (int d = 0; d < count; ++d)
    if (!Data::GetBool(DevelopmentsList::PausedKey(d)) && !Data::GetBool(DevelopmentsList::FinishedKey(d))) ++t;
  return t;
}

namespace {
// Nearest whole number, a half going to the even neighbour.
int Nearest(float v) { return Num::FloatToInt(std::nearbyint(static_cast<double>(v))); }

// Tired people produce less: the day's points are divided by this.
float EnergyDivisor(float energy) {
  // An exact comparison works because a working day clamps energy to exactly 0 at the bottom. At
  // energy 25 the divisor is 2, so 12 points become 6.
  if (energy == 0.0f) return 10.0f;
  if (energy < 10.0f) return 5.0f;
  if (energy < 20.0f) return 3.0f;
  if (energy < 30.0f) return 2.0f;
  return 1.0f;
}
}  // namespace

void Employees::DailyUpdate() {
  const size_t mode = FinanceController::ModeIndex();
  const float RM = _researchPointsDifficultyMultipliers[mode];
  const float DM = _devPointsDifficultyMultipliers[mode];
  // More offices mean better research, up to three times.
  const float OF =
      std::clamp(Num::Pow(static_cast<float>(Data::GetInt("OfficesUnlocked", 1)) + 1.0f, 0.7f) / 1.625f, 1.0f, 3.0f);
  const int t = RunningJobs();
  const size_t n = EmployeeLists::MyEmployees.size();
  // Several jobs at once raise output: one job gives 1.0, three give 1.2, six or more 1.5. A lone
  // employee gets 0.25 on top.
  float J = std::clamp(0.9f + 0.1f * static_cast<float>(t), 1.0f, 1.5f);
  if (n == 1) J += 0.25f;
  // A crowded office works less per head.
  const float N = n > 0 ? Num::Pow(static_cast<float>(n), 0.15f) : 1.0f;
  // Without any work there are no development points, but research goes on.
  const bool hasWork =
      t > 0 || Data::GetInt("OSPatchNeeded", 0) != 0 || Data::GetInt("GovernmentalOrderNeeded", 0) != 0;
  const int autoVacation = Data::GetIntSetting("AutoVacation", 20);

  float sDev = 0.0f, sRes = 0.0f, F = 1.0f, E = 1.0f;
  for (size_t i = 0; i < n; ++i) {
    Employee& e = EmployeeLists::MyEmployees[i];
    const float ageFactor = static_cast<float>(e.age + 10);
    // Each person spends the day in one branch: holiday comes before study, and study before work.
    if (e.holiday_total > 0) {
      // Today counts before the test, so a holiday of 5 days ends in the fifth update and work
      // resumes the day after.
      if (++e.holiday_spent >= e.holiday_total) {
        e.holiday_spent = 0;
        e.holiday_total = 0;
      }
    } else if (e.study >= 0) {
      if (++e.study_spent >= e.study_needed) {
        if (e.study == 0)
          e.development += static_cast<float>(e.study_value);
        else
          e.researching += static_cast<float>(e.study_value);
        e.study = -1;
        e.study_spent = 0;
        e.study_needed = 0;
      }
      // Studying is twice as tiring as work, and may take energy below zero.
      e.energy -= _teamEnergyMult * Random::RangeInclusive(0.02f, 0.04f) * ageFactor;
    } else {
      // Daily growth shrinks with age: at 30 it is between 0.02 and 0.06 points.
      if (e.development < e.development_potential)
        e.development += Random::RangeInclusive(0.001f, 0.003f) * static_cast<float>(70 - e.age) * 0.5f;
      if (e.researching < e.researching_potential)
        e.researching += Random::RangeInclusive(0.001f, 0.003f) * static_cast<float>(70 - e.age) * 0.5f;
      // Falls on working days only, so a holiday or a study delays the next research result.
      e.research_cooldown -= 1;

      // Only people at work lend their special skill to the team. Two holders with 10 and 15
      // percent raise F to 1.25.
      if (e.special_skill == 0 || e.special_skill == 1)
        F += static_cast<float>(e.special_skill_value) / 100.0f;
      else if (e.special_skill == 2)
        E = std::clamp(E - static_cast<float>(e.special_skill_value) / 100.0f, 0.2f, 1.0f);

      float r = 0.0f;
      if (e.research_cooldown <= 0) {
        r = RM * OF * Random::RangeInclusive(1.0f, 1.25f) * Num::Pow(e.researching / 10.0f, 0.6f) / N;
        e.research_cooldown = Random::RangeExclusive(4, 7);
      }
      // With DM at 1, one job and a single employee of development 81, this gives 1.25 * 27 / 5.5,
      // about 6.1 points.
      float p = hasWork ? DM * J * Num::Pow(e.development, 0.75f) / 5.5f / N : 0.0f;
      // Skills are never negative in play; a damaged record must not give NaN points.
      if (!std::isfinite(p) || p < 0.0f) p = 0.0f;
      if (!std::isfinite(r) || r < 0.0f) r = 0.0f;

      // Taken before today's work tires the person.
      const float divisor = EnergyDivisor(e.energy);
      p /= divisor;
      r /= divisor;
      sDev += p;
      sRes += r;
      // The hook gets rounded points per person while the sums keep their fractions, so the
      // numbers passed on may not add up to the booked total.
      if (hooks.generatePoints) hooks.generatePoints(static_cast<int>(i), Nearest(p), Nearest(r));

      e.energy =
          std::clamp(e.energy - _teamEnergyMult * Random::RangeInclusive(0.01f, 0.02f) * ageFactor, 0.0f, 100.0f);
      // A setting of 0 turns this off. Energy is refilled as the holiday begins, after HolidayDays
      // has seen the tired value.
      if (autoVacation > 0 && e.energy <= static_cast<float>(autoVacation)) {
        e.holiday_spent = 0;
        e.holiday_total = HolidayDays(e);
        e.energy = 100.0f;
      }
    }
    if (e.study_cooldown > 0) e.study_cooldown -= 1;
  }
  // Stored after the loop, so today's energy savers count from tomorrow and the order of the staff
  // makes no difference.
  _teamEnergyMult = E;

  const int rp = Nearest(sRes);
  Data::AddInt("ResearchPoints", rp, 0);
  Data::AddInt("MonthlyRPEarned", rp, 0);

  const int P = Num::FloatToInt(F * sDev);
  // One receiver a day: a needed patch comes first, then a governmental order, and the running
  // jobs get points only when neither is open.
  if (Data::GetInt("OSPatchNeeded", 0) > 0) {
    if (Data::AddInt("OSPatchGenerated", P, 0) >= Data::GetInt("OSPatchNeeded", 0)) {
      // Both keys go together, so surplus points are dropped and the next patch starts from
      // nothing.
      Data::DeleteInt("OSPatchNeeded");
      Data::DeleteInt("OSPatchGenerated");
    }
  } else if (Data::GetInt("GovernmentalOrderNeeded", 0) > 0) {
    if (Data::AddInt("GovernmentalOrderGenerated", P, 0) >= Data::GetInt("GovernmentalOrderNeeded", 0)) {
      const int64_t reward = Data::GetLong("GovernmentalOrderReward", 5000000);
      FinanceController::AddMoney(reward, "N", "Governmental order");
      if (hooks.showNotification)
        hooks.showNotification("governmental_order_completed", "+" + CustomMath::Money(reward));
      Data::DeleteInt("GovernmentalOrderNeeded");
      Data::DeleteInt("GovernmentalOrderGenerated");
    }
  } else if (t > 0) {
    // Whole-number division drops the rest: 100 points over 3 jobs give 33 each.
    const int share = P / t;
    const int count = DevelopmentsList::Count();
    for (int d = 0; d < count; ++d) {
      if (Data::GetBool(DevelopmentsList::PausedKey(d)) || Data::GetBool(DevelopmentsList::FinishedKey(d))) continue;
      if (Data::AddInt(DevelopmentsList::GeneratedKey(d), share, 0) >= Data::GetInt(DevelopmentsList::NeededKey(d), 0))
        FinishDevelopment(d);
    }
  }
}

// Cuts the progress back to what was needed, as the last share may overshoot: 1033 of 1000 is
// stored as 1000. The hook runs last and finds the job already marked finished.
void Employees::FinishDevelopment(int d) {
  Data::SetInt(DevelopmentsList::GeneratedKey(d), Data::GetInt(DevelopmentsList::NeededKey(d), 0));
  // Stored here as well as by the main screen's row, so a job finishes even
  // while no row shows it and never collects points again.
  Data::SetBool(DevelopmentsList::FinishedKey(d), true);
  if (hooks.developmentFinished) hooks.developmentFinished(d);
}

void Employees::WeeklyUpdate() {
  if (static_cast<int>(EmployeeLists::MyEmployees.size()) < OfficeCapacity() && hooks.showAppNotification)
    hooks.showAppNotification("hire_employee_notification");
  AddFreeSearchEmployee();

  const int e = Data::GetInt("PayedSearchEffectivity", 0);
  // The free candidate above arrives even when no paid search runs.
  if (e <= 0) return;
  const int64_t cost = Data::GetLong("PayedSearchExpenses", 0);
  // The week is paid before anyone is found. If the payment fails, the search is switched off, so
  // next week does not try again.
  if (!FinanceController::RemoveMoney(cost, "N", "Employees search expenses", false, false)) {
    Data::SetInt("PayedSearchEffectivity", 0);
    Data::SetLong("PayedSearchExpenses", 0);
    if (hooks.showAppNotification) hooks.showAppNotification("search_stopped");
    return;
  }
  if (hooks.showExpenses) hooks.showExpenses(LanguageController::GetString("payed_search"), cost);
  // One candidate per 20 points of effectiveness, at most five a week.
  const int found = (std::min(e, 100) + 19) / 20;
  // An effectiveness of 45 finds (45 + 19) / 20 = 3 people, and 1 still finds one.
  for (int i = 0; i < found; ++i) AddPayedSearchEmployee(e);
}
