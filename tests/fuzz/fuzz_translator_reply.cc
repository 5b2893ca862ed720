// Fuzz target: a translation service's reply. Any body the service (or
// something posing as it) sends gives a translation or a reason, never a
// throw, a crash, a hang or a leak.
#include <cstdlib>

#include "fuzz_support.h"
#include "tools/language_translator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  std::string error;
  if (!LanguageTranslator::ParseReply(FuzzSupport::Text(data, size), error) && error.empty()) std::abort();
  return 0;
}
