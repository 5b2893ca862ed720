// Making new people: the record of a new employee or candidate with all its
// random draws, the salary it asks for, random names, the first employee of a
// game and the candidates the weekly searches bring. Also the check that makes
// a record read from a save safe to use.
#include <algorithm>
#include <cmath>

#include "management/employees.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "state/data.h"

namespace {
// The largest salary multiplier a save may hold, and a salary base far above
// the largest salary (which the end result is held to anyway).
constexpr float kMaxSalaryMultiplier = 1000.0f;
constexpr float kSalaryBaseCap = 1e12f;
}  // namespace

Employee Employees::CreateEmployee(const std::string& name, float development, float researching, int age, int portrait,
                                   int skill, float skillPower) {
  Employee e;
  e.study = -1;
  e.special_skill = -1;
  e.name = name;
  e.development = development;
  // Young people have room to grow; from 50 on there is none left, and the
  // potential is the skill itself (a skill is never above its own potential).
  e.development_potential = std::max(
      development,
      std::clamp(development + Random::RangeInclusive(0.5f, 1.5f) * static_cast<float>(50 - age), 10.0f, 100.0f));
  e.researching = researching;
  e.researching_potential = std::max(
      researching,
      std::clamp(researching + Random::RangeInclusive(0.5f, 1.5f) * static_cast<float>(50 - age), 10.0f, 100.0f));

  // Only strong people (development + research above 150) may have a special skill.
  const float r = Random::RangeInclusive(0.0f, development + researching);
  const int k = Random::RangeExclusive(0, 3);
  if (r > 150.0f && k == 2) {
    e.special_skill = Random::RangeExclusive(0, 4);
    e.special_skill_value = Random::RangeExclusive(5, 20);
  }

  e.salary = GetSalary(Num::FloatToInt(development), Num::FloatToInt(researching), age, skill >= 0, skillPower,
                       e.special_skill, e.special_skill_value);
  e.energy = 100.0f;
  e.age = age;
  e.portrait = portrait;
  e.skill = skill;
  e.skill_power = skillPower;
  // Good researchers deliver their first results sooner.
  e.research_cooldown = Random::RangeExclusive(1, (150 - Num::FloatToInt(researching)) / 40 + 2);
  return e;
}

int32_t Employees::GetSalary(int developing, int research, int age, bool hasSkill, float skillPower, int specialSkill,
                             int specialSkillValue) {
  float a =
      Num::Pow(static_cast<float>(developing), 1.5f) * 80.0f + Num::Pow(static_cast<float>(research), 1.5f) * 70.0f;
  // Events raise the multiplier a little; a save holding a huge one (or no
  // number) is read at the nearest sensible end. The base is capped far above
  // the largest salary, and the sums saturate, so nothing below can wrap.
  a *= Num::Bounded(Data::GetFloat("SalaryMultiplier", 1.0f), 1.0f, kMaxSalaryMultiplier, 1.0f);
  int64_t s = Num::ToLong(std::min(a, kSalaryBaseCap)) * 60 / std::max(age, 1) + 5000;
  if (hasSkill) s = Num::SaturatingAdd(s, Num::ToLong(static_cast<double>(s) * 0.2f * skillPower));
  if (specialSkill >= 0 && specialSkill < static_cast<int>(SPECIAL_SKILL_SALARY_FACTORS.size()))
    s = Num::SaturatingAdd(
        s, Num::ToLong(static_cast<double>(s) * SPECIAL_SKILL_SALARY_FACTORS[static_cast<size_t>(specialSkill)] *
                       specialSkillValue));
  int64_t v = Num::ToLong(static_cast<double>(Random::RangeInclusive(0.75f, 1.25f)) * static_cast<double>(s));
  if (FinanceController::Difficulty == 2) v = Num::SaturatingAdd(v, v / 2);  // v * 3 / 2
  v = v / 1000 * 1000;
  return static_cast<int32_t>(std::clamp<int64_t>(v, 10000, 15000000));
}

std::string Employees::GetRandomName(int gender) {
  const auto& first = gender != 0 ? womenNames : menNames;
  std::string name = first[static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(first.size())))];
  name += ' ';
  name += families[static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(families.size())))];
  return name;
}

void Employees::StartEmployeesGeneration() {
  const int gender = Random::RangeExclusive(0, 2);
  const std::string name = GetRandomName(gender);
  const int development = Random::RangeExclusive(60, 80);
  const int researching = Random::RangeExclusive(60, 80);
  const int age = Random::RangeExclusive(20, 35);
  const float skillPower = Random::RangeInclusive(1.3f, 1.6f);
  Employee first = CreateEmployee(name, static_cast<float>(development), static_cast<float>(researching), age, gender,
                                  0, skillPower);
  // The founder's first hire takes the only seat of the first office; a staff
  // that already has people (a repeated start) gets nobody extra.
  if (EmployeeLists::MyEmployees.empty()) EmployeeLists::MyEmployees.push_back(std::move(first));
  for (int i = 0; i < 5; ++i) AddFreeSearchEmployee();
}

