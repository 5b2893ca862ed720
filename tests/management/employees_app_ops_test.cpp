// The player's staff operations: hiring respects the office and moves the
// person out of the candidate list, special skills cost gems, firing pays the
// compensation, courses are priced by age and skill, holidays by tiredness,
// and the paid-search slider sets the weekly budget and effectiveness.
#include "management/employee_lists.h"
#include "staff_fixture.h"
#include "state/gem_wallet.h"

namespace {
class EmployeesOpsTest : public StaffTest {
 protected:
  Employees staff;
  int xp = 0;
  void SetUp() override {
    StaffTest::SetUp();
    // The hook adds up all experience given during a test, so a test can check the total after
    // several operations.
    staff.hooks.addXp = [this](int amount) { xp += amount; };
  }
};
}  // namespace

TEST_F(EmployeesOpsTest, HiringMovesTheCandidateAndRespectsTheOffice) {
  Data::SetInt("OfficeCapacity", 2);
  EmployeeLists::MyEmployees = {Worker(60)};
  EmployeeLists::FreeSearchEmployees = {Worker(40), Worker(41)};
  EmployeeLists::PayedSearchEmployees = {Worker(90)};

  // The first argument names the list, 1 for free and 2 for paid candidates, and the second is the
  // index in it. Index 1 is taken here so that the test would notice if the front candidate were
  // hired instead.
  EXPECT_EQ(staff.HireEmployee(1, 1), Employees::HireResult::Hired);
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 2u);
  EXPECT_EQ(EmployeeLists::MyEmployees[1].development, 41.0f);
  EXPECT_TRUE(EmployeeLists::MyEmployees[1].hired);
  // The person now lives in the staff list only.
  ASSERT_EQ(EmployeeLists::FreeSearchEmployees.size(), 1u);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees[0].development, 40.0f);
  EXPECT_EQ(xp, 10);

  // The office is full: nothing moves, from either list.
  EXPECT_EQ(staff.HireEmployee(1, 0), Employees::HireResult::OfficeFull);
  EXPECT_EQ(staff.HireEmployee(2, 0), Employees::HireResult::OfficeFull);
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 2u);
  EXPECT_EQ(EmployeeLists::PayedSearchEmployees.size(), 1u);

  // Wrong sections and indexes hire nobody.
  Data::SetInt("OfficeCapacity", 10);
  EXPECT_EQ(staff.HireEmployee(0, 0), Employees::HireResult::NoCandidate);
  EXPECT_EQ(staff.HireEmployee(2, 5), Employees::HireResult::NoCandidate);
  EXPECT_EQ(staff.HireEmployee(2, -1), Employees::HireResult::NoCandidate);
  // The paid candidate refused earlier for lack of room can still be hired once the capacity is
  // raised to 10.
  EXPECT_EQ(staff.HireEmployee(2, 0), Employees::HireResult::Hired);
  EXPECT_TRUE(EmployeeLists::PayedSearchEmployees.empty());
}

TEST_F(EmployeesOpsTest, CapacityDefaultsToTheOfficeLevel) {
  // With nothing stored the starting level gives one place and level 3 gives 12. A stored
  // OfficeCapacity wins over the level, even when it is smaller, as 4 is against 12.
  EXPECT_EQ(Employees::OfficeCapacity(), 1);
  Data::SetInt("OfficeLevel", 3);
  EXPECT_EQ(Employees::OfficeCapacity(), 12);
  Data::SetInt("OfficeCapacity", 4);
  EXPECT_EQ(Employees::OfficeCapacity(), 4);
}

