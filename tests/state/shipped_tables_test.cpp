// Every language ships every table, each table reads, and each holds every
// text of the English one with the same placeholders: a text a translation
// lacks would show English in the middle of another language.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "state/language_controller.h"

namespace {

using Table = std::map<std::string, std::string>;

bool Read(const std::string& name, Table& out) {
  auto text = Resources::LoadText(name);
  LanguageController::Language table;
  if (!text || !LanguageController::ParseLanguage(*text, table)) return false;
  for (auto& row : table.values) out[row.id] = row.value;
  return true;
}

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{\d+\})");
  std::multiset<std::string> out;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) out.insert(it->str());
  return out;
}

// A key a language adds for one of its plural forms ("days.few", or
// "last_x_months.one" where English has one text for every count).
bool IsPluralForm(const std::string& id, const Table& english) {
  for (const char* suffix : {".zero", ".one", ".two", ".few", ".many"}) {
    const std::string s = suffix;
    if (id.size() > s.size() && id.compare(id.size() - s.size(), s.size(), s) == 0 &&
        english.contains(id.substr(0, id.size() - s.size())))
      return true;
  }
  return false;
}

// The phrase a review wording belongs to ("review.upgrades/3": "review.upgrades").
std::string PhraseKey(const std::string& id) { return id.substr(0, id.find('/')); }

// Whether a translation's placeholders are English's: the same ones, or for
// a review wording (`subset`) some of its phrase's.
bool PlaceholdersFit(const std::multiset<std::string>& own, const std::multiset<std::string>& english, bool subset) {
  if (!subset) return own == english;
  const std::set<std::string> ownSet(own.begin(), own.end()), englishSet(english.begin(), english.end());
  return std::includes(englishSet.begin(), englishSet.end(), ownSet.begin(), ownSet.end());
}

TEST(ShippedTables, EveryLanguageHasEveryTextWithItsPlaceholders) {
  for (const char* folder : {"Languages", "Reviews", "Training"}) {
    Table english;
    ASSERT_TRUE(Read(std::string(folder) + "/lang-0", english)) << folder;
    for (int language = 1; language < LanguageController::kLanguageCount; ++language) {
      const std::string name = std::string(folder) + "/lang-" + std::to_string(language);
      Table table;
      ASSERT_TRUE(Read(name, table)) << name << " is missing or unreadable";
      int faults = 0;
      // A review wording is one of several ways to say a phrase: it may use
      // any of the arguments the phrase is filled with (those its English
      // wordings use), and its grammar marks ("{kind.dat}") in place of some.
      const bool reviews = std::string(folder) == "Reviews";
      std::map<std::string, std::multiset<std::string>> phraseArgs;
      for (const auto& [id, text] : english) phraseArgs[PhraseKey(id)].merge(Placeholders(text));
      for (const auto& [id, text] : english) {
        auto it = table.find(id);
        if (it == table.end()) {
          ADD_FAILURE() << name << " lacks " << id;
        } else if (it->second.empty() != text.empty()) {
          ADD_FAILURE() << name << ": " << id << " is empty";
        } else if (!PlaceholdersFit(Placeholders(it->second), reviews ? phraseArgs[PhraseKey(id)] : Placeholders(text),
                                    reviews)) {
          ADD_FAILURE() << name << ": " << id << " has other placeholders: " << it->second;
        } else {
          continue;
        }
        if (++faults > 20) break;
      }
      for (const auto& [id, text] : table)
        EXPECT_TRUE(english.contains(id) || IsPluralForm(id, english)) << name << " has a stray text " << id;
    }
  }
}

TEST(ShippedTables, EveryLanguageHasAGrammarForEveryCharacteristic) {
  auto read = [](int language) {
    auto text = Resources::LoadText("Reviews/grammar-" + std::to_string(language));
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  };
  const nlohmann::json english = read(0);
  ASSERT_TRUE(english.is_object());
  for (int language = 1; language < LanguageController::kLanguageCount; ++language) {
    const nlohmann::json table = read(language);
    ASSERT_TRUE(table.is_object() && table.contains("kinds") && table.contains("characteristics")) << language;
    EXPECT_EQ(table["kinds"].size(), english["kinds"].size()) << language;
    for (const auto& [key, words] : english["characteristics"].items()) {
      ASSERT_TRUE(table["characteristics"].contains(key)) << "grammar-" << language << " lacks " << key;
      for (const auto& [field, value] : words.items()) {
        // The value a phrase carries must have its place in the translation
        // too. A language whose nouns do not change with a count needs no
        // form for 1 of its own.
        const auto& other = table["characteristics"][key];
        if (!value.is_string() || (field == "one" && !other.contains(field))) continue;
        ASSERT_TRUE(other.contains(field) && other[field].is_string())
            << "grammar-" << language << ": " << key << " lacks " << field;
        // ({0} is the value as it is written, {1} the same in lower case:
        // either carries it.)
        // Arabic writes "one core" and "two cores" in words.
        if (field == "one") continue;
        auto carries = [](const std::string& text) { return !Placeholders(text).empty(); };
        EXPECT_EQ(carries(other[field].get<std::string>()), carries(value.get<std::string>()))
            << "grammar-" << language << ": " << key << "." << field;
      }
    }
  }
}

TEST(ShippedTables, EveryLanguageIsOffered) {
  EXPECT_EQ(LanguageController::AvailableLanguages().size(), static_cast<size_t>(LanguageController::kLanguageCount));
}

}  // namespace
