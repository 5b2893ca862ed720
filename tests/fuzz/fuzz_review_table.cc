// Fuzz target: a review phrase table ("Reviews/lang-N"). Loading it with the
// wording check on (every wording formatted with sample values), then
// drawing wordings and an outlet name, must never crash, hang or leak.
#include "fuzz_support.h"
#include "release/rating.h"
#include "release/text_format.h"
#include "state/language_controller.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  if (!Rating::LoadPhraseTableText(text, /*checkStrings=*/true)) return 0;
  LanguageController::Language table;
  if (!LanguageController::ParseLanguage(text, table)) __builtin_trap();  // loaded, so it parses
  for (size_t i = 0; i < table.values.size() && i < 64; ++i) {
    const std::string& id = table.values[i].id;
    const std::string key = id.substr(0, id.find('/'));
    (void)Rating::GetString(key);
    (void)Rating::GetCapString(key);
    (void)TextFormat::FormatOrRaw(table.values[i].value, {"1", "2", "3", "4"});
  }
  (void)Rating::GetReviewOutlet();
  return 0;
}
