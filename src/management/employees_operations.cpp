// What the player does in the Employees app: hiring and firing, holidays,
// paid study courses, the automatic-holiday threshold and the budget of the
// paid candidate search; plus the staff totals the finances and the app read.
#include <algorithm>

#include "management/employees.h"
#include "management/marketing.h"
#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/gem_wallet.h"
#include "state/variables.h"

// The pointer leads to the live list, so a hire or a dismissal shifts the indices behind the
// removed person, and an index taken earlier then means someone else.
std::vector<Employee>* Employees::List(int section) {
  switch (section) {
    case 0:
      return &EmployeeLists::MyEmployees;
    case 1:
      return &EmployeeLists::FreeSearchEmployees;
    case 2:
      return &EmployeeLists::PayedSearchEmployees;
    default:
      return nullptr;
  }
}

// The table value is worked out as the fallback argument even when a capacity is stored, so the
// level must be clamped to a valid index in every case.
int Employees::OfficeCapacity() {
  const int level =
      std::clamp(Data::GetInt("OfficeLevel", 0), 0, static_cast<int>(Variables::OfficeCapacities.size()) - 1);
  return Data::GetInt("OfficeCapacity", Variables::OfficeCapacities[static_cast<size_t>(level)]);
}

// Uses >= so that a staff already larger than the capacity also counts as full.
bool Employees::OfficeFull() { return static_cast<int>(EmployeeLists::MyEmployees.size()) >= OfficeCapacity(); }

// The free refusals come first and the gem payment last, so no gems are taken when the index is
// wrong or the office has no seat. Section 0 is refused too, which also means List cannot return
// null here.
Employees::HireResult Employees::HireEmployee(int section, int index) {
  if (section != 1 && section != 2) return HireResult::NoCandidate;
  std::vector<Employee>& list = *List(section);
  if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)].hired)
    return HireResult::NoCandidate;
  if (OfficeFull()) return HireResult::OfficeFull;
  Employee& e = list[static_cast<size_t>(index)];
  if (e.special_skill >= 0 && !GemWallet::Remove(kSpecialSkillGems)) return HireResult::NotEnoughGems;
  e.hired = true;
  // The reference points into a candidate list, not the staff, so growing the staff leaves it
  // valid. The emptied record is then erased by index, and the person is never in both lists.
  EmployeeLists::MyEmployees.push_back(std::move(e));
  list.erase(list.begin() + index);
  if (hooks.addXp) hooks.addXp(10);
  return HireResult::Hired;
}

// A salary of 40,000 gives 200,000, or 400,000 when the difficulty is 2.
int64_t Employees::FireCompensation(const Employee& e) {
  int64_t compensation = static_cast<int64_t>(e.salary) * 5;
  if (FinanceController::Difficulty == 2) compensation *= 2;
  return compensation;
}

bool Employees::FireEmployee(int index) {
  if (index < 0 || index >= static_cast<int>(EmployeeLists::MyEmployees.size())) return false;
  // The amount is read before the erase, while the index still names this person. Payment is the
  // last step that can refuse, so a failure leaves the staff and the fired count unchanged.
  const int64_t compensation = FireCompensation(EmployeeLists::MyEmployees[static_cast<size_t>(index)]);
  if (!FinanceController::RemoveMoney(compensation, "N", "Fire employee compensation", false, false)) return false;
  EmployeeLists::MyEmployees.erase(EmployeeLists::MyEmployees.begin() + index);
  Data::AddIntSetting("EmployeesFired", 1, 0);
  return true;
}

// At energy 30 and age 40 this is 70 x 50 / 350 = 10 days. The division drops fractions, so energy
// 95 at age 25 gives 5 x 35 / 350 = 0 days.
int Employees::HolidayDays(const Employee& e) {
  const int64_t days = static_cast<int64_t>(100 - std::clamp(Num::FloatToInt(e.energy), -1000, 100)) *
                       (static_cast<int64_t>(e.age) + 10) / 350;
  return static_cast<int>(std::clamp<int64_t>(days, 0, 10000));
}

bool Employees::EmployeeHoliday(int index) {
  if (index < 0 || index >= static_cast<int>(EmployeeLists::MyEmployees.size())) return false;
  Employee& e = EmployeeLists::MyEmployees[static_cast<size_t>(index)];
  if (e.holiday_total > 0 || e.study >= 0) return false;
  e.holiday_spent = 0;
  // The length must be taken before energy is set to 100, since a rested person needs 0 days.
  e.holiday_total = HolidayDays(e);
  e.energy = 100.0f;
  if (hooks.refreshOffice) hooks.refreshOffice();
  return true;
}

