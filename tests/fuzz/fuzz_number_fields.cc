// Fuzz target: the typed number fields (the sandbox's values, the clock's
// timer fields) and the release calendar's "dd.MM" dates. Whatever a player
// types, a field takes a whole number that is exactly what was typed, or
// refuses it, and never crashes.
#include <charconv>
#include <cstdlib>

#include "fuzz_support.h"
#include "market/components_presentation.h"
#include "os/os_clock.h"
#include "rewards/sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  int64_t sandbox = 0;
  if (Sandbox::ParseWhole(text, sandbox)) {
    // What reads is the typed number: written back it reads the same.
    int64_t again = 0;
    if (!Sandbox::ParseWhole(std::to_string(sandbox), again) || again != sandbox) std::abort();
  }
  long long clock = 0;
  if (OsClock::ParseWhole(std::string(text), clock)) {
    long long again = 0;
    if (!OsClock::ParseWhole(std::to_string(clock), again) || again != clock) std::abort();
  }
  ComponentsPresentation entry;
  entry.Date = std::string(text);
  (void)entry.Day();
  (void)entry.Month();
  (void)entry.CompareTo(entry);
  return 0;
}
