// Fuzz target: the texts the fonts collect from a language's tables to know
// which letters, and which shaped words, to bake at start. A table damaged on
// the disk or a player's own translation can hold anything; collecting its
// texts, adding their letters to the glyph ranges and registering them with
// the shaper must never crash, hang or leak.
#include <imgui.h>

#include "fuzz_support.h"
#include "platform/safe_json.h"
#include "platform/ui/text_shaping.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string text(FuzzSupport::Text(data, size));
  const std::vector<std::string> texts = SafeJson::Strings(text);
  ImFontGlyphRangesBuilder used;
  used.AddText(text.c_str(), text.c_str() + text.size());
  TextShaping::BeginGlyphSet(size > 0 && data[0] % 2 == 1);
  for (const std::string& t : texts) {
    used.AddText(t.c_str(), t.c_str() + t.size());
    TextShaping::RegisterText(t);
  }
  return 0;
}