// An id outside 0..5 is clamped to the nearest course instead of being refused; ConfirmStudy
// rejects such ids earlier through CourseOffered.
Employees::StudyCourse Employees::PriceCourse(const Employee& e, int id) {
  StudyCourse c;
  c.id = std::clamp(id, 0, 5);
  c.add = kCourseAdds[static_cast<size_t>(c.id)];
  const float skill = c.id < 3 ? e.development : e.researching;
  // Older and stronger people cost more to teach.
  const float x = Num::Pow(static_cast<float>(c.add), 0.65f) * static_cast<float>(e.age - 5) *
                  static_cast<float>(Num::FloatToInt(skill) + 10);
  // For the +10 course at age 30 and skill 50, 10^0.65 x 25 x 60 is about 6,700, so the price is
  // 670,000. An age below 5 would make the product negative, hence the floor of 0.
  c.money = std::max<int64_t>(Num::ToLong(x), 0) * 100;
  // One week for each full 200,000 of the price: 670,000 gives 3 weeks, and 3,000,000 or more
  // gives the limit of 15.
  c.weeks = static_cast<int>(std::clamp<int64_t>(c.money / 200000, 1, 15));
  return c;
}

bool Employees::CourseOffered(const Employee& e, int id) {
  if (id < 0 || id > 5) return false;
  // Each limit is one less than the course's gain, so a course never lifts a skill past its
  // potential. With 5 points of room, +3 and +5 are offered and +10 is not.
  static constexpr std::array<int, 3> kRoom = {2, 4, 9};
  const int room = id < 3 ? Num::FloatToInt(e.development_potential) - Num::FloatToInt(e.development)
                          : Num::FloatToInt(e.researching_potential) - Num::FloatToInt(e.researching);
  return room > kRoom[static_cast<size_t>(id % 3)];
}

// More than 2 points of room is what the smallest course needs, so at least one course is on offer
// whenever this answers true.
bool Employees::CanStudy(const Employee& e) {
  return e.study < 0 && e.study_cooldown <= 0 && e.holiday_total <= 0 &&
         (Num::FloatToInt(e.development_potential) - Num::FloatToInt(e.development) > 2 ||
          Num::FloatToInt(e.researching_potential) - Num::FloatToInt(e.researching) > 2);
}

bool Employees::ConfirmStudy(int index, int id) {
  if (index < 0 || index >= static_cast<int>(EmployeeLists::MyEmployees.size())) return false;
  Employee& e = EmployeeLists::MyEmployees[static_cast<size_t>(index)];
  // Both checks are needed: CanStudy accepts room in either skill, while CourseOffered tests the
  // skill this course teaches.
  if (!CanStudy(e) || !CourseOffered(e, id)) return false;
  const StudyCourse c = PriceCourse(e, id);
  if (!FinanceController::RemoveMoney(c.money, "N", "Employee study", false, false)) return false;
  e.study = id < 3 ? 0 : 1;
  // The cooldown is twice the course length, both counted in days: a 3-week course sets 21 study
  // days and a cooldown of 42.
  e.study_cooldown = c.weeks * 14;
  e.study_spent = 0;
  e.study_needed = c.weeks * 7;
  e.study_value = c.add;
  return true;
}

void Employees::SettingsVacationSliderChanged(float value) {
  // Capped so that an automatic holiday always takes days: near full energy
  // a holiday would last 0 days and rest people for nothing.
  Data::SetIntSetting("AutoVacation", std::clamp(Num::FloatToInt(value), 0, kMaxAutoVacation));
}

int Employees::GetEffectiveness(float slider) {
  // Written as a negated comparison so that NaN also gives 0, as a plain slider <= 0 test would
  // let it through.
  if (!(slider > 0.0f)) return 0;
  return std::clamp(Num::FloatToInt(Num::Pow(std::min(slider, 100.0f), 0.8f) * 2.52f), 0, 100);
}

// The same weekly cap as the marketing budget.
int64_t Employees::PayedSearchMaxExpenses() { return Marketing::GetMaxExpenses(); }

void Employees::PayedSearchSliderChanged(float slider) {
  const float s = std::clamp(slider, 0.0f, 100.0f);
  // Multiplying before dividing keeps the precision, and the last two steps cut to whole
  // thousands: 30 percent of 1,234,567 becomes 370,000.
  const int64_t expenses = PayedSearchMaxExpenses() * Num::FloatToInt(s) / 100000 * 1000;
  Data::SetLong("PayedSearchExpenses", expenses);
  Data::SetInt("PayedSearchEffectivity", GetEffectiveness(s));
}

int64_t Employees::GetTotalSalary() {
  // Summed in 64 bits because 144 people at the top salary of 15,000,000 already exceed a 32-bit
  // total.
  int64_t total = 0;
  for (const auto& e : EmployeeLists::MyEmployees) total += e.salary;
  return total;
}

float Employees::GetAverageSkill(bool development) {
  // An empty staff has to leave here, before the division by its size.
  if (EmployeeLists::MyEmployees.empty()) return 0.0f;
  float sum = 0.0f;
  for (const auto& e : EmployeeLists::MyEmployees) sum += development ? e.development : e.researching;
  return sum / static_cast<float>(EmployeeLists::MyEmployees.size());
}
