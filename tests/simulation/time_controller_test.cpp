// The game clock: day numbers and date texts, the speed and the pause
// counter, and the order of a day's steps (checked with recorders in every
// hook), including the month and year ends, the rivals' wait and failures.
#include "simulation/time_controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "management/employee_lists.h"
#include "platform/key_value_store.h"
#include "platform/routine.h"
#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

// A part of a date reads only when it is one whole number with at most one sign.
TEST(TimeControllerCalendar, DatePartNumbers) {
  struct Case {
    const char* text;
    bool reads;
    int value;
  };
  // Blanks around the number are accepted, blanks inside it are not. The two long numbers mark the
  // ends of the 32-bit range: the smallest int still reads, while 2147483648 is one past the
  // largest and is refused instead of wrapping.
  for (const Case& c : std::vector<Case>{{" 14 ", true, 14},
                                         {"+7", true, 7},
                                         {"-2147483648", true, INT32_MIN},
                                         {"2147483648", false, 0},
                                         {"+-5", false, 0},
                                         {"-+5", false, 0},
                                         {"++5", false, 0},
                                         {"+", false, 0},
                                         {"1 2", false, 0},
                                         {"12a", false, 0}}) {
    int value = 0;
    // The out value is compared only after a successful read, so what it holds after a refusal is
    // left open here.
    EXPECT_EQ(ClockText::ReadWholeNumber(c.text, value), c.reads) << c.text;
    if (c.reads) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(TimeControllerCalendar, DayNumbersAndDateText) {
  struct Case {
    int day, month, year, expected;
  };
  // A year has 365 days, 2012 included: 28.02.2012 is day 59 and 01.03.2012 is day 60, with no
  // 29th between them. For 01.03.2013 that gives 365 for the first year, 59 for January and
  // February, and 1, which is 425.
  for (const Case& c : std::vector<Case>{{1, 1, 2012, 1},
                                         {31, 12, 2012, 365},
                                         {1, 1, 2013, 366},
                                         {1, 3, 2013, 425},
                                         {28, 2, 2012, 59},
                                         {1, 3, 2012, 60}}) {
    EXPECT_EQ(TimeController::GetTotalDays(c.day, c.month, c.year), c.expected) << c.day << "." << c.month;
  }
  // The text form must agree with the three-number form, with or without leading zeros.
  EXPECT_EQ(TimeController::GetTotalDays("01.01.2012"), 1);
  EXPECT_EQ(TimeController::GetTotalDays("1.3.2013"), 425);
  // Texts that are not dates do not throw; they answer a day before the game.
  for (const char* bad : {"", "01.01", "aa.bb.cccc", "1.2.3.4", "01..2012", "+-5.3.2013"}) {
    // Day 1 is 01.01.2012, so 0 cannot be mistaken for a day of the game.
    EXPECT_EQ(TimeController::GetTotalDays(bad), 0) << bad;
  }

  // The clock's date is static and can be set without a controller. The text pads day and month to
  // two digits.
  TimeController::Day = 5;
  TimeController::Month = 3;
  TimeController::Year = 2014;
  EXPECT_EQ(TimeController::GetDateString(), "05.03.2014");
}

class TimeControllerTest : public ::testing::Test {
 protected:
  GameFixture game;
  void SetUp() override { game.StartNewGame(); }
};

TEST_F(TimeControllerTest, StartsPausedAtTheSavedDate) {
  Data::SetInt("day", 14);
  Data::SetInt("month", 2);
  Data::SetInt("year", 2013);
  Data::SetInt("TotalDays", 410);
  // The speed is raised before Start, so the zero checked below shows that Start itself pauses the
  // clock, besides reading the saved date.
  game.clock->TimeScaleButton(2);
  game.clock->Start();
  EXPECT_EQ(TimeController::TactSpeed, 0);
  EXPECT_EQ(TimeController::GetDateString(), "14.02.2013");
  EXPECT_EQ(TimeController::TotalDays, 410);
  // Paused, no day passes however long the player waits.
  for (int i = 0; i < 100; ++i) game.Frame(1.0f);
  EXPECT_EQ(TimeController::TotalDays, 410);
}

// Opening a panel stops the clock and adds to a counter; the close that brings the counter back to
// zero restores the speed remembered at the opening. A speed button clears the counter. The cases
// run on one clock, so each starts from the speed and count the previous one left.
TEST_F(TimeControllerTest, PauseCounter) {
  TimeController& clock = *game.clock;
  clock.TimeScaleButton(1);

  // Two dialogs: closing one keeps the pause, closing both restores normal speed.
  clock.Panel(true);
  clock.Panel(true);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  clock.Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  clock.Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 1);
  EXPECT_EQ(clock.PanelCount(), 0);

  // Play pressed while a dialog is open: its close restores the remembered speed.
  clock.Panel(true);
  // The button clears the counter while the dialog is still open. The late close then has nothing
  // to count down: the counter must stay at 0 rather than go to -1, and the remembered speed 1
  // replaces the 2 just chosen.
  clock.TimeScaleButton(2);
  EXPECT_EQ(clock.PanelCount(), 0);
  clock.Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 1);
  EXPECT_EQ(clock.PanelCount(), 0);

  // A dialog opened while paused leaves the game paused when it closes.
  clock.TimeScaleButton(0);
  // The remembered speed is now 0, so the close restores a pause and not the last running speed.
  clock.Panel(true);
  clock.Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 0);

  // With "AutoResuming" off closes never resume; play does.
  Data::SetBoolSetting("AutoResuming", false);
  clock.TimeScaleButton(2);
  clock.Panel(true);
  clock.Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  // With the setting off the close leaves the counter at 1 as well as the speed at 0. Only the
  // speed button below clears it.
  EXPECT_EQ(clock.PanelCount(), 1);
  clock.TimeScaleButton(2);
  EXPECT_EQ(clock.PanelCount(), 0);
}

