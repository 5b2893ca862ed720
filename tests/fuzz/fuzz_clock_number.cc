// Fuzz target: one part of a stored date text, as the clock reads it. It must
// never crash, and it reads exactly the texts that are one whole number in the
// int range, with spaces around it and at most one sign, as that number.
#include <cstdint>

#include "fuzz_support.h"
#include "simulation/time_controller.h"

namespace {
// The same rule, spelled out digit by digit.
bool Plain(std::string_view text, int& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
    if (value > int64_t{INT32_MAX} + 1) return false;
  }
  if (negative) value = -value;
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  int read = 0, expected = 0;
  const bool reads = ClockText::ReadWholeNumber(text, read);
  if (reads != Plain(text, expected) || (reads && read != expected)) __builtin_trap();
  return 0;
}
