// Writer, reader and panel rows of the rating analysis; see rating_analysis.h.
#include "release/rating_analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

// Keeps rating terms in insertion order and turns them into save text and back, then into rows a
// panel can draw. Data flows from the map through ToString into the save, and later through Parse
// into BuildPanel, which hands each term to RatingAnalysisRow::Initialize. Reading is all or
// nothing: one malformed key or number discards the whole text, so a panel is never built from
// part of an analysis. Rows are found by linear search, which also keeps keys unique.
void RatingAnalysisMap::Set(const std::string& key, RatingAnalysisValue v) {
  for (auto& row : _rows) {
    if (row.first == key) {
      row.second = v;
      return;
    }
  }
  _rows.emplace_back(key, v);
}

// The pointer leads into the row vector, so a later Set that appends a row may leave it dangling.
// An unknown key gives nullptr.
const RatingAnalysisValue* RatingAnalysisMap::Find(std::string_view key) const {
  for (const auto& row : _rows)
    if (row.first == key) return &row.second;
  return nullptr;
}

namespace RatingAnalysis {

std::string FloatText(float value) {
  // NaN is written as 0 because ParseFloat refuses it, and one refused number costs the whole
  // analysis.
  if (std::isnan(value)) return "0";
  if (value == 0.0f) return "0";  // also turns -0 into 0
  char buf[48];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  if (res.ec != std::errc()) return "0";
  return std::string(buf, res.ptr);
}

std::optional<float> ParseFloat(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus, so it is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  float v = 0.0f;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number has to use up the whole text: "0,5" stops at the comma and is refused rather than
  // read as 0.
  if (res.ec != std::errc() || res.ptr != text.data() + text.size()) return std::nullopt;
  // from_chars also understands "inf" and "nan", which must not reach the panel's arithmetic.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

namespace {

// The parts are views into `text` and live only as long as its buffer. Empty parts are kept, so
// "a;" gives "a" and "", and an empty text gives one empty part; Parse relies on this to notice
// missing fields.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::string ToString(const RatingAnalysisMap& map) {
  // Parse answers an empty text with nothing, so an empty map does not come back as an empty map.
  if (map.empty()) return {};
  std::string keys, values;
  bool first = true;
  for (const auto& [key, v] : map.Rows()) {
    if (!first) {
      keys += ';';
      values += '/';
    }
    first = false;
    // Keys are written as they are, so they must not contain ';' or '|'. Rows a (0.5, max 1, min
    // 0) and b (-0.25, 0, 0) give "a;b|0.5;1;0/-0.25;0;0".
    keys += key;
    values += FloatText(v.value) + ";" + FloatText(v.max) + ";" + FloatText(v.min);
  }
  return keys + "|" + values;
}

std::optional<RatingAnalysisMap> Parse(std::string_view text) {
  const auto halves = Split(text, '|');
  if (halves.size() != 2 || halves[0].empty() || halves[1].empty()) return std::nullopt;
  const auto keys = Split(halves[0], ';');
  const auto triples = Split(halves[1], '/');
  // Keys and triples are paired by position, so a differing count would give terms the wrong
  // numbers.
  if (keys.size() != triples.size()) return std::nullopt;
  RatingAnalysisMap map;
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty()) return std::nullopt;
    const auto numbers = Split(triples[i], ';');
    if (numbers.size() != 3) return std::nullopt;
    auto v = ParseFloat(numbers[0]);
    auto mx = ParseFloat(numbers[1]);
    auto mn = ParseFloat(numbers[2]);
    if (!v || !mx || !mn) return std::nullopt;
    // The key is copied, so the map does not depend on the text it was read from. A repeated key
    // keeps its first position and takes the last numbers.
    map.Set(std::string(keys[i]), {*v, *mx, *mn});
  }
  return map;
}

RatingAnalysisPanel BuildPanel(const std::string& title, float totalRating, const RatingAnalysisMap& ratings) {
  RatingAnalysisPanel panel;
  panel.title = title;
  // Must come before the clamp below, which would let NaN through.
  if (!std::isfinite(totalRating)) totalRating = 0.0f;
  panel.analysisRatingText = CustomMath::DecimalText(CustomMath::Round(totalRating, 1)) + " / 10";
  // The bar uses the unrounded total and stops at full, while the text is not limited.
  panel.analysisRatingProgressBar = std::clamp(totalRating / 10.0f, 0.0f, 1.0f);
  for (const auto& [key, v] : ratings.Rows()) {
    RatingAnalysisRow row;
    row.Initialize(key, v.value, v.max, v.min);
    panel.rows.push_back(std::move(row));
  }
  return panel;
}

RatingAnalysisPanel BuildPanel(const std::string& title, int price, float totalRating,
                               const RatingAnalysisMap& ratings) {
  return BuildPanel(title + " | " + CustomMath::Money(price), totalRating, ratings);
}

std::optional<RatingAnalysisPanel> BuildPanel(int officeID, int id) {
  if (officeID < 0 || officeID >= Variables::KIND_COUNT) return std::nullopt;
  const std::string& K = Variables::OfficeKeys[static_cast<size_t>(officeID)];
  const std::string n = std::to_string(id);
  auto map = Parse(Data::GetString(K + "RatingAnalysis" + n, ""));
  if (!map) return std::nullopt;
  return BuildPanel(Data::GetString(K + "Name" + n, ""), Data::GetInt(K + "Price" + n, 0),
                    Data::GetFloat(K + "Rating" + n, 0.0f), *map);
}

}  // namespace RatingAnalysis

void RatingAnalysisRow::Initialize(const std::string& titleKey, float value, float maxValue, float minValue) {
  // Rounding comes first so that text, bar and colour agree: -0.004 counts as 0 and is not
  // coloured as a penalty.
  const float v = CustomMath::Round(std::isfinite(value) ? value : 0.0f, 2);
  titleText = LanguageController::GetCapString(titleKey);
  _descriptionKey = titleKey + ".description";
  infoButton = LanguageController::HasKey(_descriptionKey);
  if (maxValue != 0.0f) {
    ratingText = CustomMath::DecimalText(v) + " / " + CustomMath::DecimalText(maxValue);
    const float range = maxValue - minValue;
    // A zero range has to be caught here, before the division.
    if (minValue == v || range == 0.0f) {
      ratingProgressBar = 0.0f;
    } else {
      // For value 0.5, max 1 and min -0.5 the range is 1.5: the value ends at 1 / 1.5 = 0.67 and
      // zero sits at 0.5 / 1.5 = 0.33, so the fill lies between them.
      ratingProgressBar = std::clamp((v - minValue) / range, 0.0f, 1.0f);
    }
    ratingZero = range > 0.0f && minValue < 0.0f ? std::clamp(-minValue / range, 0.0f, 1.0f) : 0.0f;
  } else {
    // A bonus or a penalty without a scale: zero in the middle, and the
    // value fills its own half.
    ratingText = v > 0.0f ? "+" + CustomMath::DecimalText(v) : CustomMath::DecimalText(v);
    ratingZero = 0.5f;
    ratingProgressBar = v > 0.0f ? 1.0f : v < 0.0f ? 0.0f : 0.5f;
  }
  const float light = 200.0f / 255.0f;
  if (v < 0.0f) {
    color[0] = 1.0f, color[1] = light, color[2] = light;
  } else if (v > 0.0f && maxValue == 0.0f) {
    color[0] = light, color[1] = 1.0f, color[2] = light;
  } else {
    color[0] = color[1] = color[2] = 1.0f;
  }
}
