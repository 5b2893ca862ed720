// Small numeric and text helpers every screen shares: how money and counts are
// shown (grouped digits, or three figures with a magnitude suffix), rounding,
// clamping, sums and maxima that know about the game's overflow limit,
// averages, rich-text colouring, the word for "years", and a few odds and ends.
// Money and counts are signed 64-bit integers throughout the game.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/random.h"
#include "state/value_types.h"

class CustomMath {
 public:
  // Totals above this are treated as overflowed: incomes saturate just below
  // the largest 64-bit value, so anything past this limit came from wrapping.
  static constexpr int64_t kLargeValueLimit = 9'000'000'000'000'000'000LL;

  // Magnitude suffixes, indexed by the number of thousand-groups. A 64-bit
  // value reaches index 6 at most; the rest are kept for completeness.
  static const std::array<std::string_view, 18> _numberSymbols;

  // Read by the main menu; nothing in the game sets it.
  static inline bool Initialized = false;

  // The mark between digit groups: the player's "number_separator" setting
  // when one is chosen, else the language's "format_group_separator" ("," in
  // English, a space in French). A space is always a no-break space, so that
  // an amount never breaks across lines.
  static std::string GroupSeparator();
  // The language's decimal mark ("format_decimal_mark": "." in English, ","
  // in German).
  static std::string DecimalMark();

  // Digits grouped by three with GroupSeparator, "-" in front when negative:
  // 1234567 -> "1,234,567".
  static std::string FormatInt(int64_t a);
  // Three significant figures and a magnitude suffix, with the language's
  // decimal mark: 1234567 -> "1.23m" ("1,23m" in German).
  static std::string FormatInt3Symbols(int64_t number);

  // An amount of money as the language writes it: FormatInt placed in the
  // language's "format_money" ("{0}$" in English: "1,234$"; "{0} $" in
  // French: "1 234 $"), every space in it a no-break space.
  static std::string Money(int64_t amount);
  // An amount given in cents, with two decimals after the language's
  // decimal mark: 499 -> "4.99$" ("4,99 $" in French).
  static std::string MoneyCents(int64_t cents);
  // Money with "+" in front of a positive amount: "+1,234$", "0$", "-5$".
  static std::string SignedMoney(int64_t amount);
  // The same with the short figure of FormatInt3Symbols: "1.23m$".
  static std::string MoneyShort(int64_t amount);
  // An already written figure ("+1,234", "1.2m", "-") put in the money
  // format, for the few places that build the figure themselves.
  static std::string MoneyText(std::string_view figure);
  // A shown value with the decimal point of each figure written as the
  // language's decimal mark: "1.6 nm" -> "1,6 nm" in German. A figure that
  // follows a name ("USB 3.1", "Shader Model 7.5") is a version and keeps
  // its point. For values and ratings, never for dates.
  static std::string LocalDecimals(std::string_view text);
  // The shortest text that reads back as `value`, with the language's
  // decimal mark: 7.5 -> "7.5" ("7,5" in German); NaN and -0 show "0".
  static std::string DecimalText(float value);

  // `f` rounded to `r` decimals, halves to the even neighbour.
  static float Round(float f, int r);
  // `b` when a < b, `c` when a > c, else `a`.
  static int64_t Clamp(int64_t a, int64_t b, int64_t c);
  static int64_t Max(int64_t a, int64_t b);
  // Largest element; the smallest 64-bit value for an empty list.
  static int64_t Max(std::span<const int64_t> longs);
  // Smallest element; the largest 64-bit value for an empty list.
  static int64_t Min(std::span<const int64_t> longs);

  // Total of the elements; a total that wrapped past the top of the range
  // (and so reads below minus the limit) answers the limit instead.
  static int64_t Sum(std::span<const int64_t> arr);
  static int64_t Sum(std::span<const int32_t> arr);
  // The largest value that is not an overflow: values beyond the limit at
  // either end are ignored; a negative overall maximum counts as 0.
  static int64_t CorrectedMaxValue(std::span<const int64_t> values);

  // Mean truncated toward zero; 0 for an empty list.
  static int64_t Average(std::span<const int64_t> sum);
  // With `removeZeros`, divides by the number of non-zero elements only.
  static int64_t Average(std::span<const int64_t> sum, bool removeZeros);
  // Float mean; 0 for an empty list.
  static float Average(std::span<const float> sum);

  // Wraps `s` in the interface's colour tag: <color="#RRGGBBAA">s</color>.
  static std::string ColorString(std::string_view s, std::string_view hex);
  static std::string ColorString(std::string_view s, const Color& c);

  // A power in watts as the component tables write it: 32 -> "32 W".
  static std::string WattsString(int64_t watts);

  // The word that follows a number of years, in the current language.
  static std::string YearsString(int years);

  // Direction of a vector in degrees, from 0 inclusive to 360 exclusive.
  static float GetAngleFromVectorFloat(Vector2 dir);

  // `instance` with every character not in `validCharacters` removed, order
  // kept. Characters are whole UTF-8 code points.
  static std::string ToLimitedString(std::string_view instance, std::string_view validCharacters);

  // Shuffles in place (Fisher-Yates from the end) on the game's random engine,
  // so that seeded runs stay repeatable.
  template <typename T>
  static void Shuffle(std::vector<T>& array) {
    Random::Shuffle(array);
  }
};