void Employees::InsertCandidate(std::vector<Employee>& list, Employee e) {
  list.insert(list.begin(), std::move(e));
  if (list.size() > kMaxCandidates) list.resize(kMaxCandidates);
}

void Employees::AddFreeSearchEmployee() {
  const int gender = Random::RangeExclusive(0, 2);
  const std::string name = GetRandomName(gender);
  const int development = Random::RangeExclusive(10, 65);
  const int researching = Random::RangeExclusive(10, 65);
  const int age = Random::RangeExclusive(20, 60);
  // 25 in 35 have no specialisation; each kind has 1 chance in 35.
  const int k = Random::RangeExclusive(-25, 10);
  const float skillPower = Random::RangeInclusive(1.1f, 1.35f);
  InsertCandidate(EmployeeLists::FreeSearchEmployees,
                  CreateEmployee(name, static_cast<float>(development), static_cast<float>(researching), age, gender,
                                 k < 0 ? -1 : k, skillPower));
}

void Employees::AddPayedSearchEmployee(int effectivity) {
  const int e = std::clamp(effectivity, 1, 100);
  const float ef = static_cast<float>(e);
  const int gender = Random::RangeExclusive(0, 2);
  // A better-funded search finds stronger, younger people.
  const float lo = Num::Pow(ef, 0.75f) + 10.0f;
  const float hi = Num::Pow(ef, 0.8f) + 80.0f;
  const float development = std::clamp(Random::RangeInclusive(lo, hi), 10.0f, 100.0f);
  const float researching = std::clamp(Random::RangeInclusive(lo, hi), 10.0f, 100.0f);
  const int age = Random::RangeExclusive(20, 60 - Num::FloatToInt(Num::Pow(ef, 0.7f)));
  const int k = Random::RangeExclusive(Num::FloatToInt(Num::Pow(ef, 0.6f)) - 25, 10);
  const float skillPower = Random::RangeInclusive(1.1f, ef / 100.0f + 1.35f);
  const std::string name = GetRandomName(gender);
  InsertCandidate(EmployeeLists::PayedSearchEmployees,
                  CreateEmployee(name, development, researching, age, gender, k < 0 ? -1 : k, skillPower));
}

namespace {
// A float read from a save that is not a number becomes `fallback`.
bool FixFloat(float& v, float fallback) {
  if (std::isfinite(v)) return false;
  v = fallback;
  return true;
}
}  // namespace

bool Employees::NormaliseRecord(Employee& e) {
  bool changed = false;
  // The portrait and the specialisation pick pictures and kinds by index.
  if (e.portrait < 0 || e.portrait > 1) {
    e.portrait = std::clamp(e.portrait, 0, 1);
    changed = true;
  }
  if (e.skill < -1 || e.skill >= Data::KIND_COUNT) {
    e.skill = -1;
    changed = true;
  }
  // A special skill needs a known index and a positive strength.
  if (e.special_skill != -1 &&
      (e.special_skill < 0 || e.special_skill >= static_cast<int>(SPECIAL_SKILLS_KEYS.size()) ||
       e.special_skill_value <= 0)) {
    e.special_skill = -1;
    changed = true;
  }
  changed |= FixFloat(e.development, 10.0f);
  changed |= FixFloat(e.development_potential, e.development);
  changed |= FixFloat(e.researching, 10.0f);
  changed |= FixFloat(e.researching_potential, e.researching);
  changed |= FixFloat(e.skill_power, 1.0f);
  changed |= FixFloat(e.energy, 100.0f);
  if (e.study < -1 || e.study > 1) {
    e.study = -1;
    changed = true;
  }
  // Counters the daily update steps must stay in range, so no step overflows.
  auto clampInt = [&changed](int32_t& v, int32_t lo, int32_t hi) {
    const int32_t c = std::clamp(v, lo, hi);
    if (c != v) {
      v = c;
      changed = true;
    }
  };
  clampInt(e.age, 1, 150);
  clampInt(e.holiday_total, 0, 10000);
  clampInt(e.holiday_spent, 0, std::max(e.holiday_total, 0));
  clampInt(e.study_needed, 0, 10000);
  clampInt(e.study_spent, 0, std::max(e.study_needed, 0));
  clampInt(e.study_value, 0, 100);
  clampInt(e.research_cooldown, 0, 1000);
  clampInt(e.study_cooldown, 0, 10000);
  clampInt(e.salary, 0, 15000000);
  return changed;
}

void Employees::NormaliseLists() {
  for (auto& e : EmployeeLists::MyEmployees) NormaliseRecord(e);
  for (auto* list : {&EmployeeLists::FreeSearchEmployees, &EmployeeLists::PayedSearchEmployees}) {
    // Earlier versions left a copy of every hire in its candidate list.
    std::erase_if(*list, [](const Employee& e) { return e.hired; });
    for (auto& e : *list) NormaliseRecord(e);
  }
}
