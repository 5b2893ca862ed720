// The employee lists and their hand-over to the slot record and the clock.
#include "management/employee_lists.h"

#include <algorithm>
#include <array>
#include <bit>

#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"

std::vector<Employee> EmployeeLists::MyEmployees;
std::vector<Employee> EmployeeLists::FreeSearchEmployees;
std::vector<Employee> EmployeeLists::PayedSearchEmployees;

Json EmployeeLists::ListJson(const std::vector<Employee>& list) {
  Json j = Json::array();
  j.get_ref<Json::array_t&>().reserve(list.size());
  for (const Employee& e : list) j.push_back(e);
  return j;
}

bool EmployeeLists::ReadList(const Json& stored, std::vector<Employee>& out, std::string& error) {
  return ReadJson(stored, out, error, {});
}

void EmployeeLists::AgeStaff() {
  for (Employee& e : MyEmployees) ++e.age;
}

namespace {

// A list of a record made in memory is always one this file wrote; one that
// still cannot be read is logged and starts empty.
void AdoptList(const Json& stored, std::vector<Employee>& live, const char* name) {
  std::string error;
  if (!EmployeeLists::ReadList(stored, live, error)) {
    CustomDebug::LogError(std::string("Employee list ") + name + " cannot be read: " + error);
    live.clear();
  }
}

// Whether two employees are saved as the same text: every field the same,
// floats by their bits (0 and -0 are written apart).
bool SameSavedForm(const Employee& a, const Employee& b) {
  const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
  return a == b && bits(a.development) == bits(b.development) &&
         bits(a.development_potential) == bits(b.development_potential) && bits(a.researching) == bits(b.researching) &&
         bits(a.researching_potential) == bits(b.researching_potential) && bits(a.skill_power) == bits(b.skill_power) &&
         bits(a.energy) == bits(b.energy);
}

// Each list as last stored in the slot record: a save makes a list's JSON
// again only when the live list differs from it. A record adopted forgets them.
struct StoredList {
  std::vector<Employee> employees;
  bool valid = false;
};
std::array<StoredList, 3> storedLists;

void StoreList(Json& out, const std::vector<Employee>& live, StoredList& stored) {
  if (stored.valid &&
      std::equal(live.begin(), live.end(), stored.employees.begin(), stored.employees.end(), SameSavedForm))
    return;
  out = EmployeeLists::ListJson(live);
  stored.employees = live;
  stored.valid = true;
}

bool Connect() {
  Data::EmployeeRecordHooks& hooks = Data::EmployeeHooks();
  hooks.readList = [](const Json& stored, Json& written, std::string& error) {
    std::vector<Employee> list;
    if (!EmployeeLists::ReadList(stored, list, error)) return false;
    written = EmployeeLists::ListJson(list);
    return true;
  };
  hooks.adopt = [](const Data::SaveObject& record) {
    for (StoredList& stored : storedLists) stored.valid = false;
    AdoptList(record.MyEmployees, EmployeeLists::MyEmployees, "MyEmployees");
    AdoptList(record.FreeSearchEmployees, EmployeeLists::FreeSearchEmployees, "FreeSearchEmployees");
    AdoptList(record.PayedSearchEmployees, EmployeeLists::PayedSearchEmployees, "PayedSearchEmployees");
  };
  hooks.store = [](Data::SaveObject& record) {
    StoreList(record.MyEmployees, EmployeeLists::MyEmployees, storedLists[0]);
    StoreList(record.FreeSearchEmployees, EmployeeLists::FreeSearchEmployees, storedLists[1]);
    StoreList(record.PayedSearchEmployees, EmployeeLists::PayedSearchEmployees, storedLists[2]);
  };
  TimeController::StaffAgeStep() = [] { EmployeeLists::AgeStaff(); };
  return true;
}

// Filled before main(): the hooks are made on first use, so the order in
// which the program's files start up does not matter.
const bool kConnected = Connect();

}  // namespace

bool EmployeeLists::Connected() { return kConnected; }
