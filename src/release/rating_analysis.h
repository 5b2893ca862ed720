// The rating analysis: how a product's rating came about, one row per term of
// the rating model with its value and range. The rating collects the rows
// while it computes, stores them with the product as a short text
// ("<K>RatingAnalysis<n>": keys joined by ";", "|", then value;max;min triples
// joined by "/"), and the analysis panel reads that text back. Numbers are
// always written with a decimal point, whatever the machine's locale, so a
// save moved between machines reads the same.
//
// The panel itself is drawn elsewhere; RatingAnalysisPanel here is what it
// shows (title, total, rows with their texts, bar fills and colours).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One analysis row's numbers: the term's value and the range it can take.
struct RatingAnalysisValue {
  float value = 0.0f;
  float max = 0.0f;
  float min = 0.0f;
  bool operator==(const RatingAnalysisValue&) const = default;
};

// Rows in the order they were added. Adding a key that is already there
// replaces its numbers in place.
class RatingAnalysisMap {
 public:
  void Set(const std::string& key, RatingAnalysisValue v);
  const std::vector<std::pair<std::string, RatingAnalysisValue>>& Rows() const { return _rows; }
  const RatingAnalysisValue* Find(std::string_view key) const;
  size_t size() const { return _rows.size(); }
  bool empty() const { return _rows.empty(); }
  bool operator==(const RatingAnalysisMap&) const = default;

 private:
  std::vector<std::pair<std::string, RatingAnalysisValue>> _rows;
};

// One row of the analysis panel, ready to draw.
struct RatingAnalysisRow {
  std::string titleText;   // the row key's text, capitalised
  std::string ratingText;  // "0.5 / 0.5", "-0.1" or "+0.25"
  // The bar's fill runs from where zero sits on it to where the value does
  // (both 0..1): a negative value grows left from its zero line, a positive
  // one right. Rows that cannot go below zero have their zero at the left end.
  float ratingProgressBar = 0;  // where the value ends
  float ratingZero = 0;         // where zero sits
  float color[3] = {1, 1, 1};   // text colour (light red, light green or white)
  bool infoButton = false;      // the language table explains this row
  std::string _descriptionKey;  // row key + ".description"

  // Fills the row from a term (value rounded to two decimals).
  void Initialize(const std::string& titleKey, float value, float maxValue, float minValue);
};

// What the analysis panel shows for one product.
struct RatingAnalysisPanel {
  std::string title;                    // "name | price$"
  std::string analysisRatingText;       // "7.2 / 10"
  float analysisRatingProgressBar = 0;  // total / 10
  std::vector<RatingAnalysisRow> rows;  // one per stored term, in order
};

namespace RatingAnalysis {

// The text form of a single-precision number: shortest digits that read back
// the same, '.' as decimal point, no grouping ("0.25", "-0.75", "1.06066").
std::string FloatText(float value);
// Reads a number written by FloatText; nothing for anything else.
std::optional<float> ParseFloat(std::string_view text);

// The stored text of an analysis map. An empty map gives an empty text.
std::string ToString(const RatingAnalysisMap& map);
// Reads a stored text back. A text that is not in the writer's form (edited
// or truncated saves) gives nothing rather than a half-read map.
std::optional<RatingAnalysisMap> Parse(std::string_view text);

// The panel of product `id` of kind `officeID` from its stored keys; nothing
// when the product has no readable analysis.
std::optional<RatingAnalysisPanel> BuildPanel(int officeID, int id);
// The panel from a title, a price, a total and the rows.
RatingAnalysisPanel BuildPanel(const std::string& title, int price, float totalRating,
                               const RatingAnalysisMap& ratings);
RatingAnalysisPanel BuildPanel(const std::string& title, float totalRating, const RatingAnalysisMap& ratings);

}  // namespace RatingAnalysis
