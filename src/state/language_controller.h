// Localisation: every text the player reads is looked up by a text key
// ("one_color", "logo_not_loaded") in the table of the current language.
// LanguageController loads the table of the language chosen in the settings
// (`Data::Language`) and answers lookups; TextLanguage is a label that shows
// one key and follows language changes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/event.h"

class TextLanguage;

class LanguageController {
 public:
  // One entry of a language table.
  struct LangString {
    std::string id;
    std::string value;
  };
  // A language table as read: {"values": [{"id": .., "value": ..}, ...]}.
  struct Language {
    std::vector<LangString> values;
  };

  // Languages the game knows by index (the setting "Language"); only those
  // with a shipped table are offered to the player (AvailableLanguages).
  static constexpr int kLanguageCount = 15;
  // Standard code of a language index ("en", "ru", ...); "" when out of range.
  static std::string_view LanguageCode(int index);
  // The language's own name for itself, as a language picker shows it.
  static std::string_view LanguageName(int index);
  // Indices whose table ships with the game, in index order (read once per
  // content folder).
  static const std::vector<int>& AvailableLanguages();

  // Loads the table of `Data::Language`. A missing or unreadable table never
  // stops the game: it is reported, its raw text kept, and English is used;
  // if English cannot be read either, every text shows its key. A key the
  // table lacks shows its English text, and is reported once per load.
  static void UpdateLanguage();

  // The text of `key`; the key itself when it is missing or nothing is loaded.
  static std::string GetString(std::string_view key);
  // As GetString with the first character upper-cased. A key missing from a
  // loaded table is reported once per load ("Localization error (not
  // found): " + key) and answers the key, capitalised. Before the first load
  // the key comes back unchanged.
  static std::string GetCapString(std::string_view key);
  // GetString in upper case.
  static std::string GetUpperString(std::string_view key);

  // The plural forms a count can take; each language uses some of them.
  enum class PluralForm { Zero, One, Two, Few, Many, Other };
  // Which form `language` uses for the whole number `n` (English: One for
  // 1, Other for the rest; Russian: 1, 21 one; 2-4, 22 few; 5-20 many...).
  static PluralForm PluralFormOf(int language, int64_t n);
  // The word that goes with the count `n` in the current language: the
  // text of `oneKey` for the One form, and of `otherKey` for the others,
  // unless the table has the form itself as `otherKey` + ".few", ".many",
  // ".two" or ".zero".
  static std::string GetCountString(int64_t n, std::string_view oneKey, std::string_view otherKey);
  // `key` in the form the count `n` takes: `key` + ".one", ".two", ".few",
  // ".many" or ".zero" where the table has it ("последние 3 месяца"), else
  // `key` itself.
  static std::string CountKey(std::string_view key, int64_t n);
  // Whether a table is loaded and holds `key`.
  static bool HasKey(std::string_view key);

  // Parses a table text. Answers false for text that is not a table; entries
  // without a text id or value are skipped and counted in `skipped`. A "+"
  // that opens an id (a mark left by the translation tool) is dropped.
  static bool ParseLanguage(std::string_view text, Language& out, int* skipped = nullptr);

  // Upper-cases the first character / every character (UTF-8 aware for the
  // Latin, Greek and Cyrillic letters our languages use).
  static std::string CapitalizeFirst(std::string_view text);
  static std::string ToUpper(std::string_view text);

  // Raised after every language load.
  static inline Event<> UpdateLanguageEvent;

  // The table as last read, and the raw text of the last table that could
  // not be read (kept for inspection; empty when all went well).
  static const Language& CurrentLanguage() { return _curLanguage; }
  static const std::string& LastUnreadableText() { return _unreadableText; }
  static bool Inited() { return _inited; }

  // Forgets the loaded table and labels (tests, and a fresh start).
  static void Reset();

 private:
  friend class TextLanguage;
  static bool LoadTable(int index, Language& out);

  static inline std::vector<TextLanguage*> Texts;
  static inline std::unordered_map<std::string, std::string> _values;
  static inline Language _curLanguage;
  static inline bool _inited = false;
  static inline std::string _unreadableText;
  // Keys already reported missing since the last load: screens look texts up
  // every frame, and one report per key is what a developer needs.
  static inline std::unordered_set<std::string> _reportedMissing;
  static inline bool _availableRead = false;
};

// A label showing the text of one key. It refreshes itself whenever a
// language is loaded, from Start() until it is destroyed.
class TextLanguage {
 public:
  explicit TextLanguage(std::string key = {}, bool isCap = false, bool isUpper = false, std::string ending = {});
  ~TextLanguage();
  TextLanguage(const TextLanguage&) = delete;
  TextLanguage& operator=(const TextLanguage&) = delete;

  // Run when the label's screen starts: shows the text and registers the
  // label for language changes.
  void Start();
  // Recomputes the shown text from the current table.
  void UpdateString();
  // What the label shows now.
  const std::string& Text() const { return _text; }

  std::string key;
  bool isCap = false;    // capital first letter
  bool isUpper = false;  // all upper case (only when isCap is off)
  bool bestFit = true;   // the drawing code may shrink the font to fit
  std::string ending;    // appended to the looked-up text

 private:
  std::string _text;
  bool _registered = false;
};