TEST(TimeControllerFreshScreen, CloseWithoutOpenRestoresPause) {
  GameFixture game;
  game.StartNewGame({.speed = 0});
  // Pressing a speed does not change the remembered one. No panel has been opened since the start
  // at speed 0, so an unmatched close goes back to 0.
  game.clock->TimeScaleButton(1);
  game.clock->Panel(false);
  EXPECT_EQ(TimeController::TactSpeed, 0);
}

// A day lasts 2 seconds at speed 1 and 1 second at speed 2. A change of speed begins a whole new
// countdown: with 0.5 s left at speed 1, switching to speed 2 gives 1.0 s, not a scaled remainder.
TEST_F(TimeControllerTest, SpeedChangeRestartsTheCountdown) {
  game.clock->TimeScaleButton(1);
  EXPECT_FLOAT_EQ(game.clock->NextDay(), 2.0f);
  game.Frame(1.5f);
  EXPECT_FLOAT_EQ(game.clock->NextDay(), 0.5f);
  game.clock->TimeScaleButton(2);
  EXPECT_FLOAT_EQ(game.clock->NextDay(), 1.0f);
  game.clock->TimeScaleButton(0);
  EXPECT_FLOAT_EQ(game.clock->NextDay(), 0.0f);
}

// Frames of `seconds` until the first day has passed.
int FramesForOneDay(GameFixture& game, float seconds) {
  int start = TimeController::TotalDays;
  int frames = 0;
  // The limit ends the loop when the clock is paused or stuck; the caller then gets 1000, which
  // matches none of the expected counts.
  while (TimeController::TotalDays == start && frames < 1000) {
    game.Frame(seconds);
    ++frames;
  }
  return frames;
}

TEST_F(TimeControllerTest, DayLengthBySpeedAndTutorial) {
  game.clock->TimeScaleButton(1);
  EXPECT_EQ(FramesForOneDay(game, 0.25f), 9);  // 2 s of countdown, then the tick's frame
  game.clock->TimeScaleButton(2);
  // 1 s of countdown is four frames of 0.25 s, and the tick takes a fifth.
  EXPECT_EQ(FramesForOneDay(game, 0.25f), 5);
  game.clock->steps.isTraining = [] { return true; };
  // Pressing the speed again starts a full countdown under the tutorial's pace. Three frames count
  // 1.125 s, which passes the 1 s, and the tick's frame makes four.
  game.clock->TimeScaleButton(2);
  EXPECT_EQ(FramesForOneDay(game, 0.25f), 4);  // 1 s at 1.5 times the pace: 0.375 s a frame
}

// Puts a recorder in every hook; the finance steps still run after recording.
class TickRecorder {
 public:
  std::vector<std::string> calls;
  Subscription onSave;

