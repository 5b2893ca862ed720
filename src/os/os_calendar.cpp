// The calendar's month grid and its month changes; see os_calendar.h.
#include "os/os_calendar.h"

#include <chrono>

// Builds one month as a grid of dates and moves it by arrows or swipes. ChangeMonth carries the
// month over year ends and rebuilds the cells; ScrollViewChanged calls it once per swipe, with
// guard_ blocking more until the page is back near rest.
const char* const OsCalendar::kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

OsCalendar::OsCalendar(OsDate today) {
  // An impossible date falls back to January 2012, so month_ starts within 1..12 as Heading's
  // index needs.
  if (!IsValid(today)) today = OsDate{};
  year_ = today.year;
  month_ = today.month;
  Rebuild();
}

bool OsCalendar::IsValid(OsDate d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysInMonth(d.year, d.month);
}

int OsCalendar::DaysInMonth(int year, int month) {
  using namespace std::chrono;
  if (month < 1 || month > 12) return 0;
  const year_month_day_last last{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                                 std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::vector<OsDate> OsCalendar::MonthCells(int year, int month) {
  using namespace std::chrono;
  std::vector<OsDate> cells;
  if (month < 1 || month > 12 || year < 1 || year > 9999) return cells;
  const sys_days first{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / 1};
  // Steps back to the Monday on or before the first (0 leading days on a Monday).
  const unsigned lead = (weekday{first}.iso_encoding() + 6) % 7;
  // December 2026 begins on a Tuesday: lead is 1, and the 32 cells run from 30 November to 31
  // December.
  const int count = static_cast<int>(lead) + DaysInMonth(year, month);
  cells.reserve(static_cast<size_t>(count));
  for (sys_days d = first - days{lead}; cells.size() < static_cast<size_t>(count); d += days{1}) {
    const year_month_day ymd{d};
    cells.push_back({static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                     static_cast<int>(static_cast<unsigned>(ymd.day()))});
  }
  return cells;
}

std::string OsCalendar::Heading() const { return std::to_string(year_) + ", " + kMonths[month_ - 1]; }

std::string OsCalendar::DayHeading(OsDate d) {
  if (d.month < 1 || d.month > 12) return std::to_string(d.year);
  return std::to_string(d.year) + ", " + kMonths[d.month - 1] + ", " + std::to_string(d.day);
}

void OsCalendar::ChangeMonth(int delta) {
  guard_ = true;
  // December plus 1 gives 13, which becomes month 1 of the next year; a step outside years 1..9999
  // leaves the shown month as it was.
  int next = month_ + delta, year = year_;
  while (next < 1) {
    next += 12;
    --year;
  }
  while (next > 12) {
    next -= 12;
    ++year;
  }
  // The calendar ends where the real one is defined.
  if (year >= 1 && year <= 9999) {
    month_ = next;
    year_ = year;
    Rebuild();
  }
  guard_ = false;
}

void OsCalendar::ScrollViewChanged(float x) {
  if (x > kSwipeDistance && !guard_) {
    ChangeMonth(-1);
    // ChangeMonth ends by clearing the guard, so it is set again here; otherwise the same drag
    // would turn a further month with each call past 100.
    guard_ = true;
  } else if (x < -kSwipeDistance && !guard_) {
    ChangeMonth(1);
    guard_ = true;
  } else if (x > -kSwipeRest && x < kSwipeRest && guard_) {
    guard_ = false;
  }
}
