// Small rules shared by the plain events and the dilemmas: texts with
// values, amounts rounded to whole thousands, the products on sale read
// safely from the save, and salary rises.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "management/employee.h"
#include "state/custom_math.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"

namespace EventRules {

// A capitalised text with its {0}, {1} ... filled.
inline std::string Text(const std::string& key, const std::vector<std::string>& args = {}) {
  return TextFormat::FormatOrRaw(LanguageController::GetCapString(key), args);
}
// An amount of money as the language writes it, and a plain count.
inline std::string Money(int64_t amount) { return CustomMath::Money(amount); }
inline std::string Count(int64_t n) { return CustomMath::FormatInt(n); }
inline int64_t Thousands(int64_t v) { return v / 1000 * 1000; }

// One product on sale: its kind's key and number.
struct SaleRow {
  int kind = 0;
  int id = 0;
  const std::string& Key() const { return Variables::OfficeKeys[static_cast<size_t>(kind)]; }
  std::string Field(const char* field) const { return Variables::ProductKey(Key(), field, id); }
};

// The rows of the products on sale whose kind is a real kind (a damaged row is skipped).
std::vector<SaleRow> SaleRows();
// A uniformly drawn row on sale, or nothing when none is on sale.
std::optional<SaleRow> RandomSaleRow();

// salary x (100 + p) / 100 in whole numbers, at most `cap`, never lower than before.
inline void RaiseSalary(Employee& e, int p, int64_t cap) {
  const int64_t raised = std::min<int64_t>(static_cast<int64_t>(e.salary) * (100 + p) / 100, cap);
  e.salary = static_cast<int32_t>(std::max<int64_t>(raised, e.salary));
}

}  // namespace EventRules