  // The hooks keep a pointer to this recorder, so it must stay in place and no day may pass after
  // it is gone. Hooks that are assigned directly lose their real step; the wrapped ones record
  // first and then run it.
  explicit TickRecorder(DayTickSteps& s) {
    s.addXp = [this](int amount) { Add("AddXp" + std::to_string(amount)); };
    s.progressDailyQuest = [this](int q, int64_t a, int o) {
      Add("Quest" + std::to_string(q) + "," + std::to_string(a) + "," + std::to_string(o));
    };
    // The real monthly step has to go on running, since the month backup depends on what it
    // decides. A test that replaces it must set the clock's MonthBackUp or Save flag itself.
    Wrap(s.monthlyFinances, "MonthlyFinances");
    s.companiesRatingMonthly = [this] { Add("CompaniesRating"); };
    s.statisticMonthly = [this] { Add("StatisticMonthly"); };
    s.testingToolsEndYear = [this](int year) { Add("TestingTools" + std::to_string(year)); };
    s.statisticYear = [this] { Add("StatisticYear"); };
    s.resetReleaseCalendar = [this] { Add("ReleaseCalendar"); };
    s.employeesDaily = [this] { Add("EmployeesDaily"); };
    Wrap(s.dailySales, "Sales");
    // The co_return makes this lambda a coroutine. It finishes without suspending, so the tick
    // goes on past the rivals' step.
    s.newsDaily = [this](int month, int day) -> Task<void> {
      Add("News" + std::to_string(day) + "." + std::to_string(month));
      co_return;
    };
    s.dealReports = [this] { Add("Deals"); };
    s.randomEventsDaily = [this] { Add("RandomEvents"); };
    s.uiDaily = [this] { Add("UI"); };
    s.factoryDaily = [this] { Add("Factory"); };
    s.tutorialDaily = [this] { Add("Tutorial"); };
    s.marketingWeekly = [this] { Add("MarketingWeekly"); };
    Wrap(s.weeklyFinances, "FinanceWeekly");
    s.employeesWeekly = [this] { Add("EmployeesWeekly"); };
    s.statisticWeekly = [this] { Add("StatisticWeekly"); };
    // Saves go into the same list as the steps, so a test can check where in the day a save falls.
    onSave = Data::ON_SAVE_ACTION.Subscribe([this] { Add("Save"); });
  }

 private:
  // Records the step with the date it sees.
  void Add(const std::string& name) { calls.push_back(name + "@" + TimeController::GetDateString()); }
  // The old step is copied into the wrapper before the hook is overwritten; holding it by
  // reference would make the wrapper call itself forever. An empty hook is only recorded, because
  // calling an empty std::function throws.
  void Wrap(std::function<void()>& step, std::string name) {
    step = [this, name, inner = step] {
      Add(name);
      if (inner) inner();
    };
  }
};

// The recorder's names without the dates they saw.
std::vector<std::string> Names(const std::vector<std::string>& calls) {
  std::vector<std::string> names;
  // No recorded name contains '@', so the first one found is the separator before the date.
  for (const std::string& c : calls) names.push_back(c.substr(0, c.find('@')));
  return names;
}

TEST_F(TimeControllerTest, PlainDayRunsItsStepsInOrder) {
  TickRecorder rec(game.clock->steps);
  ASSERT_TRUE(game.AdvanceDays(1));
  // The whole list is compared, so an extra step, such as a weekly one or a save, fails the test
  // just as a missing one does.
  EXPECT_EQ(Names(rec.calls), (std::vector<std::string>{"AddXp1", "Quest2,1,-1", "EmployeesDaily", "Sales", "News2.1",
                                                        "Deals", "RandomEvents", "UI", "Factory", "Tutorial"}));
  EXPECT_EQ(TimeController::TotalDays, 2);
  EXPECT_EQ(Data::GetInt("TotalDays"), 2);
  EXPECT_EQ(Data::GetInt("day"), 2);
  // GameDays counts days played and starts at 0, while TotalDays starts at 1. The count is kept
  // both in the save and in the settings.
  EXPECT_EQ(Data::GetInt("GameDays"), 1);
  EXPECT_EQ(Data::GetIntSetting("GameDays"), 1);
  EXPECT_EQ(Data::GetInt("MaxRamTypeUpgradeDays"), 1);
  EXPECT_FALSE(Data::LockSave);
}

