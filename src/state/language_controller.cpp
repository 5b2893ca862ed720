// Language tables and text lookups; see language_controller.h.
#include "state/language_controller.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/resources.h"
#include "platform/safe_json.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/utf8.h"

namespace {

// Both views point at the literals in kLanguages, so LanguageCode and LanguageName can hand them
// out without a copy.
struct LanguageInfo {
  std::string_view code;
  std::string_view name;
};

// By index, as the setting "Language" stores it.
constexpr std::array<LanguageInfo, LanguageController::kLanguageCount> kLanguages = {{
    {"en", "English"},
    {"ru", "Русский"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"pt", "Português"},
    {"it", "Italiano"},
    {"hi", "हिन्दी"},
    {"pl", "Polski"},
    {"uk", "Українська"},
    {"zh-CN", "简体中文"},
    {"tr", "Türkçe"},
    {"id", "Bahasa Indonesia"},
    {"cs", "Čeština"},
    {"ar", "العربية"},
}};

// Index 3 gives "Languages/lang-3". The table files are numbered in the order of kLanguages, so
// moving an entry there would pair a language with another one's table.
std::string ResourceName(int index) { return "Languages/lang-" + std::to_string(index); }

// --- UTF-8 upper-casing for the letters our languages use ---------------------

uint32_t UpperCodePoint(uint32_t c, bool turkish) {
  // Has to come before the ASCII rule, which would turn i into a plain I.
  if (turkish && c == 'i') return 0x130;  // Turkish keeps the dot: i, İ
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // 0xF7 is the division sign, which sits among the letters and has no upper case.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // Latin-1 letters
  if (c == 0xFF) return 0x178;
  // Has to come before the pair rule below, which would clear the low bit and give 0x130, the
  // dotted capital.
  if (c == 0x131) return 'I';  // dotless i
  // Latin Extended-A pairs: upper case on the even or on the odd code point.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return c & ~1u;
  // Here the capital is the odd one of the pair: ž (0x17E) becomes Ž (0x17D).
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1u) ? c : c - 1;
  // 0x3C2 is the final sigma; 32 below it there is no letter.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;  // Greek
  if (c >= 0x430 && c <= 0x44F) return c - 32;                // Cyrillic а-я
  if (c >= 0x450 && c <= 0x45F) return c - 80;                // Cyrillic ѐ-џ
  if ((c >= 0x460 && c <= 0x481) || (c >= 0x48A && c <= 0x4BF)) return c & ~1u;
  return c;
}

// Rebuilds the text code point by code point instead of in place, because a capital may take a
// different number of bytes: Turkish i grows from one to two, ı shrinks from two to one.
std::string UpperCase(std::string_view text, bool firstOnly) {
  std::string out;
  out.reserve(text.size());
  bool first = true;
  const bool turkish = LanguageController::LanguageCode(Data::Language) == "tr";
  for (size_t i = 0; i < text.size();) {
    const Utf8::CodePoint cp = Utf8::Decode(text, i);
    const size_t length = cp.length;
    if (!cp.valid) {
      out += text[i];  // a malformed byte is copied as it is
    } else if (first || !firstOnly) {
      Utf8::Append(out, UpperCodePoint(cp.value, turkish));
    } else {
      out.append(text.substr(i, length));
    }
    if (firstOnly && first) {
      // Only the first code point is looked at; the rest is copied in one piece, whatever it
      // holds.
      out.append(text.substr(i + length));
      return out;
    }
    first = false;
    i += length;
  }
  return out;
}

}  // namespace

std::string_view LanguageController::LanguageCode(int index) {
  // The empty code given for an index out of range matches no language, so PluralFormOf then uses
  // its last, general rule.
  if (index < 0 || index >= kLanguageCount) return {};
  return kLanguages[static_cast<size_t>(index)].code;
}

std::string_view LanguageController::LanguageName(int index) {
  if (index < 0 || index >= kLanguageCount) return {};
  return kLanguages[static_cast<size_t>(index)].name;
}

const std::vector<int>& LanguageController::AvailableLanguages() {
  static std::filesystem::path readFrom;
  static std::vector<int> out;
  // The list is kept until Reset clears the flag or the assets directory changes. Callers get a
  // reference to the static list, whose contents change at the next reading.
  if (_availableRead && readFrom == Resources::AssetsDir()) return out;
  out.clear();
  for (int i = 0; i < kLanguageCount; ++i) {
    Language table;
    auto text = Resources::LoadText(ResourceName(i));
    if (text && ParseLanguage(*text, table)) out.push_back(i);
  }
  readFrom = Resources::AssetsDir();
  _availableRead = true;
  return out;
}

