// The calendar of the in-game operating system: one month of the real
// calendar as a grid of day cells that starts on a Monday, with arrows and
// sideways swipes between months. The device's date comes in from the
// window, so the logic never reads a clock itself.
#pragma once

#include <compare>
#include <string>
#include <vector>

struct OsDate {
  int year = 2012;
  int month = 1;  // 1..12
  int day = 1;
  auto operator<=>(const OsDate&) const = default;
};

class OsCalendar {
 public:
  static const char* const kMonths[12];
  // How far the month page must be dragged to change the month, and how
  // close to its rest it must spring back before the next swipe counts.
  static constexpr float kSwipeDistance = 100.0f;
  static constexpr float kSwipeRest = 10.0f;

  // Starts on the month of `today`.
  explicit OsCalendar(OsDate today);

  int Month() const { return month_; }
  int Year() const { return year_; }
  // The grid of the shown month: from the Monday on or before its first day
  // to its last day.
  const std::vector<OsDate>& Cells() const { return cells_; }
  // Rows lie closer together when the grid needs six of them.
  float RowSpacing() const { return cells_.size() > 35 ? 5.0f : 10.0f; }
  bool InShownMonth(OsDate d) const { return d.year == year_ && d.month == month_; }
  // "2026, December".
  std::string Heading() const;
  // "2026, December, 17".
  static std::string DayHeading(OsDate d);

  // The arrows: -1 and +1 (a year turns at its ends).
  void ChangeMonth(int delta);
  // The month page was dragged to sideways offset `x`: past +100 goes back a
  // month, past -100 forward, once until the page is back within 10 of rest.
  void ScrollViewChanged(float x);

  static std::vector<OsDate> MonthCells(int year, int month);
  static int DaysInMonth(int year, int month);
  // A real date of the calendar (year 1..9999).
  static bool IsValid(OsDate d);

 private:
  void Rebuild() { cells_ = MonthCells(year_, month_); }
  int month_ = 1, year_ = 2012;
  bool guard_ = true;  // set until the page first rests
  std::vector<OsDate> cells_;
};
