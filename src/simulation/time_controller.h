// The game clock of the game screen: the calendar (day, month, year and the
// running day number, 365-day years), the speed the player chose, the
// real-time countdown to the next game day and the pause counter through
// which every dialog stops time while it is open. When the countdown runs out
// it starts the day tick, the one place where game time passes; the tick runs
// every daily, weekly, monthly and yearly step of the game in a fixed order.
//
// The calendar and speed are static so that every part of the game reads them
// directly. The object itself is created with the game screen, which hands it
// the screen's Scheduler (which must outlive the clock) and calls Update()
// once a frame with the frame's real duration.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/routine.h"
#include "simulation/day_tick_steps.h"

namespace ClockText {
// One part of a stored date text: a whole number in the int range, with
// spaces around it and one sign ('+' or '-') allowed; false for anything else.
bool ReadWholeNumber(std::string_view text, int& out);
}  // namespace ClockText

class TimeController {
 public:
  // ---- Calendar and speed (shared by the whole program) ---------------------

  // Game speed: 0 paused, 1 normal, 2 fast.
  static inline int TactSpeed = 0;
  // Month lengths; February always has 28 days (there are no leap years).
  static constexpr std::array<int, 12> MonthDaysArray = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  static inline int Day = 1;
  static inline int Month = 1;
  static inline int Year = 2012;
  // Running day number; day 1 is 01.01.2012.
  static inline int TotalDays = 1;
  // Raised by the monthly finances when the month's costs were paid; the tick
  // makes the month backup at its end.
  static inline bool MonthBackUp = false;
  // Raised when the game was lost during the tick; the tick saves at its end.
  static inline bool Save = false;
  // The clock of the game screen, or nullptr.
  static inline TimeController* Instance = nullptr;

  // Creates the clock on the screen's scheduler and makes it the Instance.
  explicit TimeController(Scheduler& scheduler);
  // Stops a tick still running (it releases the save lock) and clears Instance.
  ~TimeController();
  TimeController(const TimeController&) = delete;
  TimeController& operator=(const TimeController&) = delete;

  // The other parts' steps that the tick runs; see day_tick_steps.h.
  DayTickSteps steps;

  // When the game screen starts: the date from the save, and paused.
  void Start();
  // Once a frame: counts the real seconds down and starts the day tick when
  // the countdown has run out.
  void Update(float deltaSeconds);

  // The speed buttons: sets the speed and restarts the countdown at the full
  // day length of that speed; play and fast also end every pending dialog pause.
  void TimeScaleButton(int i);
  // A dialog that stops time opens (true) or closes (false). The first opener
  // remembers the speed and pauses; the last close brings that speed back,
  // but only while the setting "AutoResuming" (default on) holds.
  void Panel(bool b);

  // The current date as "dd.MM.yyyy" (05.03.2014).
  static std::string GetDateString();
  static int GetTotalDays() { return TotalDays; }
  // Day number of a date text "d.M.yyyy". A text that does not read as three
  // whole numbers answers 0 (before the first day of the game).
  static int GetTotalDays(std::string_view s);
  // Day number of a date: day + 365 * year - 734380 + the earlier months' days.
  static int GetTotalDays(int day, int month, int year);
  // Moves the calendar to another date (a month outside 1..12 counts as
  // January, a day beyond the month as its last); the current month's
  // length and the day number follow, so the next days run as in any month.
  static void SetDate(int day, int month, int year);

  // The game's page in the app store (a button of the game screen).
  static void OpenAppPage();
  // The link OpenAppPage opens: the store's details page of this application.
  static std::string AppPageUrl();

  // The year-end step: the rivals' release calendar starts again, every
  // employee ages by a year, and the year's running totals start from zero.
  void EndYear();
  // Adds a year to the age of every employee of the player's staff: runs
  // StaffAgeStep, which management fills as the program starts (the staff's
  // records are its own); an empty step does nothing.
  static void EmployeesAgeUpdate();
  // Made on first use, so it may be filled before main().
  static std::function<void()>& StaffAgeStep();

  // Whether a day tick is running (no countdown runs meanwhile).
  bool InTick() const { return _inTick; }
  // Real seconds left until the next day.
  float NextDay() const { return _nextDay; }
  // The pause counter: open dialogs that paused time.
  int PanelCount() const { return _panel; }

 private:
  // The day tick: the routine started by the countdown.
  Routine Tick();
  // The tick's steps before the rivals' release step, and after it.
  void TickFirstPart();
  // Month and day of the day the next tick begins.
  std::pair<int, int> NextDate() const;
  void TickSecondPart();
  void MonthEnd();

  Scheduler& scheduler_;
  Scheduler::RoutineId tickId_ = 0;

  // Real seconds per game day by speed (speed 0 never counts down).
  std::array<float, 3> _tactSpeeds = {0.0f, 2.0f, 1.0f};
  int _panel = 0;
  int _panelTactSpeed = 0;
  float _nextDay = 1.0f;
  bool _inTick = false;
  // Length of the current month.
  static inline int _monthDays = 31;

  friend struct TickGuard;
};
