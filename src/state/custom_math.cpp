// Shared number formatting and small math; see custom_math.h.
#include "state/custom_math.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/numbers.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"

const std::array<std::string_view, 18> CustomMath::_numberSymbols = {"",  "k", "m", "b", "t", "q",  "Q",  "s",  "S",
                                                                     "o", "n", "d", "U", "D", "Qt", "Qd", "Sd", "St"};

namespace {

// |a| without overflow: the smallest 64-bit value has no positive twin.
uint64_t Magnitude(int64_t a) { return a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a); }

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    // A malformed byte counts as one character of its own.
    const size_t n = Utf8::Decode(text, i).length;
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// Colour channel as two hex digits: clamped to 0..1, scaled to 0..255 and rounded.
void AppendHexChannel(std::string& out, float channel) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
  int value = std::clamp(Num::RoundToInt(clamped * 255.0f), 0, 255);
  out += kDigits[value >> 4];
  out += kDigits[value & 15];
}

// The language's text for a format key, or `fallback` before any table is
// loaded or where the table lacks it.
std::string FormatKey(std::string_view key, std::string_view fallback) {
  return LanguageController::HasKey(key) ? LanguageController::GetString(key) : std::string(fallback);
}

// Spaces made no-break (U+00A0): a line is never broken inside an amount.
std::string NoBreak(std::string text) {
  static constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
  for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + kNoBreakSpace.size()))
    text.replace(at, 1, kNoBreakSpace);
  return text;
}

// The language's short unit for `groups` thousand-groups (1 thousands, 2
// millions, ...): the table's "format_short_units" lists them from the
// thousands up, split by "|" (" Mio." in German, "k" in English); a table
// without the key, or without that unit, writes the game's own letter.
std::string ShortUnit(int groups, std::string_view fallback) {
  static constexpr std::string_view kKey = "format_short_units";
  if (!LanguageController::HasKey(kKey)) return std::string(fallback);
  const std::string units = LanguageController::GetString(kKey);
  size_t start = 0;
  for (int i = 1; i < groups && start != std::string::npos; ++i) {
    start = units.find('|', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return std::string(fallback);
  const size_t end = units.find('|', start);
  std::string unit = units.substr(start, end == std::string::npos ? std::string::npos : end - start);
  return unit.empty() ? std::string(fallback) : NoBreak(std::move(unit));
}

}  // namespace

std::string CustomMath::GroupSeparator() {
  // An empty setting (or none) leaves the choice to the language.
  std::string chosen = Data::GetStringSetting("number_separator", "");
  if (chosen.empty()) chosen = FormatKey("format_group_separator", ",");
  return NoBreak(std::move(chosen));
}

std::string CustomMath::DecimalMark() { return FormatKey("format_decimal_mark", "."); }

std::string CustomMath::MoneyText(std::string_view figure) {
  std::string format = NoBreak(FormatKey("format_money", "{0}$"));
  const size_t at = format.find("{0}");
  if (at == std::string::npos) return std::string(figure) + format;  // a table without the slot still shows the sign
  return format.replace(at, 3, figure);
}

std::string CustomMath::Money(int64_t amount) { return MoneyText(FormatInt(amount)); }

std::string CustomMath::MoneyCents(int64_t cents) {
  // The parts are taken apart on the magnitude so that -5 cents keeps its sign
  // ("-0.05$") and the smallest value does not overflow when negated.
  const bool negative = cents < 0;
  const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
  const uint64_t rest = magnitude % 100;
  std::string figure = FormatInt(static_cast<int64_t>(magnitude / 100));
  figure.append(DecimalMark())
      .append(1, static_cast<char>('0' + rest / 10))
      .append(1, static_cast<char>('0' + rest % 10));
  return MoneyText((negative ? "-" : "") + figure);
}

std::string CustomMath::SignedMoney(int64_t amount) { return MoneyText((amount > 0 ? "+" : "") + FormatInt(amount)); }

std::string CustomMath::MoneyShort(int64_t amount) { return MoneyText(FormatInt3Symbols(amount)); }

std::string CustomMath::LocalDecimals(std::string_view text) {
  const std::string mark = DecimalMark();
  std::string out;
  out.reserve(text.size());
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  bool version = false;  // inside a figure that follows a name
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (digit(c) && (i == 0 || !digit(text[i - 1])) && (i == 0 || text[i - 1] != '.')) {
      // A new figure: a version when a letter and a space come before it.
      version = i >= 2 && text[i - 1] == ' ' && std::isalpha(static_cast<unsigned char>(text[i - 2]));
    }
    if (c == '.' && !version && i > 0 && i + 1 < text.size() && digit(text[i - 1]) && digit(text[i + 1]))
      out += mark;
    else
      out += c;
  }
  return out;
}

