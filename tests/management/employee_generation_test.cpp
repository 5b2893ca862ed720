// New people: salary bounds and the hard-mode factor, special skills only for
// strong people, potentials from the age, the first employee of a game, the
// capped candidate lists and the clamping of records read from a save.
#include <cmath>
#include <set>

#include "management/employee_lists.h"
#include "staff_fixture.h"

using EmployeeGenerationTest = StaffTest;

// A special skill of -1 with value 0 stands for a person without one. GetSalary draws a random
// spread, so each case is repeated 200 times to hold the bounds for many draws and not just one.
TEST_F(EmployeeGenerationTest, SalariesAreWholeThousandsWithinTheBounds) {
  struct Case {
    int dev, res, age;
    bool skill;
    int special, value;
    float multiplier;
  };
  const Case cases[] = {{10, 10, 59, false, -1, 0, 1.0f},
                        {60, 60, 25, false, -1, 0, 1.0f},
                        {100, 100, 20, true, 0, 19, 1.0f},
                        {100, 100, 20, true, 0, 19, 1000.0f},
                        {35, 80, 40, true, 3, 5, 0.5f}};
  for (const Case& c : cases) {
    Data::SetFloat("SalaryMultiplier", c.multiplier);
    for (int i = 0; i < 200; ++i) {
      const int s = Employees::GetSalary(c.dev, c.res, c.age, c.skill, 1.5f, c.special, c.value);
      EXPECT_EQ(s % 1000, 0);
      EXPECT_GE(s, 10000);
      EXPECT_LE(s, 15000000);
    }
  }
  // The weakest people earn the floor; the strongest with a huge multiplier the ceiling.
  Data::SetFloat("SalaryMultiplier", 1.0f);
  // Exact equality is possible despite the random spread because the result is clamped: here at
  // the floor of 10,000, and below, with a multiplier of 1000, at the ceiling of 15,000,000.
  EXPECT_EQ(Employees::GetSalary(10, 10, 59, false, 1.0f, -1, 0), 10000);
  Data::SetFloat("SalaryMultiplier", 1000.0f);
  EXPECT_EQ(Employees::GetSalary(100, 100, 20, true, 1.6f, 0, 19), 15000000);
}

TEST_F(EmployeeGenerationTest, SalaryWithoutSkillsFollowsTheFormulaAndHardModePaysHalfMore) {
  // a = 60^1.5 x 150 = 69,713; s = 69713 x 60 / 25 + 5000 = 172,311.
  for (int i = 0; i < 100; ++i) {
    // Each call scales the formula's result by a random factor between 0.75 and 1.25 and then
    // rounds down to thousands. That is why the lower bound below is 129,000 and not 129,233.
    const int s = Employees::GetSalary(60, 60, 25, false, 1.0f, -1, 0);
    EXPECT_GE(s, 129000);  // 0.75 x 172,311 = 129,233
    EXPECT_LE(s, 215000);  // 1.25 x 172,311 = 215,388
  }
  for (int i = 0; i < 50; ++i) {
    // The same seed is set before both calls, so both draw the same random factor and the
    // difficulty is the only difference between them. Without the second seeding the two salaries
    // could not be compared.
    Random::Seed(100 + i);
    FinanceController::Difficulty = 0;
    const int normal = Employees::GetSalary(60, 60, 25, false, 1.0f, -1, 0);
    Random::Seed(100 + i);
    FinanceController::Difficulty = 2;
    const int hard = Employees::GetSalary(60, 60, 25, false, 1.0f, -1, 0);
    // v -> v*3/2 before rounding down to thousands.
    EXPECT_GE(hard, normal * 3 / 2 - 1000);
    // A rounded normal salary hides up to 999 dollars. If normal is 172,000, the unrounded value
    // lies in 172,000..172,999, so hard may reach 172,999 x 3 / 2 = 259,498 before its own
    // rounding.
    EXPECT_LE(hard, (normal + 999) * 3 / 2);
  }
}