// Fills a local table and moves it out at the end, so out and skipped stay untouched when the
// answer is false. A damaged entry is only counted and passed over; the remaining entries still
// load.
bool LanguageController::ParseLanguage(std::string_view text, Language& out, int* skipped) {
  nlohmann::json doc;
  std::string error;
  if (!SafeJson::Parse(text, doc, error) || !doc.is_object()) return false;
  auto values = doc.find("values");
  if (values == doc.end() || !values->is_array()) return false;
  Language table;
  table.values.reserve(values->size());
  int damaged = 0;
  for (const auto& entry : *values) {
    if (!entry.is_object()) {
      ++damaged;
      continue;
    }
    auto id = entry.find("id");
    auto value = entry.find("value");
    if (id == entry.end() || value == entry.end() || !id->is_string() || !value->is_string()) {
      ++damaged;
      continue;
    }
    LangString row{id->get<std::string>(), value->get<std::string>()};
    // The translation tool marks ids it produced with a leading "+"; the id
    // is the same text without it.
    if (!row.id.empty() && row.id.front() == '+') row.id.erase(0, 1);
    table.values.push_back(std::move(row));
  }
  out = std::move(table);
  if (skipped) *skipped = damaged;
  return true;
}

bool LanguageController::LoadTable(int index, Language& out) {
  const std::string name = ResourceName(index);
  auto text = Resources::LoadText(name);
  if (!text) {
    CustomDebug::LogFailure("Localization error (missing table): " + name);
    return false;
  }
  if (!ParseLanguage(*text, out)) {
    // Holds the text of the table that last failed to parse; UpdateLanguage clears it before
    // loading.
    _unreadableText = *text;
    CustomDebug::LogFailure("Localization error (unreadable table): " + name);
    return false;
  }
  return true;
}

void LanguageController::UpdateLanguage() {
  _unreadableText.clear();
  Language table;
  const int index = Data::Language;
  bool loaded = LoadTable(index, table);
  if (!loaded && index != 0) {
    // Fall back to English rather than show bare keys everywhere, and tell
    // the player once why the game speaks English now.
    loaded = LoadTable(0, table);
    static std::set<int> told;
    // The set outlives the call, so insert reports a new element only the first time a given
    // language fails, and the notice is not repeated.
    if (told.insert(index).second) Data::AddNotice("notice_language_damaged");
  }
  // With no table at all the map stays empty and lookups answer the keys themselves.
  if (!loaded) table = Language{};

  _curLanguage = std::move(table);
  std::unordered_map<std::string, std::string> values;
  values.reserve(_curLanguage.values.size());
  for (const auto& row : _curLanguage.values) values[row.id] = row.value;  // the last occurrence wins
  _reportedMissing.clear();
  // A translation that lacks a key shows the English text for it rather
  // than the bare key; each such key is reported once.
  Language english;
  // If English already stood in for the chosen language, every key is present and this loop adds
  // nothing.
  if (index != 0 && !values.empty() && LoadTable(0, english)) {
    for (auto& row : english.values) {
      if (values.contains(row.id)) continue;
      CustomDebug::LogError("Localization error (not translated): " + row.id);
      // Moves the id out of the row, so the log line above has to come first.
      values.emplace(std::move(row.id), std::move(row.value));
    }
  }
  _values = std::move(values);
  // Set before the labels are refreshed, since lookups answer the bare key while it is false.
  _inited = true;

  // Labels are refreshed as the list stands now; copy it so that a label
  // created or destroyed by a refresh cannot disturb the walk.
  const std::vector<TextLanguage*> labels = Texts;
  for (TextLanguage* label : labels) {
    // A destroyed label has removed itself from Texts, so its copied pointer is only compared
    // here, not followed. A label added during the walk has set its own text in Start.
    if (std::find(Texts.begin(), Texts.end(), label) != Texts.end()) label->UpdateString();
  }
  // Invoked last, so listeners find the new strings and refreshed labels in place.
  UpdateLanguageEvent.Invoke();
}

std::string LanguageController::GetString(std::string_view key) {
  if (!_inited) return std::string(key);
  auto it = _values.find(std::string(key));
  return it == _values.end() ? std::string(key) : it->second;
}

std::string LanguageController::GetCapString(std::string_view key) {
  if (!_inited) return std::string(key);
  auto it = _values.find(std::string(key));
  if (it == _values.end()) {
    // insert succeeds once per key, so a label refreshed again and again logs it once;
    // UpdateLanguage empties the set. GetString, by contrast, answers a missing key without
    // logging.
    if (_reportedMissing.insert(std::string(key)).second) {
      CustomDebug::LogError("Localization error (not found): " + std::string(key));
    }
    return CapitalizeFirst(key);
  }
  return CapitalizeFirst(it->second);
}

