// The staff's working day with the numbers of the game's rules: points of a
// lone employee, shares among jobs, tiredness, the order patch > order > jobs,
// special skills, holidays, studies, and the weekly candidates and paid search.
#include <cmath>

#include "management/employee_lists.h"
#include "platform/numbers.h"
#include "staff_fixture.h"

namespace {

// Runs the staff's day and week against fixed numbers. Each test puts employees into the static
// EmployeeLists::MyEmployees, adds jobs or settings through Data, calls DailyUpdate or
// WeeklyUpdate, then reads the results back from those same places and from the hooks. The list
// holds copies, so changing a local Employee after it was assigned has no effect, and results must
// be read from the list. The bubbles pile up over the days, so a test that checks a later stretch
// clears them first.
class DailyPointsTest : public StaffTest {
 protected:
  Employees staff;
  std::vector<std::array<int, 3>> bubbles;  // seat, dev, res
  std::vector<int> finished;
  void SetUp() override {
    StaffTest::SetUp();
    staff.hooks.generatePoints = [this](int seat, int dev, int res) { bubbles.push_back({seat, dev, res}); };
    staff.hooks.developmentFinished = [this](int d) { finished.push_back(d); };
  }
};

}  // namespace

TEST_F(DailyPointsTest, LoneEmployeeWithOneJob) {
  Employee e = Worker(60, 25, 60);
  e.research_cooldown = 1;  // research today
  EmployeeLists::MyEmployees = {e};
  const int job = AddJob(1000);
  staff.DailyUpdate();
  // p = 1.25 x 60^0.75 / 5.5 = 4.90: the bubble shows 5, the job gains 4.
  EXPECT_EQ(Generated(job), 4);
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0][1], 5);
  // r = 6^0.6 x U(1, 1.25), 2.93..3.66: 3 or 4 points.
  const int rp = Data::GetInt("ResearchPoints");
  // The factor is random, so both outcomes are accepted. Rounding turns 2.93 into 3 and anything
  // from 3.5 up into 4; cutting the fraction off would let 2 through.
  EXPECT_TRUE(rp == 3 || rp == 4) << rp;
  // One day's research must show the same amount in the total, the monthly count and the bubble.
  EXPECT_EQ(Data::GetInt("MonthlyRPEarned"), rp);
  EXPECT_EQ(bubbles[0][2], rp);
  // Then 4..6 days until the next research.
  EXPECT_GE(EmployeeLists::MyEmployees[0].research_cooldown, 4);
  EXPECT_LE(EmployeeLists::MyEmployees[0].research_cooldown, 6);
}

TEST_F(DailyPointsTest, NoResearchOnCooldownDaysAndNoDevelopmentWithoutWork) {
  EmployeeLists::MyEmployees = {Worker(60)};
  staff.DailyUpdate();
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 0);
  // A person at work who produces nothing still reports a bubble, with zeros in it.
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0][1], 0);
  EXPECT_EQ(bubbles[0][2], 0);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].research_cooldown, 99);
}

TEST_F(DailyPointsTest, JobsShareWholePoints) {
  // Development 100, three jobs: J = 1.2 + 0.25 for a lone employee,
  // p = 1.45 x 31.62 / 5.5 = 8.34; P = 8 and each job gets 2.
  EmployeeLists::MyEmployees = {Worker(100)};
  const int a = AddJob(1000), b = AddJob(1000), c = AddJob(1000);
  // A paused job must stay at 0 while the others are served. The 2 points left over from 8 - 3 x 2
  // go to no job.
  const int paused = AddJob(1000);
  Data::SetBool("DevelopmentPaused" + std::to_string(paused), true);
  staff.DailyUpdate();
  EXPECT_EQ(Generated(a), 2);
  EXPECT_EQ(Generated(b), 2);
  EXPECT_EQ(Generated(c), 2);
  EXPECT_EQ(Generated(paused), 0);
}

TEST_F(DailyPointsTest, TiredStaffProducesLess) {
  // Eight people with development 100 and one job: p = 31.62 / 5.5 / 8^0.15 each.
  const float each = Num::Pow(100.0f, 0.75f) / 5.5f / Num::Pow(8.0f, 0.15f);
  struct Case {
    float energy, divisor;
  };
  // The divisor falls in steps as energy rises, from 10 at exactly 0 to 1 at 30. An energy below
  // zero is divided by 5, not by 10.
  for (const Case c : {Case{0, 10}, Case{5, 5}, Case{15, 3}, Case{25, 2}, Case{30, 1}, Case{-4, 5}}) {
    // Every case starts from an empty save, so jobs and points of the case before cannot mix in.
    Data::StartFreshSave();
    Employee e = Worker(100);
    e.energy = c.energy;
    EmployeeLists::MyEmployees.assign(8, e);
    const int job = AddJob(100000);
    staff.DailyUpdate();
    // The fraction is cut once, on the team's total: at energy 30, 8 x 4.21 = 33.67 gives 33,
    // while cutting each person's 4.21 first would give 32.
    EXPECT_EQ(Generated(job), Num::FloatToInt(8.0f * (each / c.divisor))) << "energy " << c.energy;
    for (const auto& worker : EmployeeLists::MyEmployees) {
      // The case that starts at -4 must also be back within 0..100 after the day.
      EXPECT_GE(worker.energy, 0.0f);
      EXPECT_LE(worker.energy, 100.0f);
    }
  }
}

