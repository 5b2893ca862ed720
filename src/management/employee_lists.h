// The three employee lists of the loaded slot: the staff (index = office
// seat) and the free and paid-search candidates (newest first). A hired
// person lives only in MyEmployees: hiring moves the record out of its
// candidate list, so no person is ever counted twice.
//
// The slot record in the store keeps these lists in their saved (JSON) form.
// This file connects them to it as the program starts: a loaded, fresh or
// reset slot hands its lists here, every save takes them back, and a stored
// text is read through ReadList, so a list whose records cannot be read makes
// the whole slot unreadable. The year end of the clock ages the staff here.
#pragma once

#include <string>
#include <vector>

#include "management/employee.h"

struct EmployeeLists {
  static std::vector<Employee> MyEmployees;
  static std::vector<Employee> FreeSearchEmployees;
  static std::vector<Employee> PayedSearchEmployees;

  // A list as it is saved: an array of the records in their order.
  static Json ListJson(const std::vector<Employee>& list);
  // Reads a saved list; false with the reason ("[2].salary: ...") and `out`
  // untouched when a record cannot be read.
  static bool ReadList(const Json& stored, std::vector<Employee>& out, std::string& error);

  // Adds a year to the age of every employee of the staff.
  static void AgeStaff();

  // Whether the store and the clock reach these lists (always, once the
  // program has started; a program that never names the lists may leave
  // this file out, and then the slot record keeps the lists it read).
  static bool Connected();
};