TEST_F(TimeControllerTest, WeeklyStepsRunOnDaySixThenEveryWeek) {
  TickRecorder rec(game.clock->steps);
  std::vector<int> weeklyDays;
  // This replaces the recorder's own hook, which is why StatisticWeekly is absent from the names
  // expected below.
  game.clock->steps.statisticWeekly = [&] { weeklyDays.push_back(TimeController::TotalDays); };
  ASSERT_TRUE(game.AdvanceDays(4));
  rec.calls.clear();
  ASSERT_TRUE(game.AdvanceDays(1));  // the tick that makes TotalDays 6
  EXPECT_EQ(Names(rec.calls), (std::vector<std::string>{"AddXp1", "Quest2,1,-1", "EmployeesDaily", "Sales", "News6.1",
                                                        "Deals", "RandomEvents", "UI", "Factory", "Tutorial",
                                                        "MarketingWeekly", "FinanceWeekly", "EmployeesWeekly"}));
  // This goes from day 6 to day 26, so weeks end on days 13 and 20; the next would be day 27.
  ASSERT_TRUE(game.AdvanceDays(20));
  EXPECT_EQ(weeklyDays, (std::vector<int>{6, 13, 20}));
}

TEST_F(TimeControllerTest, MonthEndRunsWithTheOldDate) {
  ASSERT_TRUE(game.AdvanceDays(30));  // 31.01.2012
  TickRecorder rec(game.clock->steps);
  int totalDaysSeenByFinances = 0;
  // The copy is the recorder's wrapper around the real step, so calling it both records the step
  // and runs the finances.
  auto inner = game.clock->steps.monthlyFinances;
  game.clock->steps.monthlyFinances = [&, inner] {
    totalDaysSeenByFinances = TimeController::TotalDays;
    inner();
  };
  ASSERT_TRUE(game.AdvanceDays(1));
  // The day number moves on before the month's steps and the date after them: the finances see day
  // 32 together with 31.01.2012.
  EXPECT_EQ(totalDaysSeenByFinances, 32);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{
                           "AddXp1@31.01.2012", "Quest2,1,-1@31.01.2012", "MonthlyFinances@31.01.2012",
                           "CompaniesRating@31.01.2012", "StatisticMonthly@31.01.2012", "EmployeesDaily@01.02.2012",
                           "Sales@01.02.2012", "News1.2@01.02.2012", "Deals@01.02.2012", "RandomEvents@01.02.2012",
                           "UI@01.02.2012", "Factory@01.02.2012", "Tutorial@01.02.2012", "Save@01.02.2012"}));
  // That save was the month backup.
  EXPECT_TRUE(Data::LastMonthBackupAvailable());
  EXPECT_EQ(Data::GetInt("month"), 2);
  EXPECT_EQ(Data::GetInt("day"), 1);
  // February has 28 days: the next month step is on its 28th.
  ASSERT_TRUE(game.AdvanceDays(27));
  EXPECT_EQ(TimeController::GetDateString(), "28.02.2012");
  // The day after 28.02.2012 is 01.03.2012, in line with the 365-day year.
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_EQ(TimeController::GetDateString(), "01.03.2012");
}

TEST_F(TimeControllerTest, YearEndRunsWithTheNewYearOnTheLastDay) {
  Data::SetInt("day", 31);
  Data::SetInt("month", 12);
  Data::SetInt("TotalDays", 365);
  Data::SetInt("ReleaseId", 17);
  Data::SetLong("YearRevenue", 5000);
  Data::SetLong("YearSpent", 4000);
  Data::SetLong("YearCopiesSold", 300);
  // Single values and arrays are stored apart even under one key, so resetting the year's figure
  // must not touch this history.
  Data::SetLongArray("YearRevenue", {1, 2});  // the yearly history of the same name stays
  Employee worker;
  worker.age = 30;
  EmployeeLists::MyEmployees.push_back(worker);
  // Start reads the date stored above and pauses the clock, so a speed has to be chosen
  // afterwards.
  game.clock->Start();
  game.clock->TimeScaleButton(2);
  TickRecorder rec(game.clock->steps);
  ASSERT_TRUE(game.AdvanceDays(1));
  // The month's steps still see 2012. Then the year alone moves on, so the yearly steps see
  // 31.12.2013, and only after them does the date become 01.01.2013.
  std::vector<std::string> expectedStart = {
      "AddXp1@31.12.2012",          "Quest2,1,-1@31.12.2012",      "MonthlyFinances@31.12.2012",
      "CompaniesRating@31.12.2012", "StatisticMonthly@31.12.2012", "TestingTools2013@31.12.2013",
      "StatisticYear@31.12.2013",   "ReleaseCalendar@31.12.2013",  "EmployeesDaily@01.01.2013"};
  // A shorter list must stop the test here, because the next line takes nine entries from it.
  ASSERT_GE(rec.calls.size(), expectedStart.size());
  EXPECT_EQ(std::vector<std::string>(rec.calls.begin(), rec.calls.begin() + 9), expectedStart);
  EXPECT_EQ(Data::GetInt("year"), 2013);
  EXPECT_EQ(Data::GetInt("month"), 1);
  EXPECT_EQ(Data::GetInt("day"), 1);
  // The default of -1 tells a stored 0 from a missing key. ReleaseId and YearRevenue are present
  // and 0, while the other two yearly values are gone.
  EXPECT_EQ(Data::GetInt("ReleaseId", -1), 0);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].age, 31);
  EXPECT_EQ(Data::GetLong("YearRevenue", -1), 0);
  EXPECT_EQ(Data::GetLong("YearSpent", -1), -1);  // deleted
  EXPECT_EQ(Data::GetLong("YearCopiesSold", -1), -1);
  EXPECT_EQ(Data::GetLongArray("YearRevenue"), (std::vector<int64_t>{1, 2}));
}

