// The negotiated price factors for rivals' parts: per (kind, rival, product
// number), the share of the part's price the player pays when building it
// into a laptop or PC. Kept with the game screen and saved as the text array
// "Contracts", one "kind|company|product|factor" line per entry.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct ContractKey {
  int32_t kind = 0;
  int32_t company = 0;
  int32_t id = 0;
  bool operator==(const ContractKey&) const = default;
};

class ContractMap {
 public:
  // The agreed factor, or `def` (1: the full price) when there is none.
  float Get(const ContractKey& key, float def = 1.0f) const;
  bool Contains(const ContractKey& key) const;
  // Adds or replaces an entry; a new entry goes last.
  void Set(const ContractKey& key, float factor);
  void Clear() { _entries.clear(); }
  const std::vector<std::pair<ContractKey, float>>& Entries() const { return _entries; }

  // The saved lines, in the order the entries were made.
  std::vector<std::string> ToStrings() const;
  // Reads saved lines. A line that is not four fields, names no real kind or
  // rival, or holds no finite non-negative factor (a damaged or hand-edited
  // save) is skipped. With `onSaleOnly` an entry is kept only while its rival
  // still sells the product ("Company<c><K>OnSale").
  static ContractMap FromStrings(const std::vector<std::string>& lines, bool onSaleOnly);

 private:
  std::vector<std::pair<ContractKey, float>> _entries;
};
