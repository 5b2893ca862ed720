// Lookups over the constant tables of Variables.
//
// Titles and price maxima are looked up afresh on every call rather than
// cached: a cache filled once would keep the language of its first lookup
// after the player switches language, and the price maxima of the first game
// after another slot is loaded or a new game writes its start maxima, which
// would put the second game's products in the wrong price categories. Both
// lookups are single hash-map reads, so nothing is lost by not caching.
#include "state/variables.h"

#include <algorithm>

#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"

namespace {

const std::vector<std::string> kNoKeys;

bool ValidKind(int id) { return id >= 0 && id < Variables::KIND_COUNT; }

std::string MaxPriceKey(int officeID) { return Variables::OfficeKeys[officeID] + "MaxPrice"; }

// The same, built once per kind: every product's price category reads it.
const StoreKey& MaxPriceStoreKey(int officeID) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> all;
    for (int k = 0; k < Variables::KIND_COUNT; ++k) all.emplace_back(MaxPriceKey(k));
    return all;
  }();
  return keys[static_cast<size_t>(officeID)];
}

uint32_t LowerCodePoint(uint32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 32;
  if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;  // Latin-1 capitals
  if (cp >= 0x100 && cp <= 0x17F && cp != 0x130 && cp != 0x138 && cp != 0x149 && cp != 0x178) {
    // Latin Extended-A pairs capitals with the next code point, with the
    // pairing shifting by one in the 0x139..0x148 and 0x179..0x17E runs.
    bool shifted = (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
    if (shifted) return (cp % 2 == 1) ? cp + 1 : cp;
    return (cp % 2 == 0) ? cp + 1 : cp;
  }
  if (cp == 0x178) return 0xFF;
  if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 32;  // Greek
  if (cp >= 0x410 && cp <= 0x42F) return cp + 32;                 // Cyrillic А..Я
  if (cp >= 0x400 && cp <= 0x40F) return cp + 80;                 // Cyrillic Ѐ..Џ
  if (cp >= 0x490 && cp <= 0x4BF && cp % 2 == 0) return cp + 1;   // Ukrainian Ґ and others
  return cp;
}

}  // namespace

int Variables::OfficeId(std::string_view key) {
  for (int i = 0; i < KIND_COUNT; ++i) {
    if (OfficeKeys[i] == key) return i;
  }
  return -1;
}

const std::vector<std::string>& Variables::ComponentKeys(int id) {
  if (!ValidKind(id)) return kNoKeys;
  return CHAR_KEYS[id];
}

const std::vector<std::string>& Variables::ComponentKeys(std::string_view key) { return ComponentKeys(OfficeId(key)); }

int Variables::MaxCharsNumber() {
  static const int maxChars = [] {
    size_t most = 0;
    for (const auto& keys : CHAR_KEYS) most = std::max(most, keys.size());
    return static_cast<int>(most);
  }();
  return maxChars;
}

std::string Variables::ToLower(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const Utf8::CodePoint cp = Utf8::Decode(text, i);
    if (cp.valid) {
      Utf8::Append(out, LowerCodePoint(cp.value));
    } else {
      out.push_back(text[i]);  // a malformed byte passes unchanged
    }
    i += cp.length;
  }
  return out;
}

std::string Variables::Title(const std::array<std::string, KIND_COUNT>& keys, int id, bool isCap) {
  if (!ValidKind(id)) return {};
  std::string title = LanguageController::GetString(keys[id]);
  if (!isCap) return title;
  return LanguageController::CapitalizeFirst(ToLower(title));
}

std::string Variables::OfficeTitle(int id, bool isCap) { return Title(OFFICE_TITLE_KEYS, id, isCap); }

std::string Variables::ComponentTitle(int officeID, bool isCap) { return Title(_componentTitleKeys, officeID, isCap); }

int Variables::PriceCategory(int officeID, int price) {
  if (!ValidKind(officeID)) return 2;
  int32_t maxPrice = Data::GetInt(MaxPriceStoreKey(officeID), 0);
  // No maximum recorded yet: every price counts as expensive (a 0/0 ratio
  // would otherwise be NaN).
  if (maxPrice == 0) return 2;
  float ratio = static_cast<float>(price) / static_cast<float>(maxPrice);
  if (ratio <= 0.5f) return 0;
  if (ratio <= 0.75f) return 1;
  return 2;
}

void Variables::UpdateMaxPrice(int officeID, int price) {
  if (!ValidKind(officeID)) return;
  std::string key = MaxPriceKey(officeID);
  if (Data::GetInt(key, 0) >= price) return;
  Data::SetInt(key, price);
}
