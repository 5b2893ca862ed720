// The employee lists and their hand-over to the slot record and the clock.
#include "management/employee_lists.h"

#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"

std::vector<Employee> EmployeeLists::MyEmployees;
std::vector<Employee> EmployeeLists::FreeSearchEmployees;
std::vector<Employee> EmployeeLists::PayedSearchEmployees;

Json EmployeeLists::ListJson(const std::vector<Employee>& list) {
  Json j = Json::array();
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

bool Connect() {
  Data::EmployeeRecordHooks& hooks = Data::EmployeeHooks();
  hooks.readList = [](const Json& stored, Json& written, std::string& error) {
    std::vector<Employee> list;
    if (!EmployeeLists::ReadList(stored, list, error)) return false;
    written = EmployeeLists::ListJson(list);
    return true;
  };
  hooks.adopt = [](const Data::SaveObject& record) {
    AdoptList(record.MyEmployees, EmployeeLists::MyEmployees, "MyEmployees");
    AdoptList(record.FreeSearchEmployees, EmployeeLists::FreeSearchEmployees, "FreeSearchEmployees");
    AdoptList(record.PayedSearchEmployees, EmployeeLists::PayedSearchEmployees, "PayedSearchEmployees");
  };
  hooks.store = [](Data::SaveObject& record) {
    record.MyEmployees = EmployeeLists::ListJson(EmployeeLists::MyEmployees);
    record.FreeSearchEmployees = EmployeeLists::ListJson(EmployeeLists::FreeSearchEmployees);
    record.PayedSearchEmployees = EmployeeLists::ListJson(EmployeeLists::PayedSearchEmployees);
  };
  TimeController::StaffAgeStep() = [] { EmployeeLists::AgeStaff(); };
  return true;
}

// Filled before main(): the hooks are made on first use, so the order in
// which the program's files start up does not matter.
const bool kConnected = Connect();

}  // namespace

bool EmployeeLists::Connected() { return kConnected; }
