// The clock app's stopwatch, timer and alarms on a made-up device clock:
// the readouts' formats, the timer's fields and its ring, and alarms that
// ring only when the minute turns to their time.
#include "os/os_clock.h"

#include <gtest/gtest.h>

#include "state/language_controller.h"

namespace {
class OsClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    clock.ring = [this](const std::string& title, const std::string& description) {
      rings.push_back(title + ": " + description);
    };
  }
  void TearDown() override {
    if (!languageWasLoaded) LanguageController::Reset();
  }
  OsClockNow At(double seconds, int hour = 9, int minute = 0) { return OsClockNow{seconds, hour, minute, 0}; }

  bool languageWasLoaded = false;
  OsClock clock;
  std::vector<std::string> rings;
};
}  // namespace

TEST_F(OsClockTest, ReadoutsShowTheDayPartAndRoundTheTimerUp) {
  struct Case {
    double seconds;
    const char* stopwatch;
    const char* timer;
  } cases[] =
      {
          {0, "00:00:00.00", "00:00:00"},           {0.2, "00:00:00.20", "00:00:01"},
          {83.478, "00:01:23.47", "00:01:24"},      {5400, "01:30:00.00", "01:30:00"},
          {25 * 3600.0, "01:00:00.00", "01:00:00"},  // past a day only the day part shows
      };
  for (const Case& c : cases) {
    EXPECT_EQ(OsClock::StopwatchText(c.seconds), c.stopwatch) << c.seconds;
    EXPECT_EQ(OsClock::TimerText(c.seconds), c.timer) << c.seconds;
  }
}

TEST_F(OsClockTest, TheStopwatchCountsRealTimeAcrossPauses) {
  clock.StopwatchStart(At(100));
  EXPECT_DOUBLE_EQ(clock.StopwatchSeconds(At(102.5)), 2.5);
  clock.StopwatchPause(At(103));
  EXPECT_DOUBLE_EQ(clock.StopwatchSeconds(At(500)), 3.0);
  clock.StopwatchStart(At(500));
  EXPECT_DOUBLE_EQ(clock.StopwatchSeconds(At(501)), 4.0);
  clock.StopwatchPause(At(501));
  clock.StopwatchReset();
  EXPECT_EQ(OsClock::StopwatchText(clock.StopwatchSeconds(At(600))), "00:00:00.00");
}

TEST_F(OsClockTest, TimerFieldsAddUpAndBadOnesLeaveItIdle) {
  struct Case {
    const char *h, *m, *s;
    bool starts;
    double total;
  } cases[] = {
      {"0", "90", "0", true, 5400},  // minutes above 59 add up
      {"1", "0", "75", true, 3675},
      {"0", "0", "0", false, 0},    // a total of 0 is ignored
      {"0", "1.5", "0", false, 0},  // not a whole number
      {"", "1", "0", false, 0},
      {"-5", "0", "10", true, 10},                         // a negative field counts as 0
      {"99999999999999", "0", "0", true, 99999 * 3600.0},  // a huge field stops at its limit
  };
  for (const Case& c : cases) {
    OsClock t;
    EXPECT_EQ(t.TimerStart(At(0), c.h, c.m, c.s), c.starts) << c.h << " " << c.m << " " << c.s;
    EXPECT_EQ(t.TimerSet(), c.starts);
    EXPECT_DOUBLE_EQ(t.TimerLeft(At(0)), c.total);
  }
}

TEST_F(OsClockTest, TheTimerRingsOnceWhenItsTimeIsUpAndAPausedOneKeepsItsRest) {
  ASSERT_TRUE(clock.TimerStart(At(0), "0", "0", "10"));
  clock.TimerPause(At(4));
  clock.Update(At(100));
  EXPECT_TRUE(rings.empty());
  EXPECT_DOUBLE_EQ(clock.TimerLeft(At(100)), 6.0);
  ASSERT_TRUE(clock.TimerStart(At(100), "99", "99", "99"));  // a paused countdown continues; the fields are not read
  EXPECT_EQ(OsClock::TimerText(clock.TimerLeft(At(105.8))), "00:00:01");
  clock.Update(At(105.8));
  EXPECT_TRUE(rings.empty());
  clock.Update(At(106));
  clock.Update(At(107));
  EXPECT_EQ(rings, (std::vector<std::string>{"Timer: Time is up"}));
  EXPECT_FALSE(clock.TimerSet());
  EXPECT_FALSE(clock.TimerRunning());
}

TEST_F(OsClockTest, ClosingDiscardsEverything) {
  clock.StopwatchStart(At(0));
  clock.TimerStart(At(0), "0", "5", "0");
  clock.TimerPause(At(10));
  clock.AddAlarm("Wake up");
  clock.Close();
  EXPECT_FALSE(clock.TimerSet());
  EXPECT_FALSE(clock.StopwatchRunning());
  EXPECT_DOUBLE_EQ(clock.StopwatchSeconds(At(50)), 0.0);
  EXPECT_TRUE(clock.Alarms().empty());
}

TEST_F(OsClockTest, AlarmTimesAreKeptWithinTheDayAndBadTextsChangeNothing) {
  clock.AddAlarm("a");
  struct Case {
    const char *h, *m;
    int time;
  } cases[] = {{"7", "30", 730}, {"25", "5", 2305}, {"12", "75", 1259}, {"x", "10", 1259}, {"-3", "-1", 0}};
  for (const Case& c : cases) {
    clock.EditAlarmTime(0, c.h, c.m);
    EXPECT_EQ(clock.Alarms()[0].time, c.time) << c.h << ":" << c.m;
  }
  clock.EditAlarmTime(5, "1", "1");  // no such row
  clock.EditAlarmTitle(0, "Stand-up");
  EXPECT_EQ(clock.Alarms()[0].title, "Stand-up");
  EXPECT_FALSE(clock.Alarms()[0].enabled);
}

TEST_F(OsClockTest, AlarmsRingWhenTheMinuteTurnsToThemInListOrder) {
  for (const char* title : {"first", "second", "off", "later"}) clock.AddAlarm(title);
  clock.EditAlarmTime(0, "7", "31");
  clock.EditAlarmTime(1, "7", "31");
  clock.EditAlarmTime(2, "7", "31");
  clock.EditAlarmTime(3, "7", "30");
  for (int id : {0, 1, 3}) clock.EditAlarmEnabled(id, true);
  clock.Update(At(0, 7, 30));  // the clock's first reading is a turn of the minute: "later" rings
  EXPECT_EQ(rings, (std::vector<std::string>{"Alarm: later"}));
  rings.clear();
  clock.Update(At(1, 7, 30));  // the same minute again: nothing
  EXPECT_TRUE(rings.empty());
  clock.Update(At(60, 7, 31));
  EXPECT_EQ(rings, (std::vector<std::string>{"Alarm: first", "Alarm: second"}));
  // Switched off after it was on: it stays silent the next day.
  clock.EditAlarmEnabled(0, false);
  rings.clear();
  clock.Update(At(120, 7, 32));
  clock.Update(At(180, 7, 31));
  EXPECT_EQ(rings, (std::vector<std::string>{"Alarm: second"}));
}

TEST_F(OsClockTest, AnAlarmSetInTheCurrentMinuteWaitsForTheNextDay) {
  clock.Update(At(0, 8, 15));
  clock.AddAlarm("now");
  clock.EditAlarmTime(0, "8", "15");
  clock.EditAlarmEnabled(0, true);
  clock.Update(At(30, 8, 15));
  EXPECT_TRUE(rings.empty());
}