std::string CustomMath::DecimalText(float value) {
  if (std::isnan(value) || value == 0.0f) return "0";  // also turns -0 into 0
  char buffer[48];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (result.ec != std::errc()) return "0";
  return LocalDecimals(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::string CustomMath::FormatInt(int64_t a) {
  std::string digits = std::to_string(Magnitude(a));
  std::string out;
  const size_t len = digits.size();
  // The first group holds what is left over after whole groups of three.
  size_t first = len % 3 == 0 ? 3 : len % 3;
  out.append(digits, 0, first);
  const std::string separator = len > 3 ? GroupSeparator() : std::string();
  for (size_t p = first; p < len; p += 3) {
    out += separator;
    out.append(digits, p, 3);
  }
  return a < 0 ? "-" + out : out;
}

std::string CustomMath::FormatInt3Symbols(int64_t number) {
  // Built in one text: the rows on sale format their figures every day.
  std::string text = number < 0 ? "-" : "";
  const uint64_t magnitude = Magnitude(number);
  char buffer[32];
  if (magnitude < 1000) {
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
    return text.append(buffer, end);
  }

  // Whole thousand-groups: 1 for thousands, 2 for millions, ... 6 from 10^18.
  int groups = 0;
  uint64_t unit = 1;
  while (groups < 6 && magnitude / unit >= 1000) {
    unit *= 1000;
    ++groups;
  }
  // b = magnitude * 100 / 1000^groups, computed as magnitude / (1000^groups / 100)
  // so that it cannot overflow near the top of the 64-bit range.
  const uint64_t b = magnitude / (unit / 100);

  if (b > 9999) {
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, b / 100).ptr);
  } else {
    float value = Round(static_cast<float>(b) / 100.0f, b >= 1000 ? 1 : 2);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);  // shortest text that reads back
    const std::string_view figure(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t point = figure.find('.');
    if (point == std::string_view::npos) {
      text.append(figure);
    } else {
      text.append(figure.substr(0, point)).append(DecimalMark()).append(figure.substr(point + 1));
    }
  }
  return text.append(ShortUnit(groups, _numberSymbols[static_cast<size_t>(groups)]));
}

float CustomMath::Round(float f, int r) {
  // The small powers of ten, exact in a float, are taken from a table: the
  // rows on sale round their figures every day.
  static constexpr float kPowersOfTen[] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f};
  const double scale = static_cast<double>(r >= 0 && r < 5 ? kPowersOfTen[r] : Num::Pow(10.0f, static_cast<float>(r)));
  // nearbyint follows the default rounding mode: to nearest, halves to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(f) * scale) / scale);
}

int64_t CustomMath::Clamp(int64_t a, int64_t b, int64_t c) {
  if (a < b) return b;
  if (a > c) return c;
  return a;
}

int64_t CustomMath::Max(int64_t a, int64_t b) { return a > b ? a : b; }

int64_t CustomMath::Max(std::span<const int64_t> longs) {
  int64_t m = std::numeric_limits<int64_t>::min();
  for (int64_t v : longs) m = std::max(m, v);
  return m;
}

int64_t CustomMath::Min(std::span<const int64_t> longs) {
  int64_t m = std::numeric_limits<int64_t>::max();
  for (int64_t v : longs) m = std::min(m, v);
  return m;
}