TEST_F(EmployeesOpsTest, SpecialSkillCostsTenGems) {
  Data::SetInt("OfficeCapacity", 5);
  Employee gifted = Worker(90);
  gifted.special_skill = 1;
  gifted.special_skill_value = 12;
  EmployeeLists::FreeSearchEmployees = {gifted};
  // One gem short of the price of 10. The refusal has to come before any change: no gems taken,
  // nobody in the staff list and the candidate's hired flag still unset.
  Data::SetIntSetting("Gems", 9);
  EXPECT_EQ(staff.HireEmployee(1, 0), Employees::HireResult::NotEnoughGems);
  EXPECT_TRUE(EmployeeLists::MyEmployees.empty());
  EXPECT_FALSE(EmployeeLists::FreeSearchEmployees[0].hired);
  EXPECT_EQ(GemWallet::Balance(), 9);
  Data::SetIntSetting("Gems", 25);
  EXPECT_EQ(staff.HireEmployee(1, 0), Employees::HireResult::Hired);
  EXPECT_EQ(GemWallet::Balance(), 15);
}

TEST_F(EmployeesOpsTest, FiringPaysTheCompensation) {
  Employee a = Worker(50), b = Worker(51);
  a.salary = 100000;
  b.salary = 30000;
  EmployeeLists::MyEmployees = {a, b};
  // The compensation is five salaries, 5 x 100,000, and hard mode doubles it.
  EXPECT_EQ(Employees::FireCompensation(a), 500000);
  FinanceController::Difficulty = 2;
  EXPECT_EQ(Employees::FireCompensation(a), 1000000);
  FinanceController::Difficulty = 0;

  // One dollar short: the employee stays and the balance is untouched.
  Data::SetLong("Balance", 499999);
  EXPECT_FALSE(staff.FireEmployee(0));
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 2u);
  EXPECT_EQ(Data::GetLong("Balance"), 499999);

  Data::SetLong("Balance", 600000);
  EXPECT_TRUE(staff.FireEmployee(0));
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  // The second worker moves up to index 0, so indexes held from before a firing no longer point at
  // the same person.
  EXPECT_EQ(EmployeeLists::MyEmployees[0].development, 51.0f);
  EXPECT_EQ(Data::GetLong("Balance"), 100000);
  EXPECT_EQ(Data::GetIntSetting("EmployeesFired"), 1);
  // Index 3 is past the end of the one-person list; it is refused and nobody is fired.
  EXPECT_FALSE(staff.FireEmployee(3));
  EXPECT_EQ(Employees::GetTotalSalary(), 30000);
}

TEST_F(EmployeesOpsTest, StudyCoursesArePricedByAgeAndSkill) {
  Employee e = Worker(50, 30);
  e.development_potential = 58;
  e.researching_potential = 60;
  // Room of 8: the +3 and +5 development courses, not +10.
  EXPECT_TRUE(Employees::CourseOffered(e, 0));
  // The room is the potential minus the present skill, 58 - 50 = 8. A course is offered only if
  // its whole gain fits, so +5 passes and +10 does not.
  EXPECT_TRUE(Employees::CourseOffered(e, 1));
  EXPECT_FALSE(Employees::CourseOffered(e, 2));
  EXPECT_FALSE(Employees::CourseOffered(e, 3));
  EXPECT_TRUE(Employees::CanStudy(e));

  // trunc(10^0.65 x 25 x 60) x 100 = 670,000 dollars for 3 weeks.
  e.development_potential = 70;
  const Employees::StudyCourse c = Employees::PriceCourse(e, 2);
  // 10^0.65 is about 4.4668, and x 1500 gives 6700.25. Truncating to 6700 before multiplying by
  // 100 is what makes the price come out in whole hundreds.
  EXPECT_EQ(c.money, 670000);
  EXPECT_EQ(c.weeks, 3);
  EXPECT_EQ(Employees::PriceCourse(Worker(10, 20), 0).weeks, 1);

  EmployeeLists::MyEmployees = {e};
  Data::SetLong("Balance", 669999);
  EXPECT_FALSE(staff.ConfirmStudy(0, 2));
  EXPECT_EQ(EmployeeLists::MyEmployees[0].study, -1);
  Data::SetLong("Balance", 1000000);
  EXPECT_TRUE(staff.ConfirmStudy(0, 2));
  const Employee& s = EmployeeLists::MyEmployees[0];
  // Study goes from -1 to 0, which marks the course as running. The course length is kept in days,
  // 3 weeks x 7 = 21, and the cooldown is twice that.
  EXPECT_EQ(s.study, 0);
  EXPECT_EQ(s.study_value, 10);
  EXPECT_EQ(s.study_needed, 21);
  EXPECT_EQ(s.study_cooldown, 42);
  EXPECT_EQ(Data::GetLong("Balance"), 330000);
  // No second course while one runs.
  EXPECT_FALSE(Employees::CanStudy(s));
  EXPECT_FALSE(staff.ConfirmStudy(0, 0));
}

