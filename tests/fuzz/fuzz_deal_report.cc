// Fuzz target: one saved line of the deals report. A damaged line gives
// nothing; a line that reads writes a line that reads back the same, so an
// uncollected report survives any number of saves.
#include <cstdlib>

#include "fuzz_support.h"
#include "simulation/partnership_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::optional<DealReport> report = DealReport::FromJson(FuzzSupport::Text(data, size));
  if (!report) return 0;
  const std::optional<DealReport> again = DealReport::FromJson(report->ToJson());
  if (!again || *again != *report) std::abort();
  (void)PartnershipController::SignedMoney(report->Revenue);
  return 0;
}
