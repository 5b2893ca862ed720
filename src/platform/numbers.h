// Numeric helpers every game formula shares, so that each one truncates,
// converts and divides the same way and none of them meets undefined
// behaviour (float-to-integer casts of NaN or out-of-range values are UB in C++).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Num {

// The one power helper: single precision, as the game's formulas are.
inline float Pow(float base, float exponent) { return std::pow(base, exponent); }

// Truncates toward zero into a 32-bit int. NaN gives 0; values beyond the
// range clamp to its ends.
inline int32_t FloatToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Truncates toward zero into a 64-bit integer with the same rules.
inline int64_t ToLong(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

// Rounds to the nearest integer (halves away from zero) into 32 bits.
inline int32_t RoundToInt(double value) { return FloatToInt(std::round(value)); }

// Division that answers `fallback` where the divisor is zero.
template <typename T>
inline T SafeDiv(T numerator, T denominator, T fallback = T{}) {
  if (denominator == T{}) return fallback;
  if constexpr (std::numeric_limits<T>::is_integer && std::numeric_limits<T>::is_signed) {
    // The one integer division that overflows: the smallest value by -1.
    if (denominator == T{-1} && numerator == std::numeric_limits<T>::min()) return std::numeric_limits<T>::max();
  }
  return numerator / denominator;
}

// Addition of 64-bit values that stops at the ends of the range instead of wrapping.
inline int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// The sum of 64-bit values, added in a wider type and only then bounded to
// the range, so the order of the values never changes the answer (stopping
// at the end after each step would make MAX + MAX + MIN come to -1).
template <typename Range>
inline int64_t SaturatingSum(const Range& values) {
  __int128 sum = 0;
  for (int64_t v : values) sum += v;  // 2^64 values would be needed to leave the wider range
  if (sum > std::numeric_limits<int64_t>::max()) return std::numeric_limits<int64_t>::max();
  if (sum < std::numeric_limits<int64_t>::min()) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(sum);
}

// Subtraction of 64-bit values that stops at the ends of the range instead of wrapping.
inline int64_t SaturatingSub(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r))
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// A float brought into [lo, hi]; NaN (which no comparison orders) gives `fallback`.
inline float Bounded(float value, float lo, float hi, float fallback) {
  if (std::isnan(value)) return fallback;
  return value < lo ? lo : (value > hi ? hi : value);
}

// Two's-complement wrapping arithmetic, for the few sums the game lets wrap on purpose.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int64_t WrapAdd64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
inline int64_t WrapMul64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

}  // namespace Num