TEST_F(DailyPointsTest, PatchComesFirstThenTheGovernmentalOrder) {
  EmployeeLists::MyEmployees = {Worker(100)};
  const int job = AddJob(1000);
  // The day yields 7 points and the patch needs 3; the other 4 reach neither the order nor the
  // job.
  Data::SetInt("OSPatchNeeded", 3);
  Data::SetInt("GovernmentalOrderNeeded", 10);
  staff.DailyUpdate();
  // The patch takes the whole day even though it needed less; then it is done.
  EXPECT_EQ(Generated(job), 0);
  EXPECT_FALSE(Data::HasInt("OSPatchNeeded"));
  EXPECT_FALSE(Data::HasInt("OSPatchGenerated"));
  EXPECT_EQ(Data::GetInt("GovernmentalOrderGenerated"), 0);

  std::string title, text;
  staff.hooks.showNotification = [&](const std::string& t, const std::string& x) {
    title = t;
    text = x;
  };
  Data::SetLong("GovernmentalOrderReward", 2500000);
  staff.DailyUpdate();
  EXPECT_EQ(Data::GetInt("GovernmentalOrderGenerated"), 7);  // 1.25 x 100^0.75 / 5.5 = 7.19
  EXPECT_EQ(Generated(job), 0);
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  // 7 + 7 = 14 passes the 10 needed, so this day completes the order, pays the reward and removes
  // its key. Only the day after does the job get points again.
  staff.DailyUpdate();
  EXPECT_EQ(Data::GetLong("Balance"), 2500000);
  EXPECT_EQ(title, "governmental_order_completed");
  EXPECT_EQ(text, "+2,500,000$");
  EXPECT_FALSE(Data::HasInt("GovernmentalOrderNeeded"));
  staff.DailyUpdate();
  EXPECT_GT(Generated(job), 0);
}

TEST_F(DailyPointsTest, DevelopmentsAdvanceDayByDayToFinished) {
  EmployeeLists::MyEmployees = {Worker(60)};
  const int job = AddJob(30);
  int days = 0;
  // The limit of 20 days makes a job that never finishes fail the test instead of looping forever.
  while (!Data::GetBool("DevelopmentFinished" + std::to_string(job)) && days < 20) {
    staff.DailyUpdate();
    ++days;
  }
  EXPECT_EQ(days, 8);  // 4 points a day
  // Eight days of 4 would make 32, but the points stop at the 30 needed.
  EXPECT_EQ(Generated(job), 30);
  EXPECT_EQ(finished, std::vector<int>{job});
  staff.DailyUpdate();
  EXPECT_EQ(Generated(job), 30);  // a finished job gets nothing more
}

TEST_F(DailyPointsTest, DevelopmentBoostsRaiseTheWholeStaffsTotal) {
  Employee a = Worker(100), b = Worker(100);
  a.special_skill = 0;
  a.special_skill_value = 10;
  b.special_skill = 0;
  b.special_skill_value = 15;
  EmployeeLists::MyEmployees = {a, b};
  const int job = AddJob(100000);
  staff.DailyUpdate();
  const float each = Num::Pow(100.0f, 0.75f) / 5.5f / Num::Pow(2.0f, 0.15f);
  // The boosts add up to 10 + 15 = 25 percent: 1.25 x 10.36 = 12.95 gives 12. Multiplying them,
  // 1.10 x 1.15, would give 13.
  EXPECT_EQ(Generated(job), Num::FloatToInt(1.25f * (each + each)));
  // The bubbles show each person's own points, without the boost.
  EXPECT_EQ(bubbles[0][1], Num::RoundToInt(each));
}

