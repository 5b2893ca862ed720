// The contract map of rivals' parts and its saved lines.
#include "designer/contracts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "designer/product_formulas.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

// Keeps the factors in a vector that is searched from the front, so entries stay in the order they
// were first set. FromStrings rebuilds that vector from saved lines, passing each field through
// ParseNumber and each accepted entry through Set, and ToStrings writes the same four fields back.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // from_chars stops at the first character it cannot use, so the end test is what rejects "12x";
  // an empty field already fails through ec.
  return ec == std::errc() && ptr == end;
}

}  // namespace

float ContractMap::Get(const ContractKey& key, float def) const {
  for (const auto& [k, v] : _entries)
    if (k == key) return v;
  return def;
}

bool ContractMap::Contains(const ContractKey& key) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const auto& e) { return e.first == key; });
}

void ContractMap::Set(const ContractKey& key, float factor) {
  for (auto& [k, v] : _entries) {
    if (k == key) {
      v = factor;
      return;
    }
  }
  _entries.emplace_back(key, factor);
}

std::vector<std::string> ContractMap::ToStrings() const {
  std::vector<std::string> lines;
  lines.reserve(_entries.size());
  for (const auto& [k, v] : _entries)
    lines.push_back(std::to_string(k.kind) + "|" + std::to_string(k.company) + "|" + std::to_string(k.id) + "|" +
                    ProductFormulas::FloatText(v));
  return lines;
}

ContractMap ContractMap::FromStrings(const std::vector<std::string>& lines, bool onSaleOnly) {
  ContractMap map;
  for (const std::string& line : lines) {
    std::vector<std::string_view> parts;
    std::string_view rest = line;
    for (size_t bar; (bar = rest.find('|')) != std::string_view::npos;) {
      parts.push_back(rest.substr(0, bar));
      rest.remove_prefix(bar + 1);
    }
    parts.push_back(rest);
    ContractKey key;
    float factor = 0.0f;
    if (parts.size() != 4 || !ParseNumber(parts[0], key.kind) || !ParseNumber(parts[1], key.company) ||
        !ParseNumber(parts[2], key.id) || !ParseNumber(parts[3], factor))
      continue;
    // The range of kind must be checked before the sale list is read below, because it indexes
    // OfficeKeys there.
    if (key.kind < 0 || key.kind >= Variables::KIND_COUNT || key.company < 0 || key.company >= Data::COMPANY_COUNT ||
        !std::isfinite(factor) || factor < 0.0f)
      continue;
    if (onSaleOnly) {
      const std::vector<int32_t> onSale =
          Data::GetIntArray("Company" + std::to_string(key.company) + Variables::OfficeKeys[key.kind] + "OnSale");
      if (std::find(onSale.begin(), onSale.end(), key.id) == onSale.end()) continue;
    }
    // Going through Set means that of two lines with the same key the later factor wins, in the
    // earlier one's place.
    map.Set(key, factor);
  }
  return map;
}
