// The clock app's stopwatch, timer and alarms. Readings are taken from the
// steady clock at the moment they are asked for, so a slow frame or a
// desktop left for a while never loses time; a ring goes out the first
// time the app is updated after the countdown has run out.
#include "os/os_clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "state/language_controller.h"

namespace {
// Each timer field holds at most this much, so the total stays exact.
constexpr long long kFieldLimit = 99999;

int64_t Millis(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::min(seconds, 1e12) * 1000.0);
}
// "hh:mm:ss" of the day part of a span, with ".ff" hundredths when asked.
std::string Span(int64_t ms, bool hundredths) {
  char buf[64];
  const int h = static_cast<int>(ms / 3600000 % 24), m = static_cast<int>(ms / 60000 % 60),
            sec = static_cast<int>(ms / 1000 % 60), ff = static_cast<int>(ms % 1000 / 10);
  if (hundredths)
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%02d", h, m, sec, ff);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, sec);
  return buf;
}
}  // namespace

bool OsClock::ParseWhole(const std::string& text, long long& value) {
  size_t a = text.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  size_t b = text.find_last_not_of(" \t");
  const char* first = text.data() + a;
  const char* last = text.data() + b + 1;
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, value);
  return ec == std::errc() && ptr == last;
}

// ---- Stopwatch ----------------------------------------------------------------

void OsClock::StopwatchStart(const OsClockNow& now) {
  if (stopwatchRun_) return;
  stopwatchRun_ = true;
  stopwatchFrom_ = now.steadySeconds;
}

void OsClock::StopwatchPause(const OsClockNow& now) {
  if (!stopwatchRun_) return;
  stopwatchBase_ = StopwatchSeconds(now);
  stopwatchRun_ = false;
}

void OsClock::StopwatchReset() {
  stopwatchRun_ = false;
  stopwatchBase_ = 0;
}

double OsClock::StopwatchSeconds(const OsClockNow& now) const {
  if (!stopwatchRun_) return stopwatchBase_;
  return stopwatchBase_ + std::max(0.0, now.steadySeconds - stopwatchFrom_);
}

std::string OsClock::StopwatchText(double seconds) { return Span(Millis(seconds), true); }

// ---- Timer ----------------------------------------------------------------------

bool OsClock::TimerStart(const OsClockNow& now, const std::string& hours, const std::string& minutes,
                         const std::string& seconds) {
  if (timerRun_) return true;
  if (!(timerTime_ > 0)) {
    long long h = 0, m = 0, s = 0;
    if (!ParseWhole(hours, h) || !ParseWhole(minutes, m) || !ParseWhole(seconds, s)) return false;
    // A negative field would start a countdown that rings at once.
    h = std::clamp(h, 0LL, kFieldLimit);
    m = std::clamp(m, 0LL, kFieldLimit);
    s = std::clamp(s, 0LL, kFieldLimit);
    const double total = static_cast<double>(h * 3600 + m * 60 + s);
    if (total <= 0) return false;
    timerTime_ = total;
  }
  timerFrom_ = now.steadySeconds;
  timerRun_ = true;
  return true;
}

void OsClock::TimerPause(const OsClockNow& now) {
  if (!timerRun_) return;
  timerTime_ = std::max(TimerLeft(now), 1e-6);  // a paused countdown still holds its time
  timerRun_ = false;
}

void OsClock::TimerReset() {
  timerRun_ = false;
  timerTime_ = 0;
}

double OsClock::TimerLeft(const OsClockNow& now) const {
  if (!timerRun_) return timerTime_;
  return timerTime_ - std::max(0.0, now.steadySeconds - timerFrom_);
}

std::string OsClock::TimerText(double secondsLeft) {
  return Span(Millis(secondsLeft) + 999, false);  // 0.2 s left still shows 00:00:01
}

// ---- Alarms -----------------------------------------------------------------------

void OsClock::AddAlarm(const std::string& title) { alarms_.push_back(OsAlarm{0, title, false}); }

bool OsClock::EditAlarmTime(int id, const std::string& hours, const std::string& minutes) {
  if (id < 0 || static_cast<size_t>(id) >= alarms_.size()) return false;
  long long h = 0, m = 0;
  if (!ParseWhole(hours, h) || !ParseWhole(minutes, m)) return false;
  alarms_[static_cast<size_t>(id)].time = static_cast<int>(std::clamp(h, 0LL, 23LL) * 100 + std::clamp(m, 0LL, 59LL));
  return true;
}

void OsClock::EditAlarmTitle(int id, const std::string& title) {
  if (id >= 0 && static_cast<size_t>(id) < alarms_.size()) alarms_[static_cast<size_t>(id)].title = title;
}

void OsClock::EditAlarmEnabled(int id, bool enabled) {
  if (id >= 0 && static_cast<size_t>(id) < alarms_.size()) alarms_[static_cast<size_t>(id)].enabled = enabled;
}

// ---- Every frame ------------------------------------------------------------------

void OsClock::Ring(const std::string& titleKey, const std::string& description) {
  if (ring) ring(LanguageController::GetCapString(titleKey), description);
}

void OsClock::Update(const OsClockNow& now) {
  if (timerRun_ && TimerLeft(now) <= 0) {
    Ring("timer", LanguageController::GetCapString("time_left"));
    TimerPause(now);
    TimerReset();
  }
  // Alarms ring when the device's minute turns to their time, never in the
  // minute they were set in.
  if (now.minute != lastMinute_) {
    lastMinute_ = now.minute;
    const int time = now.hour * 100 + now.minute;
    // A ring may reach code that edits the list: ring from a copy.
    const std::vector<OsAlarm> alarms = alarms_;
    for (const OsAlarm& a : alarms)
      if (a.enabled && a.time == time) Ring("alarm", a.title);
  }
}

void OsClock::Close() {
  StopwatchReset();
  TimerReset();
  alarms_.clear();
}
