// Fuzz target: the date and version texts a save holds (a day as "d.M.yyyy",
// the version that wrote the save). Reading them must never crash, hang or
// leak, whatever digits or separators they hold.
#include "fuzz_support.h"
#include "simulation/initialization.h"
#include "simulation/time_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  (void)TimeController::GetTotalDays(text);
  (void)Initialization::IsRefusedSaveVersion(text);
  return 0;
}
