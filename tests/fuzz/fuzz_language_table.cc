// Fuzz target: a language table text ("Languages/lang-N"), as a player's own
// translation or a damaged install could hold it. Reading it, and upper-casing
// its texts as the screens do, must never crash, hang or leak.
#include "fuzz_support.h"
#include "state/language_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  LanguageController::Language table;
  if (!LanguageController::ParseLanguage(FuzzSupport::Text(data, size), table)) return 0;
  for (const auto& row : table.values) {
    (void)LanguageController::CapitalizeFirst(row.value);
    (void)LanguageController::ToUpper(row.value);
  }
  return 0;
}