TEST_F(DailyPointsTest, PowerBoostsLowerTomorrowsDrainToAFloor) {
  std::vector<Employee> team;
  for (int v : {19, 18}) {
    Employee e = Worker(50);
    e.special_skill = 2;
    e.special_skill_value = v;
    team.push_back(e);
  }
  EmployeeLists::MyEmployees = team;
  staff.DailyUpdate();
  // 19 + 18 = 37 percent less drain leaves 0.63.
  EXPECT_NEAR(staff.TeamEnergyMult(), 0.63f, 1e-5f);
  for (int v : {17, 16, 15}) {
    Employee e = Worker(50);
    e.special_skill = 2;
    e.special_skill_value = v;
    EmployeeLists::MyEmployees.push_back(e);
  }
  staff.DailyUpdate();
  // The five boosts now sum to 85, which would leave 0.15, so the floor of 0.2 applies.
  EXPECT_NEAR(staff.TeamEnergyMult(), 0.2f, 1e-5f);
  EmployeeLists::MyEmployees = {Worker(50)};
  staff.DailyUpdate();
  // The multiplier is worked out anew from the present staff each day, so it returns to 1 once
  // nobody has the skill.
  EXPECT_EQ(staff.TeamEnergyMult(), 1.0f);
}

TEST_F(DailyPointsTest, AutomaticHolidayAndHolidayDays) {
  Data::SetIntSetting("AutoVacation", 20);
  Employee e = Worker(60, 30);
  e.energy = 20.5f;  // falls to about 20 today
  EmployeeLists::MyEmployees = {e};
  staff.DailyUpdate();
  const Employee& rested = EmployeeLists::MyEmployees[0];
  // Energy is full as soon as the holiday starts, not when it ends.
  EXPECT_EQ(rested.energy, 100.0f);
  EXPECT_EQ(rested.holiday_total, 9);  // (100 - 20) x 40 / 350
  EXPECT_EQ(rested.holiday_spent, 0);
  bubbles.clear();
  for (int day = 1; day <= 9; ++day) {
    staff.DailyUpdate();
    // The count runs from 1 to 8; the ninth day ends the holiday and sets both spent and total
    // back to 0.
    EXPECT_EQ(EmployeeLists::MyEmployees[0].holiday_spent, day == 9 ? 0 : day);
  }
  EXPECT_TRUE(bubbles.empty());  // nobody works on holiday
  EXPECT_EQ(EmployeeLists::MyEmployees[0].holiday_total, 0);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].energy, 100.0f);
}

TEST_F(DailyPointsTest, StudyAddsItsValueAndTiresTwiceAsFast) {
  Employee e = Worker(50, 30);
  e.development_potential = 70;
  // 0 is a real study; -1 means none, as the check after the last day shows.
  e.study = 0;
  e.study_value = 5;
  e.study_needed = 7;
  e.study_cooldown = 14;
  EmployeeLists::MyEmployees = {e};
  for (int day = 0; day < 7; ++day) staff.DailyUpdate();
  const Employee& done = EmployeeLists::MyEmployees[0];
  // 50 + 5 = 55, which stays below the potential of 70.
  EXPECT_EQ(done.development, 55.0f);
  EXPECT_EQ(done.study, -1);
  EXPECT_EQ(done.study_needed, 0);
  // The cooldown runs down during the study too: 14 - 7 days = 7.
  EXPECT_EQ(done.study_cooldown, 7);
  // 7 days x 0.02..0.04 x 40
  EXPECT_LE(done.energy, 100.0f - 7 * 0.8f + 1e-3f);
  EXPECT_GE(done.energy, 100.0f - 7 * 1.6f - 1e-3f);
  // Someone who studies does no work, so no bubble is reported on these days.
  EXPECT_TRUE(bubbles.empty());
}

TEST_F(DailyPointsTest, WeeklyCandidatesAndPaidSearch) {
  std::vector<std::string> notices;
  staff.hooks.showAppNotification = [&](const std::string& key) { notices.push_back(key); };
  Data::SetInt("OfficeCapacity", 4);
  EmployeeLists::MyEmployees = {Worker(50)};
  Data::SetInt("PayedSearchEffectivity", 57);
  Data::SetLong("PayedSearchExpenses", 2000000);
  Data::SetLong("Balance", 3000000);
  staff.WeeklyUpdate();
  EXPECT_EQ(notices, std::vector<std::string>{"hire_employee_notification"});
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::PayedSearchEmployees.size(), 3u);  // ceil(57 / 20)
  // The search is paid for on the weekly update: 3,000,000 - 2,000,000. The 1,000,000 left cannot
  // cover a second week.
  EXPECT_EQ(Data::GetLong("Balance"), 1000000);
  // Next week the money is short: the search stops and finds nobody.
  staff.WeeklyUpdate();
  // The three people found last week stay on the list when the search stops.
  EXPECT_EQ(EmployeeLists::PayedSearchEmployees.size(), 3u);
  EXPECT_EQ(Data::GetInt("PayedSearchEffectivity"), 0);
  EXPECT_EQ(Data::GetLong("PayedSearchExpenses"), 0);
  EXPECT_EQ(notices.back(), "search_stopped");
  // A search that stops for lack of money takes nothing from the balance.
  EXPECT_EQ(Data::GetLong("Balance"), 1000000);
}
