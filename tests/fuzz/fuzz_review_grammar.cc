// Fuzz target: a review grammar table (Reviews/grammar-N), as a damaged
// install or a player's own translation could hold it. Reading it, and
// wording every characteristic with it, must never crash, hang or leak.
#include "fuzz_support.h"
#include "release/phrase_grammar.h"
#include "state/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  (void)PhraseGrammar::ResolveArticles(std::string(text));
  if (!PhraseGrammar::LoadText(text)) return 0;
  for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
    (void)PhraseGrammar::KindNoun(kind);
    (void)PhraseGrammar::KindWithArticle(kind);
    (void)PhraseGrammar::KindPlural(kind);
    const int ids = static_cast<int>(Variables::ComponentKeys(kind).size());
    for (int id = 0; id < ids; ++id) {
      if (!PhraseGrammar::HasWords(kind, id)) continue;
      for (int level : {-1, 0, 1, 7, 1000000})
        (void)PhraseGrammar::Feature(kind, id, level), (void)PhraseGrammar::Its(kind, id, level);
      (void)PhraseGrammar::The(kind, id);
      (void)PhraseGrammar::ThePlural(kind, id);
    }
  }
  return 0;
}