namespace {
template <typename T>
int64_t WrappedTotal(std::span<const T> arr) {
  int64_t total = 0;
  for (T v : arr) total = Num::WrapAdd64(total, static_cast<int64_t>(v));
  // A total that wrapped past the top lands far below zero; it stands for
  // "more than we can count", which the game shows as the limit.
  if (total < -CustomMath::kLargeValueLimit) return CustomMath::kLargeValueLimit;
  return total;
}
}  // namespace

int64_t CustomMath::Sum(std::span<const int64_t> arr) { return WrappedTotal(arr); }
int64_t CustomMath::Sum(std::span<const int32_t> arr) { return WrappedTotal(arr); }

int64_t CustomMath::CorrectedMaxValue(std::span<const int64_t> values) {
  int64_t m = std::max<int64_t>(Max(values), 0);
  if (m <= kLargeValueLimit) return m;
  bool any = false;
  int64_t best = std::numeric_limits<int64_t>::min();
  for (int64_t v : values) {
    // A wrapped value lies beyond either end; neither may stand in for the maximum.
    if (v > kLargeValueLimit || v < -kLargeValueLimit) continue;
    best = any ? std::max(best, v) : v;
    any = true;
  }
  return any ? best : 0;
}

namespace {
// The mean of 64-bit values, totalled in 128 bits: a mean of in-range values
// is always in range, even when their plain 64-bit total would wrap.
int64_t TruncatedMean(std::span<const int64_t> values, bool removeZeros) {
  __int128 total = 0;
  int64_t count = 0;
  for (int64_t v : values) {
    if (removeZeros && v == 0) continue;
    total += v;
    ++count;
  }
  if (count == 0) return 0;
  return static_cast<int64_t>(total / count);  // C++ division truncates toward zero
}
}  // namespace

int64_t CustomMath::Average(std::span<const int64_t> sum) { return TruncatedMean(sum, false); }

int64_t CustomMath::Average(std::span<const int64_t> sum, bool removeZeros) { return TruncatedMean(sum, removeZeros); }

float CustomMath::Average(std::span<const float> sum) {
  if (sum.empty()) return 0.0f;
  float total = 0.0f;
  for (float v : sum) total += v;
  return total / static_cast<float>(sum.size());
}

std::string CustomMath::ColorString(std::string_view s, std::string_view hex) {
  std::string out = "<color=\"";
  out += hex;
  out += "\">";
  out += s;
  out += "</color>";
  return out;
}

std::string CustomMath::ColorString(std::string_view s, const Color& c) {
  std::string hex = "#";
  AppendHexChannel(hex, c.r);
  AppendHexChannel(hex, c.g);
  AppendHexChannel(hex, c.b);
  AppendHexChannel(hex, c.a);
  return ColorString(s, hex);
}

std::string CustomMath::WattsString(int64_t watts) { return std::to_string(watts) + " W"; }

std::string CustomMath::YearsString(int years) {
  if (Data::Language != 1) return LanguageController::GetCountString(years, "year", "years");
  // Russian picks the plural by the last digit, except that 11 to 14 always
  // take the genitive plural ("11 лет", not "11 год").
  const int64_t n = years < 0 ? -static_cast<int64_t>(years) : years;
  const int64_t lastTwo = n % 100;
  const int64_t d = n % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return "лет";
  if (d == 1) return "год";
  if (d >= 2 && d <= 4) return "года";
  return "лет";
}

float CustomMath::GetAngleFromVectorFloat(Vector2 dir) {
  float x = 0.0f;
  float y = 0.0f;
  const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (length > 0.00001f) {
    x = dir.x / length;
    y = dir.y / length;
  }
  float angle = std::atan2(y, x) * 57.29578f;
  if (angle < 0.0f) angle += 360.0f;
  // A tiny negative angle plus 360 rounds up to 360 in float; that is 0.
  if (!(angle < 360.0f)) angle = 0.0f;
  return angle;
}

std::string CustomMath::ToLimitedString(std::string_view instance, std::string_view validCharacters) {
  const std::vector<std::string_view> valid = SplitCharacters(validCharacters);
  std::string out;
  for (std::string_view ch : SplitCharacters(instance)) {
    if (std::find(valid.begin(), valid.end(), ch) != valid.end()) out += ch;
  }
  return out;
}