TEST_F(TimeControllerTest, EmployeesRestWhileADowntimeTimerRuns) {
  int worked = 0;
  game.clock->steps.employeesDaily = [&] { ++worked; };
  for (const char* timer : {"DowntimeTimer", "EmployeesStrikeTimer", "TeambuildingTimer"}) {
    Data::SetInt(timer, 3);
    ASSERT_TRUE(game.AdvanceDays(1));
    // Each timer goes back to 0, so the next one is tested alone and the last day has none
    // running.
    Data::SetInt(timer, 0);
  }
  EXPECT_EQ(worked, 0);
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_EQ(worked, 1);
}

TEST_F(TimeControllerTest, RamCooldownCountsDownToZero) {
  // Over three days the value goes 2, 1, 0 and then stays at 0 instead of turning negative.
  Data::SetInt("RamUpdateCooldown", 2);
  ASSERT_TRUE(game.AdvanceDays(3));
  EXPECT_EQ(Data::GetInt("RamUpdateCooldown", -1), 0);
}

// The rivals' step waits for the player's answer to a purchase request.
TEST_F(TimeControllerTest, AQuitWhileTheRivalsWaitKeepsTheDayBefore) {
  // The tick stays suspended in the rivals' step until this is set, which stands for the time a
  // player takes to answer.
  Completion<bool> answer;
  int rivalSteps = 0;
  game.clock->steps.newsDaily = [&](int, int) -> Task<void> {
    ++rivalSteps;
    co_await answer;
  };
  std::vector<std::pair<int, int>> asked;
  // Answering true makes the clock save before the day begins, as the rivals' step may then stop
  // it halfway.
  game.clock->steps.newsMayWait = [&](int month, int day) {
    asked.emplace_back(month, day);
    return true;
  };
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  int randomEvents = 0;
  game.clock->steps.randomEventsDaily = [&] { ++randomEvents; };

  EXPECT_FALSE(game.AdvanceDays(1));  // the day does not finish
  EXPECT_TRUE(game.clock->InTick());
  EXPECT_EQ(rivalSteps, 1);  // no second tick started meanwhile
  // The day number has already moved on although later steps have not run. A save made now would
  // hold half a day, so saving stays locked.
  EXPECT_EQ(TimeController::TotalDays, 2);
  EXPECT_EQ(randomEvents, 0);
  // The day was asked about with its own date, and began with a save of the day before.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(saves, 1);
  const std::string key = Data::SaveKey(Data::SaveId());
  const std::optional<std::string> before = KeyValueStore::Instance().GetString(key);
  ASSERT_TRUE(before.has_value());
  // A quit or focus loss now writes nothing of the half-passed day.
  EXPECT_TRUE(Data::LockSave);
  // While the lock is held, Save reports false and leaves the stored text as it was.
  EXPECT_FALSE(Data::Save());
  EXPECT_EQ(KeyValueStore::Instance().GetString(key), before);
  // Changing the speed only restarts the countdown.
  game.clock->TimeScaleButton(1);
  for (int i = 0; i < 40; ++i) game.Frame();
  // The running tick blocks a new one, so the frames above add no day.
  EXPECT_EQ(TimeController::TotalDays, 2);

  answer.Set(true);
  // One frame is enough to resume the waiting tick and run the rest of the day, which also
  // releases the lock.
  game.Frame();
  EXPECT_FALSE(game.clock->InTick());
  EXPECT_EQ(randomEvents, 1);
  EXPECT_FALSE(Data::LockSave);
  // Now the whole day is saved.
  EXPECT_TRUE(Data::Save());
  // The answer is already set, so the second day's wait ends at once and the day completes.
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_EQ(rivalSteps, 2);
}

