// The gallery's demo company for the staff and research apps.
#include "management/ui/management_gallery.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "management/employees.h"
#include "management/factory.h"
#include "management/learning.h"
#include "management/marketing.h"
#include "management/shops.h"
#include "management/statistic.h"
#include "management/upgrades.h"
#include "platform/random.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/ui/demo_save.h"
#include "state/variables.h"

namespace ManagementGallery {
namespace {

// Fills the loaded save slot and the static staff lists with fixed demo values, then lets live app
// objects act on them. The Prepare functions reach DemoSave::Ensure before they store anything,
// and saved values go in ahead of the calls on Learning, Marketing, Factory and Upgrades, so those
// objects find the demo state in place. The upgrades demo builds on the employees demo and
// overrides part of it, and the statistics demo replays days in a loop instead of storing finished
// histories. Person builds the staff for the employees and upgrades demos.
Employee Person(const char* name, int portrait, float dev, float res, int age, int skill, float power) {
  Employee e = Employees::CreateEmployee(name, dev, res, age, portrait, skill, power);
  // Whatever CreateEmployee left here is cleared, so a person has a special skill only where the
  // caller sets one afterwards, as for the gifted candidate with skill 0 and value 14.
  e.special_skill = -1;
  e.special_skill_value = 0;
  return e;
}

}  // namespace

// Replaces all three staff lists, leaving four employees, six free candidates and three paid ones.
// PrepareUpgradesDemo starts from this staff, so changing the four employees also changes who sits
// in its offices.
void PrepareEmployeesDemo() {
  DemoSave::Ensure();
  // Seeded before the first person is created, so random draws made from here on repeat from run
  // to run.
  Random::Seed(2012);
  EmployeeLists::MyEmployees.clear();
  EmployeeLists::FreeSearchEmployees.clear();
  EmployeeLists::PayedSearchEmployees.clear();

  Employee lead = Person("Amara Okafor", 1, 74, 66, 29, 0, 1.45f);
  // Both potentials lie above the current values, 88 over 74 for development and 79 over 66 for
  // research, which leaves this employee room to grow.
  lead.development_potential = 88;
  lead.researching_potential = 79;
  lead.energy = 82;
  // The list takes a copy, so fields have to be set on the local before it is pushed.
  EmployeeLists::MyEmployees.push_back(lead);

  Employee tired = Person("Lars Eriksson", 0, 58, 71, 41, 1, 1.25f);
  tired.energy = 26;
  EmployeeLists::MyEmployees.push_back(tired);

  Employee student = Person("Mei Tanaka", 1, 52, 63, 24, -1, 1.0f);
  // A course partway through: 6 of the 14 needed are spent.
  student.study = 1;
  student.study_value = 5;
  student.study_needed = 14;
  student.study_spent = 6;
  student.study_cooldown = 22;
  EmployeeLists::MyEmployees.push_back(student);

  Employee resting = Person("Rafael Costa", 0, 66, 48, 35, 7, 1.3f);
  // A holiday partway through: 3 of 8 are spent, 5 remain.
  resting.holiday_total = 8;
  resting.holiday_spent = 3;
  EmployeeLists::MyEmployees.push_back(resting);

  Employee gifted = Person("Sofia Lindqvist", 1, 81, 77, 27, 3, 1.55f);
  gifted.special_skill = 0;
  gifted.special_skill_value = 14;
  EmployeeLists::FreeSearchEmployees.push_back(gifted);
  EmployeeLists::FreeSearchEmployees.push_back(Person("Kofi Mensah", 0, 46, 39, 23, -1, 1.2f));
  EmployeeLists::FreeSearchEmployees.push_back(Person("Elif Kaya", 1, 33, 58, 31, 5, 1.18f));
  EmployeeLists::FreeSearchEmployees.push_back(Person("Hiroshi Sato", 0, 61, 27, 52, -1, 1.1f));
  EmployeeLists::FreeSearchEmployees.push_back(Person("Nadia Haddad", 1, 25, 44, 22, 2, 1.3f));
  EmployeeLists::FreeSearchEmployees.push_back(Person("Javier Navarro", 0, 54, 52, 38, -1, 1.25f));

  EmployeeLists::PayedSearchEmployees.push_back(Person("Zara Patel", 1, 88, 69, 26, 1, 1.8f));
  EmployeeLists::PayedSearchEmployees.push_back(Person("Viktor Novak", 0, 72, 85, 33, -1, 1.4f));
  EmployeeLists::PayedSearchEmployees.push_back(Person("Yuki Nakamura", 1, 64, 91, 29, 8, 1.6f));

  Data::SetBool("EmployeesGenerated", true);
  Data::SetInt("OfficeLevel", 2);
  // The capacity is stored beside the level and not derived from it, so the two have to be changed
  // together. Four employees in eight seats leave room to hire.
  Data::SetInt("OfficeCapacity", 8);
  DemoSave::BalanceAtLeast(25000000);
  Data::SetLongArray("MonthlyRevenue", {0, 40000000, 95000000, 120000000});
  Data::SetLong("PayedSearchExpenses", 1000000);
  Data::SetInt("PayedSearchEffectivity", 45);
  Data::SetIntSetting("AutoVacation", 20);
  Data::SetIntSetting("Gems", 40);
}

void PrepareResearchDemo() {
  DemoSave::Ensure();
  Data::SetBool("CpuUnlocked", true);
  Data::SetBool("GpuUnlocked", true);
  Data::SetInt("OfficesUnlocked", 2);
  Data::SetInt("FirstComponent", 0);
  Data::SetInt("ResearchPoints", 640);
  DemoSave::BalanceAtLeast(25000000);
  // One level for each of the eleven characteristics of kind 0. The loop bound repeats the array's
  // length, so a new entry needs both changed.
  const int levels[] = {3, 2, 2, 1, 1, 0, 2, 1, 4, 2, 1};
  for (int i = 0; i < 11; ++i) Data::SetInt(Learning::CharLevelKey(0, i), levels[i]);
  Data::SetInt(Learning::CharLevelKey(1, 0), 2);
  Data::SetInt(Learning::MultiplierKey(0), 50);
  if (Learning::Instance) {
    // Clears the selection an earlier demo or the player left, so SelectOffice(0) starts from
    // none. Upgrade takes just a row number, so the kind has to be selected before rows 0 and 3
    // are staged on top of their stored levels 3 and 1.
    Learning::Instance->_selectedOffice = -1;
    Learning::Instance->SelectOffice(0);
    Learning::Instance->Upgrade(0);
    Learning::Instance->Upgrade(3);
  }
}

void PrepareMarketingDemo() {
  DemoSave::Ensure();
  Data::SetLongArray("MonthlyRevenue", {60000000, 80000000, 95000000, 120000000});
  Data::SetInt("ResearchPoints", 420);
  DemoSave::BalanceAtLeast(60000000);
  Marketing* m = Marketing::Instance;
  // Without a live Marketing the saved revenue, points and balance stay written, but the campaign
  // record is left as it was.
  if (!m) return;
  Marketing::marketingData.upgradeLevels = {2, 3, 1, 0, 1};
  // The loop runs to kRegions, so this array needs at least that many entries. Budgets go in
  // through the slider's own call, after the channel levels are set, so the work done there sees
  // the demo's channels.
  const int budgets[] = {80, 60, 45, 20, 10, 35};
  for (int r = 0; r < Marketing::kRegions; ++r) m->SliderValueChanged(r, budgets[r]);
  m->SelectSection(0);
  m->upgradeOpened.fill(false);
}

void PrepareFactoryDemo() {
  DemoSave::Ensure();
  Data::SetLong("FactoryPrice", 76562500);
  Data::SetInt("FactoryDays", 60);
  Data::SetFloat("FactoryMultiplier", 0.669375f);
  Data::SetLong("FactoryService", 1125000);
  Data::SetInt("FactoryLevel", 3);
  Data::SetInt("FactoryUpgradeCooldown", 24);
  Data::SetIntSetting("Gems", 40);
  DemoSave::BalanceAtLeast(150000000);
  if (Factory* f = Factory::Instance) {
    f->StartFactories();
    // Set after StartFactories, so nothing done during the start can overwrite it.
    f->_factoryUpgradeClicked = true;
  }
}

void PrepareShopsDemo() {
  DemoSave::Ensure();
  Data::SetBool("ShopsUnlocked", true);
  // The counters go back to zero and the balance to a fixed sum, so the two openings below start
  // from the same point even when the demo runs twice.
  Data::SetInt("ShopsNumber", 0);
  Data::SetInt("ShopSalesMultiplier", 0);
  Data::SetLong("ShopMonthlyExpenses", 0);
  Data::SetLong("Balance", 40000000);
  Shops::OpenNewShop();
  Shops::OpenNewShop();
}

void PrepareUpgradesDemo(int level, int section) {
  PrepareEmployeesDemo();
  // Keeps the level inside the capacity and rent tables indexed below: -3 becomes 0, and a level
  // past the end becomes the last one.
  level = std::clamp(level, 0, Upgrades::kLevels - 1);
  Data::SetInt("OfficeLevel", level);
  const int seats = Variables::OfficeCapacities[static_cast<size_t>(level)];
  Data::SetInt("OfficeCapacity", seats);
  Data::SetLong("OfficeRent", Variables::DefaultOfficeExpenses()[static_cast<size_t>(level)]);
  // Every seat but two taken, so the empty desks show too.
  const char* names[] = {"Ana Silva", "Tom Becker", "Ivy Chen", "Omar Said", "Lena Vogel", "Ravi Iyer"};
  // Continues after the four employees already there. With ten seats it adds i = 4 to 7, making
  // eight; i = 4 gives Lena Vogel with 40 + 4 * 6 = 64 and 35 + 4 * 8 = 67. With six seats or
  // fewer it adds nobody.
  for (int i = static_cast<int>(EmployeeLists::MyEmployees.size()); i < seats - 2; ++i)
    EmployeeLists::MyEmployees.push_back(Person(names[i % 6], i % 2, 40.0f + static_cast<float>(i % 7) * 6.0f,
                                                35.0f + static_cast<float>(i % 5) * 8.0f, 24 + i % 20, -1, 1.2f));
  // The four base employees do not fit an office this small, so just the first stays.
  if (seats <= 2) EmployeeLists::MyEmployees.resize(1);
  for (int k : {0, 1, 3, 5}) Data::SetBool(Variables::OfficeKeys[static_cast<size_t>(k)] + "Unlocked", true);
  // The count is stored apart from the flags and has to match the four kinds opened above.
  Data::SetInt("OfficesUnlocked", 4);
  Data::SetInt("ResearchPoints", 180);
  Data::SetLong("Balance", 48250000);
  Data::SetIntSetting("Gems", 40);
  if (Upgrades::Instance) {
    Upgrades& u = *Upgrades::Instance;
    // Shows the level after the current one; at the top level it stays there instead of running
    // past the end.
    u._selOfficeLevel = std::min(level + 1, Upgrades::kLevels - 1);
    u._selSection = section;
    u._delay = 0;
    u.SelectNewOffice(7);
  }
}

void PrepareStatisticsDemo() {
  DemoSave::Ensure();
  Random::Seed(2016);
  // Four kinds on sale, opened one after another.
  const int kinds[] = {0, 1, 3, 5};
  Data::SetInt("OfficesUnlocked", 4);
  Data::SetInt("OfficeLevel", 3);
  Data::SetLong("OfficeRent", 180000);
  Data::SetLong("FactoryService", 95000);
  Data::SetLong("PayedSearchExpenses", 20000);
  Data::SetFloat("FactoryMultiplier", 0.8f);
  Data::SetLong("Balance", 40000000);
  for (int i = 0; i < 11; ++i) Data::SetInt(Learning::CharLevelKey(0, i), 2 + i % 3);
  for (int i = 0; i < 5; ++i) Data::SetInt(Learning::CharLevelKey(1, i), 2);
  Data::SetIntArray("companies_bought", {4, 11});
  // Data and its settings are separate stores: the same key holds 754 in the save and 1930 in the
  // settings.
  Data::SetInt("Minutes", 754);
  Data::SetIntSetting("Minutes", 1930);
  Data::SetIntSetting("GameDays", 3420);
  // 1285 days: three full years and 190 days of a fourth. The final day count is stored before the
  // loop, which does not advance it.
  const int days = 365 * 3 + 190;
  Data::SetInt("GameDays", days);
  Data::SetInt("CpuRealAmount", 9);
  Data::SetInt("GpuRealAmount", 7);
  Data::SetInt("RamRealAmount", 5);
  Data::SetInt("DiskRealAmount", 3);
  for (int day = 0; day < days; ++day) {
    // Growth is linear, 1.0 on day 0, 2.0 on day 180 and about 8.1 on the last day.
    const double growth = 1.0 + day / 180.0;
    for (size_t k = 0; k < std::size(kinds); ++k) {
      // The kinds start 200 days apart, on days 0, 200, 400 and 600.
      if (day < static_cast<int>(k) * 200) continue;
      // The weight (4 - k) / 2 falls from 2 for the first kind to 0.5 for the fourth, so day 0
      // gives 80 to 138 copies. It is tied to four kinds: a fifth would sell nothing, and a sixth
      // would wrap the unsigned subtraction.
      const int64_t copies = static_cast<int64_t>((40 + Random::RangeExclusive(0, 30)) * growth * (4 - k) / 2);
      const int64_t revenue = copies * (90 + 40 * static_cast<int64_t>(k));
      const std::string& key = Variables::OfficeKeys[static_cast<size_t>(kinds[k])];
      FinanceController::UpdateVariables(key, 0, copies, revenue);
      FinanceController::AddMoney(revenue, key, "Sales");
      if (day % 3 == 0) FinanceController::AddFans(copies / 12 + 1);
    }
    FinanceController::RemoveMoney(static_cast<int64_t>(9000 * growth), "", "Production", false, true);
    if (day % 7 == 6) {
      Data::RollLongArray("WeeklyRevenue", 10);
      Data::RollLongArray("WeeklySpent", 10);
      Statistic::WeeklyUpdate();
    }
    if (day % 30 == 29) {
      // The month's figures move to the Last arrays before the running ones are emptied; the other
      // order would copy empty arrays.
      Data::SetLongArray("MonthlyOfficeRevenueLast", Data::GetLongArray("MonthlyOfficeRevenue"));
      Data::SetLongArray("MonthlyOfficeRevenue", {});
      Data::SetLongArray("MonthlyOfficeCopiesSoldLast", Data::GetLongArray("MonthlyOfficeCopiesSold"));
      Data::SetLongArray("MonthlyOfficeCopiesSold", {});
      // Rent and factory service, 180000 + 95000 = 275000, are charged before the monthly arrays
      // roll, so they fall in the month that is ending.
      FinanceController::RemoveMoney(Data::GetLong("OfficeRent", 0) + Data::GetLong("FactoryService", 0), "",
                                     "Monthly costs", false, true);
      Data::RollLongArray("MonthlyRevenue", 12);
      Data::RollLongArray("MonthlySpent", 12);
      Statistic::MonthlyUpdate();
    }
    if (day % 365 == 364) {
      Statistic::YearUpdate();
      // Cleared after YearUpdate, so that step still finds the full year's totals.
      for (const char* key : {"YearRevenue", "YearSpent", "YearCopiesSold"}) Data::SetLong(key, 0);
    }
  }
}

}  // namespace ManagementGallery
