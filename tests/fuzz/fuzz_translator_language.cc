// Fuzz target: a language file as the translator reads it (new-entry marks
// kept). A file that reads is written again as a file that reads back to the
// same text, so a translation run never loses an entry.
#include <cstdlib>

#include "fuzz_support.h"
#include "tools/language_translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  LanguageController::Language table;
  if (!LanguageTranslator::ParseRaw(FuzzSupport::Text(data, size), table)) return 0;
  const std::string once = LanguageTranslator::LanguageText(table);
  LanguageController::Language again;
  if (!LanguageTranslator::ParseRaw(once, again) || LanguageTranslator::LanguageText(again) != once) std::abort();
  return 0;
}