TEST_F(TimeControllerTest, NoSaveStartsADayOnWhichTheRivalsCannotWait) {
  game.clock->steps.newsDaily = [](int, int) -> Task<void> { co_return; };
  std::vector<std::pair<int, int>> asked;
  game.clock->steps.newsMayWait = [&](int month, int day) {
    asked.emplace_back(month, day);
    return false;
  };
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  ASSERT_TRUE(game.AdvanceDays(30));  // through 31.01 into 01.02
  // Thirty days from 01.01 end on 31.01, one short of the month's end, which makes a save of its
  // own.
  EXPECT_EQ(saves, 0);
  ASSERT_EQ(asked.size(), 30u);
  EXPECT_EQ(asked.back(), std::make_pair(1, 31));
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_EQ(asked.back(), std::make_pair(2, 1));
}

TEST_F(TimeControllerTest, AFailingStepNeitherStopsTheDayNorLocksSaving) {
  int sales = 0, events = 0;
  game.clock->steps.employeesDaily = [] { throw std::runtime_error("employees broke"); };
  game.clock->steps.dailySales = [&] { ++sales; };
  game.clock->steps.newsDaily = [](int, int) -> Task<void> {
    // Waiting a frame first makes the exception come from a resumed coroutine and not from the
    // call that started it.
    co_await NextFrame();
    throw std::runtime_error("rivals broke");
  };
  game.clock->steps.randomEventsDaily = [&] {
    ++events;
    throw std::logic_error("events broke");
  };
  ASSERT_TRUE(game.AdvanceDays(3));
  // Sales follow the failing employees' step and random events follow the failing rivals' step, so
  // three of each show that every day ran on past both failures.
  EXPECT_EQ(sales, 3);
  EXPECT_EQ(events, 3);
  EXPECT_FALSE(Data::LockSave);
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  Data::Save();
  EXPECT_EQ(saves, 1);
}

TEST(TimeControllerScreen, ClosingTheScreenDuringATickReleasesTheLock) {
  // Declared outside the block so that it outlives the game and the coroutine waiting on it.
  Completion<bool> never;
  {
    GameFixture game;
    game.StartNewGame();
    game.clock->steps.newsDaily = [&](int, int) -> Task<void> { co_await never; };
    game.clock->steps.uiDaily = [] { FAIL() << "the second part must not run"; };
    EXPECT_FALSE(game.AdvanceDays(1));
    Data::LockSave = true;  // say a release locked saving meanwhile
    // Destroying the clock must clear the lock even when something else set it, or no later game
    // could save. It must also take its suspended tick out of the scheduler, where it could
    // otherwise resume on a clock that no longer exists.
    game.clock.reset();
    EXPECT_FALSE(Data::LockSave);
    EXPECT_EQ(game.scheduler.Count(), 0u);
  }
}

TEST_F(TimeControllerTest, TheTickEndsWithTheMonthBackupOrASave) {
  int saves = 0;
  Subscription onSave = Data::ON_SAVE_ACTION.Subscribe([&] { ++saves; });
  KeyValueStore& store = KeyValueStore::Instance();
  const std::string slot = "save-" + std::to_string(Data::SaveId());
  const std::string backup = "month_backup-" + std::to_string(Data::SaveId());

  // A paid month: saved, and the same text kept as the month backup.
  game.clock->steps.monthlyFinances = [] { TimeController::MonthBackUp = true; };
  // The 31st tick crosses the month's end. The finances only raise a flag; the end of the tick
  // turns it into a save and a backup and lowers it again, so one month gives one save.
  ASSERT_TRUE(game.AdvanceDays(31));
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(TimeController::MonthBackUp);
  ASSERT_TRUE(store.GetString(backup).has_value());
  EXPECT_EQ(store.GetString(backup), store.GetString(slot));

  // A lost month: saved only; the backup stays that of the paid month.
  const std::optional<std::string> kept = store.GetString(backup);
  game.clock->steps.monthlyFinances = [] { TimeController::Save = true; };
  // From 01.02 this runs to 02.03 and crosses exactly one month's end.
  ASSERT_TRUE(game.AdvanceDays(29));
  EXPECT_EQ(saves, 2);
  EXPECT_FALSE(TimeController::Save);
  EXPECT_EQ(store.GetString(backup), kept);
  // The slot has moved on while the backup has not, so a player who lost the month can still
  // return to the paid one.
  EXPECT_NE(store.GetString(slot), kept);
}

}  // namespace
