// Fuzz target: the share kept with an answered deal request (the end of a
// stored "day|company|office|id|share" line). It must never crash; a share
// that reads is within (0, 1], and the share written back as the game writes
// it reads back the same, so a deal booked again after a reload keeps it.
#include <cmath>

#include "fuzz_support.h"
#include "simulation/partnership_controller.h"
#include "state/json_fields.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::optional<float> mult = PartnershipController::AnsweredMult(FuzzSupport::Text(data, size));
  if (!mult) return 0;
  if (!std::isfinite(*mult) || *mult <= 0.0f || *mult > 1.0f) __builtin_trap();
  const std::optional<float> again = PartnershipController::AnsweredMult(JsonFields::FloatValue(*mult).dump());
  if (!again || *again != *mult) __builtin_trap();
  return 0;
}