TEST_F(EmployeesOpsTest, HolidayLengthFollowsTiredness) {
  Employee e = Worker(50, 40);
  e.energy = 40;
  // 60 is the energy missing from 100. The quotient is 8.57 and is cut to 8, not rounded to 9.
  EXPECT_EQ(Employees::HolidayDays(e), 8);  // 60 x 50 / 350
  EmployeeLists::MyEmployees = {e};
  int refreshed = 0;
  // The lambda refers to a local variable while staff, a fixture member, outlives the test body,
  // so the hook must not be called after the body ends.
  staff.hooks.refreshOffice = [&] { ++refreshed; };
  EXPECT_TRUE(staff.EmployeeHoliday(0));
  EXPECT_EQ(EmployeeLists::MyEmployees[0].holiday_total, 8);
  // The energy is full as soon as the holiday starts, not when it ends. A second request is
  // refused because of the running holiday, whatever the energy says.
  EXPECT_EQ(EmployeeLists::MyEmployees[0].energy, 100.0f);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(staff.EmployeeHoliday(0));  // already resting
}

TEST_F(EmployeesOpsTest, PaidSearchSliderSetsBudgetAndEffectiveness) {
  struct Case {
    float slider;
    int effectiveness;
  };
  // The curve is not linear: both ends are fixed at 0 and 100, but the middle lies above the
  // slider's value, so 10 gives 15 and 50 gives 57.
  for (const Case c : {Case{0, 0}, Case{1, 2}, Case{10, 15}, Case{50, 57}, Case{100, 100}})
    EXPECT_EQ(Employees::GetEffectiveness(c.slider), c.effectiveness) << c.slider;

  // A best month of 240M gives the cap min(80M, 240M) x 5% = 4M a week.
  Data::SetLongArray("MonthlyRevenue", {0, 240000000});
  EXPECT_EQ(Employees::PayedSearchMaxExpenses(), 4000000);
  staff.PayedSearchSliderChanged(50);
  // The budget, unlike the effectiveness, is linear in the slider: 50% of the 4M cap is 2M.
  EXPECT_EQ(Data::GetLong("PayedSearchExpenses"), 2000000);
  EXPECT_EQ(Data::GetInt("PayedSearchEffectivity"), 57);
  // Without revenue the cap is its floor; hard mode doubles it.
  Data::SetLongArray("MonthlyRevenue", {});
  EXPECT_EQ(Employees::PayedSearchMaxExpenses(), 1000000);
  FinanceController::Difficulty = 2;
  EXPECT_EQ(Employees::PayedSearchMaxExpenses(), 2000000);
}

TEST_F(EmployeesOpsTest, AutomaticHolidayThresholdIsCapped) {
  staff.SettingsVacationSliderChanged(35.7f);
  // The fraction is cut off, so 35.7 is stored as 35.
  EXPECT_EQ(Data::GetIntSetting("AutoVacation"), 35);
  staff.SettingsVacationSliderChanged(99);
  EXPECT_EQ(Data::GetIntSetting("AutoVacation"), Employees::kMaxAutoVacation);
  // A setting stored directly does not pass through the slider, so Start has to apply the same cap
  // to what it finds.
  Data::SetIntSetting("AutoVacation", 95);
  staff.Start();
  EXPECT_EQ(Data::GetIntSetting("AutoVacation"), Employees::kMaxAutoVacation);
}