TEST_F(EmployeeGenerationTest, OnlyStrongPeopleGetASpecialSkill) {
  int withSkill = 0;
  for (int i = 0; i < 500; ++i) {
    // A sum of 150 is the edge: (150 - 150) / 200 / 3 = 0, so not one of the 500 tries may give a
    // skill.
    EXPECT_EQ(Employees::CreateEmployee("A B", 75, 75, 30, 0, -1, 1.2f).special_skill, -1);
    const Employee strong = Employees::CreateEmployee("A B", 100, 100, 30, 0, -1, 1.2f);
    if (strong.special_skill >= 0) {
      ++withSkill;
      EXPECT_LT(strong.special_skill, 4);
      EXPECT_GE(strong.special_skill_value, 5);
      EXPECT_LT(strong.special_skill_value, 20);
    }
  }
  // Sum 200: chance (200 - 150) / 200 / 3 = 1 in 12, about 42 of 500.
  EXPECT_GT(withSkill, 15);
  // With 500 tries at 1 in 12 the standard deviation is about 6, so the limits of 15 and 80 lie
  // more than four deviations from the mean of 42 and chance alone hardly ever breaks them.
  EXPECT_LT(withSkill, 80);
}

TEST_F(EmployeeGenerationTest, NewRecordHasItsStartValues) {
  for (int i = 0; i < 100; ++i) {
    const Employee old = Employees::CreateEmployee("A B", 64, 10, 59, 1, 4, 1.2f);
    // 64 - 9 x R with R in 0.5..1.5 would sit below the skill (a candidate
    // read "64 % / 55 %"): past 50 the potential is the skill, no room to grow.
    EXPECT_EQ(old.development_potential, 64.0f);
    EXPECT_EQ(old.researching_potential, 10.0f);
    EXPECT_EQ(old.energy, 100.0f);
    // A study value of -1 means that no course is running; 0 already counts as a started course.
    EXPECT_EQ(old.study, -1);
    EXPECT_EQ(old.portrait, 1);
    EXPECT_EQ(old.skill, 4);
    EXPECT_FALSE(old.hired);
    // Research 10: first output after 1..4 days; research 80: 1..2 days.
    EXPECT_GE(old.research_cooldown, 1);
    EXPECT_LE(old.research_cooldown, 4);
    const Employee good = Employees::CreateEmployee("A B", 20, 80, 25, 0, -1, 1.2f);
    EXPECT_LE(good.research_cooldown, 2);
    // Below 50 the age leaves room to grow: 20 + (50 - 25) x R with R in 0.5..1.5 gives 32.5 to
    // 57.5. The small tolerance absorbs float rounding at both ends.
    EXPECT_LE(good.development_potential, 57.5f + 1e-4f);
    EXPECT_GE(good.development_potential, 32.5f - 1e-4f);
  }
}

TEST_F(EmployeeGenerationTest, FirstEmployeeIsAProcessorSpecialistAndJoinsOnlyAnEmptyStaff) {
  Employees::StartEmployeesGeneration();
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  const Employee& first = EmployeeLists::MyEmployees[0];
  EXPECT_EQ(first.skill, 0);
  EXPECT_FALSE(first.hired);
  EXPECT_GE(first.development, 60.0f);
  EXPECT_LT(first.development, 80.0f);
  EXPECT_GE(first.skill_power, 1.3f);
  EXPECT_LE(first.skill_power, 1.6f);
  EXPECT_TRUE(first.portrait == 0 || first.portrait == 1);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), 5u);
  EXPECT_NE(first.name.find(' '), std::string::npos);

  // A second call still adds five free candidates, 5 + 5 = 10, but the staff is no longer empty,
  // so no second starter joins.
  Employees::StartEmployeesGeneration();
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), 10u);
}

TEST_F(EmployeeGenerationTest, AppStartGeneratesOnceAndNamesComeFromBothTables) {
  Employees staff;
  staff.Start();
  EXPECT_TRUE(Data::GetBool("EmployeesGenerated"));
  // Start checks the EmployeesGenerated flag. A repeated start must leave 1 employee and 5
  // candidates, where a direct call of StartEmployeesGeneration would bring the candidates to 10.
  staff.Start();
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), 5u);

  std::set<std::string> firstNames;
  for (int i = 0; i < 200; ++i) {
    // The argument picks the table: 0 takes a first name from menNames, 1 from womenNames. The
    // part before the first space is the first name looked up below.
    const std::string man = Employees::GetRandomName(0);
    const std::string woman = Employees::GetRandomName(1);
    const std::string first = man.substr(0, man.find(' '));
    EXPECT_NE(std::find(Employees::menNames.begin(), Employees::menNames.end(), first), Employees::menNames.end());
    const std::string firstWoman = woman.substr(0, woman.find(' '));
    EXPECT_NE(std::find(Employees::womenNames.begin(), Employees::womenNames.end(), firstWoman),
              Employees::womenNames.end());
    firstNames.insert(first);
  }
  // More than 20 different names in 200 draws shows that the choice spreads over the table and
  // does not stick to a few entries.
  EXPECT_GT(firstNames.size(), 20u);
}

