// Fuzz target: the saved marketing state. A damaged record is refused with a
// reason and leaves the state untouched; a record that reads keeps its numbers
// in their ranges and writes a record that reads back to the same text.
#include <cstdlib>

#include "fuzz_support.h"
#include "management/marketing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  MarketingData state;
  std::string error;
  if (!ReadMarketingData(FuzzSupport::Text(data, size), state, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (state.totalEffectiveness < 0 || state.totalEffectiveness > 100 || state.totalExpenses < 0) std::abort();
  for (int32_t level : state.upgradeLevels)
    if (level < 0 || level > Marketing::kMaxLevel) std::abort();
  const std::string once = MarketingDataToJson(state);
  MarketingData again;
  if (!ReadMarketingData(once, again, error) || MarketingDataToJson(again) != once) std::abort();
  return 0;
}
