// Fuzz target: a design string (a product's look) from a save or the cloud
// copy. Reading it for every kind must never crash, hang or leak, and the look
// it gives must write a string that reads back as a look of that kind.
#include "designer/ui/design_string.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  const std::string_view text = FuzzSupport::Text(data, size);
  (void)DesignString::Parse(text);
  for (int kind = 0; kind < 10; ++kind) {
    (void)DesignString::IsValidForKind(kind, text);
    const ProductDesign look = DesignString::ParseForKind(kind, text);
    if (!DesignString::IsValidForKind(kind, DesignString::Write(kind, look))) __builtin_trap();
  }
  return 0;
}