TEST_F(EmployeeGenerationTest, CandidateListsKeepTheTwentyNewest) {
  for (int i = 0; i < 30; ++i) {
    Employees::AddFreeSearchEmployee();
    Employees::AddPayedSearchEmployee(50);
  }
  // Thirty were added to each list, so the cap had to drop the ten oldest from the back, as new
  // ones enter at the front.
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), 20u);
  EXPECT_EQ(EmployeeLists::PayedSearchEmployees.size(), 20u);
  // The newest is at the front.
  Employees::AddFreeSearchEmployee();
  // This must be a copy. A reference to the front would not follow the person to index 1 when the
  // next candidate is inserted.
  const Employee newest = EmployeeLists::FreeSearchEmployees.front();
  Employees::AddFreeSearchEmployee();
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees[1], newest);
}

TEST_F(EmployeeGenerationTest, PaidSearchRangesGrowWithEffectiveness) {
  for (int i = 0; i < 200; ++i) {
    Employees::AddPayedSearchEmployee(100);
    const Employee& e = EmployeeLists::PayedSearchEmployees.front();
    EXPECT_GE(e.development, 41.6f);
    EXPECT_LE(e.development, 100.0f);
    EXPECT_GE(e.age, 20);
    EXPECT_LT(e.age, 35);  // 60 - trunc(100^0.7) = 35, excluded
    EXPECT_GE(e.skill_power, 1.1f);
    EXPECT_LE(e.skill_power, 2.35f + 1e-4f);
    Employees::AddPayedSearchEmployee(1);
    // From here on e must not be read: the insertion above changed the list it refers to.
    const Employee& weak = EmployeeLists::PayedSearchEmployees.front();
    EXPECT_GE(weak.development, 11.0f - 1e-4f);
    EXPECT_LE(weak.development, 81.0f + 1e-4f);
    EXPECT_LE(weak.skill_power, 1.36f + 1e-4f);
  }
}

TEST_F(EmployeeGenerationTest, RecordsFromASaveAreClampedBeforeUse) {
  Employee bad = Worker(50);
  bad.portrait = 7;
  bad.skill = 42;
  bad.special_skill = 9;
  bad.special_skill_value = 12;
  // NaN fails every ordered comparison, so a check that only looks for values below or above the
  // range would let it through. It has to come back as full energy, 100.
  bad.energy = NAN;
  Employee noValue = Worker(50);
  noValue.special_skill = 0;
  // The skill index 0 is valid here, but a value of 0 is not, so the whole special skill is
  // dropped and becomes -1.
  noValue.special_skill_value = 0;
  Employee negative = Worker(50);
  negative.portrait = -3;
  negative.skill = -5;
  negative.age = 2147483647;
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  negative.research_cooldown = -2147483647 - 1;
  negative.holiday_total = 5;
  negative.holiday_spent = 2147483647;
  EmployeeLists::MyEmployees = {bad, noValue, negative};
  Employee hiredCopy = Worker(40);
  hiredCopy.hired = true;
  EmployeeLists::FreeSearchEmployees = {hiredCopy, Worker(30)};

  Employees::NormaliseLists();
  EXPECT_EQ(EmployeeLists::MyEmployees[0].portrait, 1);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].skill, -1);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].special_skill, -1);
  EXPECT_EQ(EmployeeLists::MyEmployees[0].energy, 100.0f);
  EXPECT_EQ(EmployeeLists::MyEmployees[1].special_skill, -1);
  EXPECT_EQ(EmployeeLists::MyEmployees[2].portrait, 0);
  EXPECT_EQ(EmployeeLists::MyEmployees[2].skill, -1);
  // Counters the day steps would overflow are brought into range.
  EXPECT_EQ(EmployeeLists::MyEmployees[2].age, 150);
  EXPECT_EQ(EmployeeLists::MyEmployees[2].research_cooldown, 0);
  // The days spent are limited by the holiday's own total of 5, not by a fixed number.
  EXPECT_EQ(EmployeeLists::MyEmployees[2].holiday_spent, 5);
  Employees staff;
  staff.DailyUpdate();
  // The old copy of a hired person leaves the candidate list.
  ASSERT_EQ(EmployeeLists::FreeSearchEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees[0].development, 30.0f);
}
