// The steps of other parts of the game that the day tick runs, as a table of
// hooks. Each part of the game fills its own hook when its object is created
// (and clears it when destroyed); an empty hook does nothing. This keeps the
// clock free of the objects it drives, and lets tests put recorders in every
// slot to check the order of a day.
//
// The calendar's own finance steps (monthly finances, daily sales, weekly
// finances) start out calling FinanceController::Instance; tests may wrap them.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/routine.h"
#include "state/data.h"

struct DayTickSteps {
  // Level track: experience for one passed day (PathToGlory.AddXp).
  std::function<void(int amount)> addXp;
  // Daily quests: progress of quest `quest` by `amount` for kind `office` (-1 any).
  std::function<void(int quest, int64_t amount, int office)> progressDailyQuest;

  // Month end, with the month's last day still showing.
  std::function<void()> monthlyFinances;         // FinanceController.MonthlyFinancesUpdate
  std::function<void()> companiesRatingMonthly;  // CompaniesRating.MonthlyUpdate (quarterly report)
  std::function<void()> statisticMonthly;        // Statistic.MonthlyUpdate
  // Year end, with the new year number but the date still 31.12.
  std::function<void(int year)> testingToolsEndYear;  // TestingTools.EndYear; empty when the tools are absent
  std::function<void()> statisticYear;                // Statistic.YearUpdate
  std::function<void()> resetReleaseCalendar;         // News.Instance.releaseID = 0

  // The day itself.
  std::function<void()> employeesDaily;  // Employees.DailyUpdate (skipped while a downtime timer runs)
  std::function<void()> dailySales;      // FinanceController.DailyUpdate
  // The rivals' release step (News.DailyUpdate) with the new month and day.
  // The rest of the day waits for it; it may wait for the player's answer.
  std::function<Task<void>(int month, int day)> newsDaily;
  // Whether that step may wait on the day of this month and day (a rival
  // building a laptop or PC may ask the player for a part).
  std::function<bool(int month, int day)> newsMayWait;
  std::function<void()> dealReports;        // PartnershipController.UpdateDealReports
  std::function<void()> randomEventsDaily;  // RandomEvents.DailyUpdate
  std::function<void()> uiDaily;            // UIController.DailyUpdate
  std::function<void()> factoryDaily;       // Upgrades.FactoryDailyUpdate
  std::function<void()> tutorialDaily;      // TrainingController.DailyUpdate

  // Every seventh day, in this order.
  std::function<void()> marketingWeekly;  // Marketing.WeeklyUpdate
  std::function<void()> weeklyFinances;   // FinanceController.WeeklyUpdate
  std::function<void()> employeesWeekly;  // Employees.WeeklyUpdate
  std::function<void()> statisticWeekly;  // Statistic.WeeklyUpdate

  // After a month whose costs were paid: the save and its month backup. It
  // starts out as the store's own backup, so it is never silently a plain
  // save; only a tool that plays many years at once swaps in a no-op.
  std::function<void()> monthBackup = [] { Data::MonthBackup(); };

  // Whether the tutorial runs (TrainingController.IsTraining): days pass 1.5x as fast.
  std::function<bool()> isTraining;
};
