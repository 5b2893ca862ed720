// Names of the player's products: a series name and a model name, joined by a
// blank. A series keeps its name, its latest model, look and levels across its
// products; a name may be used once per kind (all three PC types together),
// unless the product that had it was cancelled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ProductNames {
 public:
  // Empty or white space only.
  static bool IsBlank(std::string_view text);

  // The series names stored under prefix P ("<P>Series").
  static std::vector<std::string> Series(std::string_view prefix);
  // "<P>SeriesOrder", most recently used first, made safe to index: entries
  // outside the series list and repeats (a damaged save) are dropped and
  // series the order lacks are appended in creation order.
  static std::vector<int> SeriesOrder(std::string_view prefix);

  // Checks a name for kind `kind` under series prefix `prefix`. `selSeries` is
  // the chosen series index, equal to the series count for a new series named
  // `seriesInput`. Answers the text key that tells what is wrong
  // ("enter_series_name", "enter_model_name", "series_name_used",
  // "model_name_used"), or an empty text with the full name in `productName`.
  static std::string ValidateName(int kind, std::string_view prefix, int selSeries, std::string_view seriesInput,
                                  std::string_view modelInput, std::string& productName);

  // Whether a product of kind `kind` that was not cancelled has this name.
  static bool NameUsed(int kind, std::string_view name);
};
