// Series lists and name checks of the player's products.
#include "designer/product_names.h"

#include <algorithm>

#include "state/data.h"
#include "state/variables.h"

bool ProductNames::IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
}

std::vector<std::string> ProductNames::Series(std::string_view prefix) {
  return Data::GetStringArray(std::string(prefix) + "Series");
}

// Builds a full permutation of the series indexes. With three series and a stored order of 2, 5,
// 2, 0, the 5 and the second 2 are dropped and 1 is appended, giving 2, 0, 1.
std::vector<int> ProductNames::SeriesOrder(std::string_view prefix) {
  const int count = static_cast<int>(Series(prefix).size());
  std::vector<int> order;
  std::vector<bool> seen(count, false);
  for (int s : Data::GetIntArray(std::string(prefix) + "SeriesOrder")) {
    // The range tests come first, so a bad index never reaches `seen`.
    if (s < 0 || s >= count || seen[s]) continue;
    seen[s] = true;
    order.push_back(s);
  }
  for (int s = 0; s < count; ++s)
    if (!seen[s]) order.push_back(s);
  return order;
}

bool ProductNames::NameUsed(int kind, std::string_view name) {
  // The kind indexes OfficeKeys below, so it has to be in range here.
  if (kind < 0 || kind >= Variables::KIND_COUNT) return false;
  const std::string& K = Variables::OfficeKeys[kind];
  const int amount = Data::GetInt(K + "Amount");
  for (int i = 0; i < amount; ++i) {
    const std::string n = std::to_string(i);
    // A cancelled product keeps its number but frees its name.
    if (!Data::GetBool(K + "DevCanceled" + n) && Data::GetString(K + "Name" + n) == name) return true;
  }
  return false;
}

std::string ProductNames::ValidateName(int kind, std::string_view prefix, int selSeries, std::string_view seriesInput,
                                       std::string_view modelInput, std::string& productName) {
  const std::vector<std::string> series = Series(prefix);
  // Every index outside the list counts as a new series, so `series[selSeries]` below is read only
  // with a valid one.
  const bool newSeries = selSeries < 0 || selSeries >= static_cast<int>(series.size());
  if (newSeries && IsBlank(seriesInput)) return "enter_series_name";
  if (IsBlank(modelInput)) return "enter_model_name";
  // The comparison is exact, so names that differ in case are different series.
  if (newSeries && std::find(series.begin(), series.end(), seriesInput) != series.end()) return "series_name_used";
  const std::string name = (newSeries ? std::string(seriesInput) : series[selSeries]) + " " + std::string(modelInput);
  if (NameUsed(kind, name)) return "model_name_used";
  // Written only on success; after an error key the caller's text is unchanged.
  productName = name;
  return {};
}
