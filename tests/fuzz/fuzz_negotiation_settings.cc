// Fuzz target: a product's stored negotiation settings. Reading them must
// never crash, hang or leak; settings that read hold finite shares, write a
// text that reads back to the same settings, and stay finite when clamped.
#include <cmath>

#include "designer/negotiation_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::optional<NegotiationsSettings> settings = NegotiationsSettings::FromJson(FuzzSupport::Text(data, size));
  if (!settings) return 0;
  if (!std::isfinite(settings->minimalAcceptedMult) || !std::isfinite(settings->negotiationsRequestedMult))
    __builtin_trap();
  const std::optional<NegotiationsSettings> again = NegotiationsSettings::FromJson(settings->ToJson());
  if (!again || !(*again == *settings)) __builtin_trap();
  const NegotiationsSettings clamped = ClampNegotiationsSettings(*settings, 1000, 600);
  if (clamped.minimalAcceptedMult < 0.6f || clamped.minimalAcceptedMult > 1.0f) __builtin_trap();
  return 0;
}
