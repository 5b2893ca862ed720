// Fuzz target: the saved contract lines ("Contracts", one
// "kind|company|product|factor" per line; the input's lines are the array).
// Reading them must never crash, hang or leak; every entry read has a real
// kind and rival and a finite factor, and its lines read back the same.
#include <cmath>

#include "designer/contracts.h"
#include "fuzz_support.h"
#include "state/data.h"
#include "state/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  std::vector<std::string> lines;
  std::string_view rest = FuzzSupport::Text(data, size);
  for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1))
    lines.emplace_back(rest.substr(0, end));
  lines.emplace_back(rest);

  const ContractMap map = ContractMap::FromStrings(lines, false);
  for (const auto& [key, factor] : map.Entries()) {
    if (key.kind < 0 || key.kind >= Variables::KIND_COUNT || key.company < 0 || key.company >= Data::COMPANY_COUNT ||
        !std::isfinite(factor) || factor < 0.0f)
      __builtin_trap();
  }
  if (ContractMap::FromStrings(map.ToStrings(), false).Entries() != map.Entries()) __builtin_trap();
  // With no rival selling anything, no entry is kept.
  Data::ResetAll();
  if (!ContractMap::FromStrings(lines, true).Entries().empty()) __builtin_trap();
  return 0;
}