LanguageController::PluralForm LanguageController::PluralFormOf(int language, int64_t n) {
  if (n < 0) n = -n;
  const int64_t d = n % 10;
  const int64_t h = n % 100;
  const std::string_view code = LanguageCode(language);
  if (code == "ru" || code == "uk" || code == "pl") {
    // Russian and Ukrainian 21 counts as One but 11 does not; in Polish only 1 itself does.
    if (code == "pl" ? n == 1 : (d == 1 && h != 11)) return PluralForm::One;
    // 22 is Few, while 12 to 14 fall through to Many.
    if (d >= 2 && d <= 4 && (h < 12 || h > 14)) return PluralForm::Few;
    return PluralForm::Many;
  }
  if (code == "cs") {
    if (n == 1) return PluralForm::One;
    return n >= 2 && n <= 4 ? PluralForm::Few : PluralForm::Other;
  }
  if (code == "ar") {
    if (n <= 2) return n == 0 ? PluralForm::Zero : n == 1 ? PluralForm::One : PluralForm::Two;
    // Goes by the last two digits: 103 is Few, 111 is Many, and 100 to 102 are Other.
    if (h >= 3 && h <= 10) return PluralForm::Few;
    return h >= 11 ? PluralForm::Many : PluralForm::Other;
  }
  // Chinese and Indonesian nouns do not change with a count; their tables
  // give both keys the same word.
  if (code == "fr" || code == "pt" || code == "hi") return n <= 1 ? PluralForm::One : PluralForm::Other;
  return n == 1 ? PluralForm::One : PluralForm::Other;
}

// oneKey is chosen by plural form, not by n being 1: Russian 21 and French 0 use it too.
std::string LanguageController::GetCountString(int64_t n, std::string_view oneKey, std::string_view otherKey) {
  if (PluralFormOf(Data::Language, n) == PluralForm::One) return GetString(oneKey);
  return GetString(CountKey(otherKey, n));
}

std::string LanguageController::CountKey(std::string_view key, int64_t n) {
  // Indexed by the value of PluralForm, so the order must match the enum; Other has no suffix.
  static constexpr std::string_view kSuffix[] = {".zero", ".one", ".two", ".few", ".many", ""};
  const std::string_view suffix = kSuffix[static_cast<int>(PluralFormOf(Data::Language, n))];
  std::string formKey = std::string(key) + std::string(suffix);
  // For key "day" and 3 in Russian this is "day.few" if the table has it, otherwise "day".
  return !suffix.empty() && HasKey(formKey) ? formKey : std::string(key);
}

std::string LanguageController::GetUpperString(std::string_view key) { return ToUpper(GetString(key)); }

// Also true for keys filled in from the English table.
bool LanguageController::HasKey(std::string_view key) { return _inited && _values.contains(std::string(key)); }

std::string LanguageController::CapitalizeFirst(std::string_view text) { return UpperCase(text, true); }

std::string LanguageController::ToUpper(std::string_view text) { return UpperCase(text, false); }

// Texts keeps its labels, which show their old text until the next UpdateLanguage.
void LanguageController::Reset() {
  _availableRead = false;
  _values.clear();
  _curLanguage = Language{};
  _inited = false;
  _unreadableText.clear();
  _reportedMissing.clear();
}

// --- TextLanguage ---------------------------------------------------------------

TextLanguage::TextLanguage(std::string key_, bool isCap_, bool isUpper_, std::string ending_)
    : key(std::move(key_)), isCap(isCap_), isUpper(isUpper_), ending(std::move(ending_)) {}

// UpdateLanguage calls through the pointers in Texts, so a label must not stay listed after its
// end.
TextLanguage::~TextLanguage() {
  if (_registered) std::erase(LanguageController::Texts, this);
}

// May be called again: the text is refreshed each time, but the label is listed once.
void TextLanguage::Start() {
  UpdateString();
  if (!_registered) {
    LanguageController::Texts.push_back(this);
    _registered = true;
  }
}

// isCap takes precedence, so isUpper counts only without it.
void TextLanguage::UpdateString() {
  if (isCap) {
    _text = LanguageController::GetCapString(key);
  } else {
    _text = LanguageController::GetString(key);
    if (isUpper) _text = LanguageController::ToUpper(_text);
  }
  // Added after the case change, so the ending keeps its own letters as given.
  _text += ending;
}
