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

  // Digits grouped by three with the "number_separator" setting (default ","),
  // "-" in front when negative: 1234567 -> "1,234,567".
  static std::string FormatInt(int64_t a);
  // Three significant figures and a magnitude suffix: 1234567 -> "1.23m".
  static std::string FormatInt3Symbols(int64_t number);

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
