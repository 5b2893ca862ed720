// What the in-game operating system's clock app keeps: a stopwatch, a
// countdown timer and a list of alarms. Every value lives in memory and is
// cleared when the app's window closes. The stopwatch and the timer count
// the device's steady time rather than frames, so they keep real time even
// while the desktop is not drawn; alarms compare the device's local time
// each time its minute changes. The clock hands its rings to a hook, which
// the app turns into a desktop notification.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The device's time as the clock reads it.
struct OsClockNow {
  double steadySeconds = 0;              // a steady clock (never jumps): stopwatch and timer
  int hour = 0, minute = 0, second = 0;  // local time of day: the face and the alarms
};

struct OsAlarm {
  int time = 0;  // hours x 100 + minutes (07:30 is 730)
  std::string title;
  bool enabled = false;
};

class OsClock {
 public:
  // A ring: the notification's title and description.
  std::function<void(const std::string& title, const std::string& description)> ring;

  // ---- Stopwatch ----
  void StopwatchStart(const OsClockNow& now);
  void StopwatchPause(const OsClockNow& now);
  void StopwatchReset();
  bool StopwatchRunning() const { return stopwatchRun_; }
  double StopwatchSeconds(const OsClockNow& now) const;
  // "hh:mm:ss.ff": hours of the day part, then minutes, seconds, hundredths.
  static std::string StopwatchText(double seconds);

  // ---- Timer ----
  // Starts the countdown: an idle timer takes hours x 3600 + minutes x 60 +
  // seconds from the three field texts (each whole, none below 0, minutes and
  // seconds above 59 simply add up); a total of 0 or a field that is not a
  // whole number leaves it idle. A paused countdown continues. Answers
  // whether it now counts.
  bool TimerStart(const OsClockNow& now, const std::string& hours, const std::string& minutes,
                  const std::string& seconds);
  void TimerPause(const OsClockNow& now);
  void TimerReset();
  bool TimerRunning() const { return timerRun_; }
  // Holds a countdown (running or paused); false while the fields are shown.
  bool TimerSet() const { return timerTime_ > 0; }
  double TimerLeft(const OsClockNow& now) const;
  // "hh:mm:ss" of the time left, rounded up to whole seconds.
  static std::string TimerText(double secondsLeft);

  // ---- Alarms ----
  const std::vector<OsAlarm>& Alarms() const { return alarms_; }
  // A new disabled alarm at the end of the list.
  void AddAlarm(const std::string& title);
  // Field texts for hours and minutes; a text that is not a whole number
  // leaves the alarm unchanged, others are kept within 0..23 and 0..59.
  // Answers whether the time was taken.
  bool EditAlarmTime(int id, const std::string& hours, const std::string& minutes);
  void EditAlarmTitle(int id, const std::string& title);
  void EditAlarmEnabled(int id, bool enabled);

  // Every frame while the app is open: the timer's end and the alarms.
  void Update(const OsClockNow& now);
  // The window closed: everything is reset and the alarms are gone.
  void Close();

  // A field text as a whole number; false when it is not one.
  static bool ParseWhole(const std::string& text, long long& value);

 private:
  void Ring(const std::string& titleKey, const std::string& description);

  double stopwatchBase_ = 0;  // seconds counted before the current run
  double stopwatchFrom_ = 0;  // steady time the current run began
  bool stopwatchRun_ = false;
  double timerTime_ = 0;  // seconds left when the countdown last started or paused
  double timerFrom_ = 0;  // steady time of that start
  bool timerRun_ = false;
  std::vector<OsAlarm> alarms_;
  int lastMinute_ = 0;
};
