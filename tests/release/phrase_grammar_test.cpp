// The generated review and presentation sentences read right: every wording
// of every phrase, filled for every kind and every level of every
// characteristic, in every language the game ships, has no raw on/off
// marker, no unfilled placeholder, no double space and no wrong article.
#include "release/phrase_grammar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "build_paths.h"
#include "platform/resources.h"
#include "release/rating.h"
#include "release/text_format.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/language_cases.h"

namespace {

using Wordings = std::map<std::string, std::vector<std::string>>;

// The wordings of a phrase table file, by phrase key.
Wordings ReadWordings(const std::filesystem::path& file) {
  // A file that can't be opened leaves the text empty, and parsing empty text throws, so a missing
  // table fails the test instead of passing with no wordings.
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  Wordings out;
  const nlohmann::json table = nlohmann::json::parse(text.str());
  for (const auto& e : table.at("values")) {
    const std::string id = e.at("id").get<std::string>();
    // The part of the id before the slash is the phrase key, so "review.bad_price_category/8" is
    // filed under "review.bad_price_category" next to its sibling wordings. An id with no slash is
    // its own key, because substr then takes the whole string.
    out[id.substr(0, id.find('/'))].push_back(e.at("value").get<std::string>());
  }
  return out;
}

// The languages that have a review phrase table.
std::vector<int> ShippedLanguages() {
  std::vector<int> languages;
  // The pattern has to match the whole file name, so the "grammar-N.json" files in the same folder
  // are passed over. The captured digits are the language number.
  const std::regex name(R"(lang-(\d+)\.json)");
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(SD_DEFAULT_ASSETS_DIR) / "Reviews")) {
    // The match holds iterators into the string it was run on, so the file name needs a named
    // variable that lives as long as the match is read.
    std::smatch m;
    const std::string file = entry.path().filename().string();
    if (std::regex_match(file, m, name)) languages.push_back(std::stoi(m[1]));
  }
  // Directory order is unspecified, so a caller that needs the numbers in order sorts them itself.
  return languages;
}

// The words of a sentence, split at spaces, without their punctuation.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  // Extraction skips any run of spaces, so a double space can't be seen in the result; Fault looks
  // for it in the raw sentence first.
  for (std::string w; in >> w;) {
    while (!w.empty() && std::string_view(".,:;!?()").find(w.back()) != std::string_view::npos) w.pop_back();
    while (!w.empty() && w.front() == '(') w.erase(w.begin());
    // A token made up of listed punctuation alone is kept as an empty word, so it still separates
    // its neighbours when Fault looks one or two words ahead.
    words.push_back(w);
  }
  return words;
}

bool EndsWith(const std::string& s, std::string_view end) {
  // The size test comes first because the subtraction after it is unsigned and would wrap for a
  // string shorter than the ending.
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Why a filled sentence does not read right, or empty when it does.
// `titles` are the kinds' titles as the menus show them; the checks of
// English words (articles, plurals after 1) hold for English only.
std::string Fault(const std::string& s, const std::vector<std::string>& titles, bool english) {
  // Checks run from the whole string down to single words, and the first that matches gives the
  // reason. Marks and placeholders are both written in braces, so one leftover brace is enough to
  // show that Inflect or Format did not use something up.
  if (s.find('{') != std::string::npos || s.find('}') != std::string::npos) return "unfilled placeholder";
  if (s.find("  ") != std::string::npos) return "double space";
  // The empty test must stay ahead of front() and back(), which are undefined on an empty string.
  if (s.empty() || s.front() == ' ' || s.back() == ' ') return "loose space";
  // Both spellings are searched because a wording that opens with the mark has its first letter
  // capitalised before it is filled.
  if (s.find("a/an") != std::string::npos || s.find("A/an") != std::string::npos) return "unresolved article";
  const std::vector<std::string> w = Words(s);
  for (size_t i = 0; i < w.size(); ++i) {
    // The last word has an empty follower, so every test that reads the first character of the
    // follower checks for empty before indexing it.
    const std::string next = i + 1 < w.size() ? w[i + 1] : "";
    // (Czech opens sentences with the word "V", "in".)
    const bool czechIn = !english && w[i] == "V" && !next.empty() && std::islower(static_cast<unsigned char>(next[0]));
    if (w[i] == "X" || (w[i] == "V" && !czechIn)) return "raw on/off marker";
    // Zero is a legitimate measure of length, as in "0 mm". The unit is matched by its beginning,
    // so a unit with something after it passes too.
    const bool length = next.rfind("mm", 0) == 0 || next.rfind("cm", 0) == 0;
    // Words are compared whole, so "10" and "0.5" are not taken for a zero.
    if (w[i] == "None" || (w[i] == "0" && !length)) return "a count of nothing";
    if (!english) continue;
    if (w[i] == "1") {
      // The word after next matters when a name stands between the count and its noun: in "1 M.2
      // slots" the follower is "M.2" and the plural is found one word further on.
      const std::string after = i + 2 < w.size() ? w[i + 2] : "";
      const bool lowerNext = !next.empty() && std::islower(static_cast<unsigned char>(next[0]));
      for (std::string_view many : {"ports", "slots", "cables", "units", "fans", "channels"})
        if (next == many || after == many) return "plural after 1";
      // A lower-case follower ending in "s" is taken for a plural even if it is not in the list
      // above. Capitalised followers are left out because they are names, not counted nouns.
      if (lowerNext && EndsWith(next, "s")) return "plural after 1";
    }
    if ((w[i] == "a" || w[i] == "an" || w[i] == "A" || w[i] == "An") && !next.empty()) {
      // Article answers in lower case, so an article that opens a sentence is lowered before the
      // two are compared.
      const std::string used = w[i] == "A" ? "a" : w[i] == "An" ? "an" : w[i];
      if (used != PhraseGrammar::Article(next)) return "wrong article before \"" + next + "\"";
    }
  }
  // A kind's title is a mid-sentence noun: "an operating system", never
  // "a Operating system".
  for (const std::string& title : titles)
    if (s.find(" " + title) != std::string::npos) return "capitalised kind";
  // An empty reason means the sentence passed. The title search above needs a space in front of
  // the title, so a title that opens the sentence is not reported.
  return {};
}

// Shared ground for the tests that read the game's global state. Each test starts from reset data
// and a fresh save, picks its language through UseLanguage, and TearDown puts the globals back so
// that the order of the tests does not matter.
class PhraseGrammarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    // Noted before the test loads any language, so that TearDown can tell whether the loaded state
    // was there already or came from this test.
    languageWasLoaded = LanguageController::Inited();
  }
  // The language goes back to 0 together with the review phrase table for it. The language
  // controller is reset only if it was not loaded beforehand, so a state set up outside this
  // fixture survives.
  void TearDown() override {
    Data::Language = 0;
    Rating::LoadPhraseTable(0);
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
  }
  // The number is stored first because UpdateLanguage takes no argument. The assertion leaves only
  // this helper when it fails: the calling test is marked as failed but carries on.
  void UseLanguage(int language) {
    Data::Language = language;
    LanguageController::UpdateLanguage();
    ASSERT_TRUE(PhraseGrammar::Load(language));
  }
  bool languageWasLoaded = false;
};

// Abbreviations read letter by letter go by the name of the first letter ("an HDD", "a USB"),
// while those spoken as words go by their sound ("a SATA"). Numbers go by how they are said:
// "eighteen hundred" makes 1800R take "an", "one hundred and eighty" makes 180 W take "a", and
// 18000 starts with "eighteen" again.
TEST(PhraseArticles, FollowHowTheNextWordIsSpoken) {
  const std::pair<const char*, const char*> cases[] = {{"operating system", "an"},
                                                       {"processor", "a"},
                                                       {"advanced", "an"},
                                                       {"unit", "a"},
                                                       {"hour", "an"},
                                                       {"IPS", "an"},
                                                       {"TN", "a"},
                                                       {"OLED", "an"},
                                                       {"HDD", "an"},
                                                       {"USB", "a"},
                                                       {"SATA", "a"},
                                                       {"NVMe", "an"},
                                                       {"M.2", "an"},
                                                       {"L3", "an"},
                                                       {"E-ATX", "an"},
                                                       {"Mini-LED", "a"},
                                                       {"80 Plus", "an"},
                                                       {"8 MP", "an"},
                                                       {"18 MP", "an"},
                                                       {"180 W", "a"},
                                                       {"1800R", "an"},
                                                       {"1000R", "a"},
                                                       {"11 W", "an"},
                                                       {"110 Wh", "a"},
                                                       {"18000 RPM", "an"}};
  for (const auto& [word, expected] : cases) EXPECT_EQ(PhraseGrammar::Article(word), expected) << word;
  // Each mark is resolved from the word right after it, and a capital in the mark carries over to
  // the article.
  EXPECT_EQ(PhraseGrammar::ResolveArticles("A/an IPS screen and a/an TN one"), "An IPS screen and a TN one");
  // Here "a/an" is the tail of a longer word. It has to stay as it is, so the mark counts only
  // where a word begins.
  EXPECT_EQ(PhraseGrammar::ResolveArticles("banana/an x"), "banana/an x");
}

// Every shipped table is one of the game's languages, and each gets its own
// case below.
TEST(PhraseTables, EveryLanguageShipsOne) {
  std::vector<int> languages = ShippedLanguages();
  // Sorting makes the position comparison below meaningful whatever order the directory was read
  // in.
  std::sort(languages.begin(), languages.end());
  // This has to be an assertion that stops the test, since the loop below indexes the list up to
  // the language count. Equal size plus a match at each position proves that the numbers run from
  // 0 without a gap or a duplicate.
  ASSERT_EQ(static_cast<int>(languages.size()), LanguageController::kLanguageCount);
  for (int n = 0; n < LanguageController::kLanguageCount; ++n) EXPECT_EQ(languages[static_cast<size_t>(n)], n);
}

// One case a language, so that the languages run side by side.
class EveryPhraseReadsRight : public PhraseGrammarTest, public ::testing::WithParamInterface<int> {};

// Fills every wording the way the game's text calls are chained and passes the result to Fault.
// The first half walks the characteristics and their levels, the second half the phrases that
// depend on the kind alone.
TEST_P(EveryPhraseReadsRight, WithEveryCharacteristic) {
  const std::string company = "Orbitek";
  {
    const int language = GetParam();
    UseLanguage(language);
    const Wordings table = ReadWordings(std::filesystem::path(SD_DEFAULT_ASSETS_DIR) / "Reviews" /
                                        ("lang-" + std::to_string(language) + ".json"));
    std::vector<std::string> titles;
    // (Only scripts with capitals can capitalise a title wrongly.)
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const std::string title = Variables::ComponentTitle(k, false);
      // A title is worth looking for only if it differs from the noun. Where the noun is spelt
      // exactly like the title, finding it in mid-sentence is correct and must not be reported.
      if (title != PhraseGrammar::KindNoun(k) && Variables::ToLower(title) != title) titles.push_back(title);
    }
    // `kind` is the kind the phrase speaks of, `id` its characteristic.
    auto check = [&](const std::string& key, const std::vector<std::string>& args, const std::string& about, int kind,
                     int id = -1) {
      auto it = table.find(key);
      // A missing key ends this call of the lambda only, so the remaining keys are still checked
      // and reported in the same run.
      ASSERT_NE(it, table.end()) << key;
      for (const std::string& wording : it->second) {
        // The order matters. Inflect resolves the grammar marks and leaves numbered placeholders
        // alone, Format then puts the arguments in, and the articles come last because "a/an"
        // depends on the word an argument may have just brought in.
        const std::string s = PhraseGrammar::ResolveArticles(
            TextFormat::Format(PhraseGrammar::Inflect(LanguageController::CapitalizeFirst(wording), kind, id), args));
        const std::string fault = Fault(s, titles, language == 0);
        EXPECT_TRUE(fault.empty()) << fault << ": \"" << s << "\" (" << key << ", " << about << ", language "
                                   << language << ")";
        // One bad wording per key and value is reported; the rest would mostly repeat the same
        // message.
        if (!fault.empty()) return;
      }
    };
    // The long game's ladders share most values with the normal one's; each
    // value is checked once.
    std::set<std::tuple<int, int, std::string>> seen;
    // The normal database goes first, so the long one adds just the values that differ from it.
    for (bool longMode : {false, true}) {
      Data::InitializeComponentsDatabase(longMode);
      ASSERT_TRUE(Data::IsDatabaseLoaded());
      for (int k = 0; k < Variables::KIND_COUNT; ++k) {
        const auto& keys = Variables::ComponentKeys(k);
        for (int j = 0; j < static_cast<int>(keys.size()); ++j) {
          EXPECT_TRUE(PhraseGrammar::HasWords(k, j)) << keys[static_cast<size_t>(j)];
          // The phrase has a second version for characteristics whose name is a plural, such as
          // the speakers, because its verb has to agree with the name.
          const std::string pay =
              PhraseGrammar::ThePlural(k, j) ? "review.pay_more_attention_plural" : "review.pay_more_attention";
          // The maximum level is itself a valid level, so the bound is inclusive.
          for (int level = 0; level <= Data::ComponentMaxLevel(k, j); ++level) {
            // The insertion reports false when this kind, characteristic and value were already
            // there. A value that repeats on another level, or in the long database, is therefore
            // skipped.
            if (!seen.emplace(k, j, Data::ComponentStringValue(k, j, level)).second) continue;
            const auto args = PhraseGrammar::CharacteristicArgs(company, k, j, level);
            const std::string about = keys[static_cast<size_t>(j)] + " = " + Data::ComponentStringValue(k, j, level);
            for (const std::string& key :
                 {std::string("review.best_tech_ever"), std::string("review.best_tech_company"), pay})
              check(key, args, about, k, j);
            // The value shown by itself must be a word as well: an on/off level has to come out as
            // yes or no, not as its stored marker.
            const std::string card = PhraseGrammar::ValueText(k, j, level);
            EXPECT_TRUE(card != "X" && card != "V" && !card.empty()) << about;
          }
        }
      }
    }
    // The phrases about the product as a whole, and those that name no
    // characteristic, for every kind: their grammar marks agree with it.
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const std::string about = PhraseGrammar::KindNoun(k);
      // The placeholders take these by position: the plain noun, the noun with its article and the
      // plural, for example "operating system" and "an operating system" for kind 6.
      const std::vector<std::string> kind = {PhraseGrammar::KindNoun(k), PhraseGrammar::KindWithArticle(k),
                                             PhraseGrammar::KindPlural(k)};
      // No characteristic is passed from here on, so the default of -1 tells Inflect that the
      // phrase names none.
      check("most_technologically_advanced_1", kind, about, k);
      check("most_technologically_advanced_2", kind, about, k);
      check("review.good_component", {"Orbitek Nova 5", PhraseGrammar::KindNoun(k)}, about, k);
      check("review.bad_component", {"Orbitek Nova 5", PhraseGrammar::KindNoun(k)}, about, k);
      for (int o = 1; o <= 9; ++o) check("review_opinion." + std::to_string(o), {company}, "opinion", k);
      // These wordings bring their own percent sign, so the argument is the bare number. The
      // presentation phrase below gets the sign as part of its argument.
      for (const char* key : {"review.technologically_advanced", "review.cheaper_than_concurents",
                              "review.more_expensive_than_concurents"})
        check(key, {"37"}, "percent", k);
      check("presentation.cheaper_than_competitors", {"37%"}, "percent", k);
      for (const char* key :
           {"review.better_than_competitor", "review.worse_than_competitor", "review.laptop_private_os"})
        check(key, {"Orbitek Nova 5"}, "rival", k);
      check("review.upgrades", {"12", company}, "upgrade", k);
      for (const char* key : {"review.new_manufacturer_good", "review.new_manufacturer_bad"})
        check(key, {company}, "newcomer", k);
      // These take no arguments at all, so a placeholder that slipped into one of them and is left
      // standing shows up as a leftover brace.
      for (const char* key :
           {"review.technology_first", "review.new_ram_support", "review.good_price_category", "review.good_autonomy",
            "review.high_heat_release", "review.no_upgrades", "review.new_ram_no_support", "review.bad_price_category",
            "review.bad_autonomy", "reviewer.outlet"})
        check(key, {}, "plain", k);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryPhraseReadsRight, EveryLanguage(), LanguageCaseName);

// A count agrees with its noun in both the plain and the "its" phrase, in
// every plural form the language's rule gives, for every counted
// characteristic of the real database ("32 ядра", never "32 ядер").
class CountsAgree : public PhraseGrammarTest, public ::testing::WithParamInterface<int> {};

TEST_P(CountsAgree, InEveryPluralForm) {
  const int language = GetParam();
  UseLanguage(language);
  // Reads the grammar file directly, not through PhraseGrammar, so that the expected words are
  // independent of the code being tested.
  auto table = [](int n) {
    std::ifstream in(std::filesystem::path(SD_DEFAULT_ASSETS_DIR) / "Reviews" /
                     ("grammar-" + std::to_string(n) + ".json"));
    return nlohmann::json::parse(in).at("characteristics");
  };
  // English serves as the reference for what is a count: a characteristic with a "one" entry there
  // is counted in every language. The language's own table must have the same key, or the lookup
  // throws and the test fails.
  const nlohmann::json english = table(0), own = table(language);
  // The names are indexed by the numeric value of the plural form, so their order must follow the
  // enum. The form "other" has no name here, which is why an index is tested against 5 before use.
  const char* formNames[] = {"zero", "one", "two", "few", "many"};
  using Form = LanguageController::PluralForm;
  // The forms the language's rule gives; "other" is the table's "a".
  std::set<Form> used;
  // Asking the rule itself avoids a hand-written list of forms for each language. A rule that
  // looks at the last two digits repeats every hundred, so a thousand numbers cover it.
  for (int n = 0; n <= 1000; ++n) used.insert(LanguageController::PluralFormOf(language, n));
  // (Chinese and Indonesian nouns do not change with a count.)
  const std::string_view code = LanguageController::LanguageCode(language);
  const bool unchanging = code == "zh-CN" || code == "id";
  std::set<int> countsSeen;
  for (bool longMode : {false, true}) {
    Data::InitializeComponentsDatabase(longMode);
    for (int k = 0; k < Variables::KIND_COUNT; ++k) {
      const auto& keys = Variables::ComponentKeys(k);
      for (int j = 0; j < static_cast<int>(keys.size()); ++j) {
        const std::string& key = keys[static_cast<size_t>(j)];
        if (!english.contains(key) || !english.at(key).contains("one")) continue;  // not a count
        const nlohmann::json& w = own.at(key);
        for (Form f : used) {
          // (A count of nothing reads as the "off" phrase.)
          if (f == Form::Other || f == Form::Zero || unchanging) continue;
          EXPECT_TRUE(w.contains(formNames[static_cast<int>(f)])) << key << " lacks " << formNames[static_cast<int>(f)];
        }
        for (int level = 0; level <= Data::ComponentMaxLevel(k, j); ++level) {
          const std::string v = Data::ComponentStringValue(k, j, level);
          // The empty test is needed because all_of is true for an empty range. After this line
          // the text is known to be digits only, so it can be converted to a number.
          if (v.empty() || !std::all_of(v.begin(), v.end(), ::isdigit) || v == "0") continue;
          const int64_t n = std::stoll(v);
          countsSeen.insert(static_cast<int>(n));
          const size_t f = static_cast<size_t>(LanguageController::PluralFormOf(language, n));
          // Uses the words of the form the rule picks, or the general "a" entry when the form is
          // "other" or has no words of its own. In Russian 8 picks "many" and 32 picks "few".
          const std::string pattern = w.at(f < 5 && w.contains(formNames[f]) ? formNames[f] : "a").get<std::string>();
          // The value is given twice so that a pattern can refer to either of the first two
          // placeholders.
          const std::string expected = TextFormat::FormatOrRaw(pattern, {v, v});
          EXPECT_EQ(PhraseGrammar::Feature(k, j, level), expected) << key << " = " << v;
          // "its" holds the same count form, or has one of its own.
          const std::string its = PhraseGrammar::Its(k, j, level);
          const std::string itsForm = f < 5 ? "its_" + std::string(formNames[f]) : "";
          if (w.contains(itsForm))
            EXPECT_EQ(its, TextFormat::FormatOrRaw(w.at(itsForm).get<std::string>(), {v, v})) << key;
          else
            EXPECT_NE(its.find(expected), std::string::npos) << key << " = " << v << ": " << its;
        }
      }
    }
  }
  // The database holds counts of every form the rules tell apart.
  for (int n : {1, 2, 4, 5, 8, 16, 32, 64}) EXPECT_TRUE(countsSeen.contains(n)) << n;
  if (code == "ru" || code == "uk") {
    // The loop above ended with the long database loaded, so the normal one is loaded again before
    // levels are looked up.
    Data::InitializeComponentsDatabase(false);
    // Finds the level that holds a given number of cores. It returns -1 if there is none, and the
    // text comparison below then has to catch it.
    auto level = [](int count) {
      for (int l = 0; l <= Data::ComponentMaxLevel(0, 0); ++l)
        if (Data::ComponentStringValue(0, 0, l) == std::to_string(count)) return l;
      return -1;
    };
    // The last digit decides: 32, 64 and 2 end in 2 or 4 and take "ядра", while 8 takes "ядер".
    // The expected words are spelt the same in both languages.
    EXPECT_EQ(PhraseGrammar::Its(0, 0, level(32)), "32 ядра");
    EXPECT_EQ(PhraseGrammar::Its(0, 0, level(64)), "64 ядра");
    EXPECT_EQ(PhraseGrammar::Feature(0, 0, level(8)), "8 ядер");
    EXPECT_EQ(PhraseGrammar::Its(0, 0, level(2)), "2 ядра");
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CountsAgree, EveryLanguage(), LanguageCaseName);

// The fault the sentences had: the characteristic's grammar decides its
// form ("7168 shader units", "a boost clock of 5.2 GHz", "1 core" beside
// "2 cores"), and the on/off levels read as words.
TEST_F(PhraseGrammarTest, CharacteristicsTakeTheirOwnForm) {
  UseLanguage(0);
  Data::InitializeComponentsDatabase(false);
  // Levels are found by their value, so the expectations hold if a ladder gains or loses steps. A
  // failure is recorded without stopping because a lambda that returns a value can't use a fatal
  // assertion.
  auto level = [](int k, int j, const std::string& value) {
    for (int l = 0; l <= Data::ComponentMaxLevel(k, j); ++l)
      if (Data::ComponentStringValue(k, j, l) == value) return l;
    ADD_FAILURE() << value;
    return 0;
  };
  EXPECT_EQ(PhraseGrammar::Feature(1, 5, level(1, 5, "32768")), "32768 shader units");
  EXPECT_EQ(PhraseGrammar::Feature(0, 2, level(0, 2, "5.0 GHz")), "a boost clock of 5.0 GHz");
  // The possessive replaces the article: "a boost clock" turns into "its boost clock", not "its a
  // boost clock".
  EXPECT_EQ(PhraseGrammar::Its(0, 2, level(0, 2, "5.0 GHz")), "its boost clock of 5.0 GHz");
  EXPECT_EQ(PhraseGrammar::Feature(2, 8, level(2, 8, "1")), "1 M.2 slot");
  EXPECT_EQ(PhraseGrammar::Feature(2, 8, level(2, 8, "2")), "2 M.2 slots");
  // On/off characteristics have no value worth searching for, so levels 1 and 0 are used directly
  // as on and off.
  EXPECT_EQ(PhraseGrammar::Feature(7, 20, 1), "a touchscreen");
  EXPECT_EQ(PhraseGrammar::Feature(7, 20, 0), "no touchscreen");
  // The article follows the value here, not the noun: "an" belongs to "IPS", although "screen"
  // alone would take "a".
  EXPECT_EQ(PhraseGrammar::Feature(7, 9, level(7, 9, "IPS")), "an IPS screen");
  EXPECT_EQ(PhraseGrammar::ValueText(7, 20, 1), LanguageController::GetCapString("yes"));
  EXPECT_EQ(PhraseGrammar::ValueText(7, 20, 0), LanguageController::GetCapString("no"));
  EXPECT_EQ(PhraseGrammar::KindWithArticle(6), "an operating system");
  EXPECT_TRUE(PhraseGrammar::ThePlural(7, 19));  // the speakers lag
  EXPECT_FALSE(PhraseGrammar::ThePlural(0, 0));  // the core count lags
}

// The fault German, Russian and Czech sentences had: frames that dodge case
// and gender ("in der Kategorie Grafikkarte", "(компонент: видеокарта)",
// "součást typu grafická karta"). Each wording names the kind in the case
// its frame asks for, and its words agree with the kind's gender.
TEST_F(PhraseGrammarTest, WordingsAgreeWithTheKind) {
  // One wording with the exact sentence it must give. The wording is the full id from the table,
  // with the number after the slash, and a characteristic of -1 means the sentence names none.
  struct Case {
    int language;
    const char* wording;
    int kind, characteristic;
    const char* expected;
  };
  // Language 1 is Russian, 2 German, 9 Ukrainian and 13 Czech. Cases come in groups that change
  // only the kind, so the gender shows: "kein Prozessor" beside "keine Grafikkarte". The sentences
  // are compared letter by letter, so rewording or renumbering a table entry used here means
  // changing its case as well.
  const Case cases[] = {
      {2, "review.bad_price_category/8", 0, -1, "Der Prozessor zielt auf einen schrumpfenden Teil des Marktes."},
      {2, "review.bad_price_category/8", 1, -1, "Die Grafikkarte zielt auf einen schrumpfenden Teil des Marktes."},
      {2, "review.bad_price_category/8", 2, -1, "Das Mainboard zielt auf einen schrumpfenden Teil des Marktes."},
      {2, "review.bad_price_category/8", 4, -1, "Das Netzteil zielt auf einen schrumpfenden Teil des Marktes."},
      {2, "review.best_tech_ever/1", 0, 0, "Das hatte noch kein Prozessor zu bieten: 8 Kerne."},
      {2, "review.best_tech_ever/1", 1, 0, "Das hatte noch keine Grafikkarte zu bieten: 8 Kerne."},
      {2, "review.best_tech_ever/2", 4, 0, "Eine Premiere unter den Netzteilen: 8 Kerne."},
      {2, "review.technologically_advanced/12", 1, -1,
       "Ihr Technikvorsprung von 37% wird die Konkurrenz eine Weile beschäftigen."},
      {2, "review.technologically_advanced/12", 2, -1,
       "Sein Technikvorsprung von 37% wird die Konkurrenz eine Weile beschäftigen."},
      {2, "review.high_heat_release/7", 0, -1, "Den Prozessor leise zu kühlen, ist nahezu unmöglich"},
      {2, "review.new_ram_support/9", 1, -1, "Keine Sorgen beim Speicher: Sie unterstützt die neueste Generation."},
      {2, "review.good_price_category/12", 1, -1, "Ihre Preisklasse ist sehr gefragt."},
      {2, "review.good_price_category/12", 2, -1, "Seine Preisklasse ist sehr gefragt."},
      {2, "review.good_component/1", 1, -1, "Die Grafikkarte Orbitek Nova 5 ist eine ausgezeichnete Wahl."},
      {2, "review.pay_more_attention/6", 0, 4, "Die Entwickler haben den Speichertyp klar vernachlässigt."},
      {2, "review.pay_more_attention/9", 0, 4, "Mit dem Speichertyp haben es sich die Entwickler zu leicht gemacht."},
      {2, "review.pay_more_attention/5", 0, 4, "Der Speichertyp ist ein Schwachpunkt."},
      {2, "most_technologically_advanced_2/1", 1, -1, "Die technisch fortschrittlichste Grafikkarte der Welt"},
      {2, "most_technologically_advanced_1/2", 0, -1, "Der fortschrittlichste Prozessor, den es je gab"},
      {1, "most_technologically_advanced_1/1", 0, -1, "Самый передовой процессор в мире"},
      {1, "most_technologically_advanced_2/1", 1, -1, "Самая передовая видеокарта в мире"},
      {1, "most_technologically_advanced_2/1", 2, -1, "Самая передовая материнская плата в мире"},
      {1, "review.best_tech_ever/6", 0, 0, "Ни у одного другого процессора нет такого: 8 ядер."},
      {1, "review.best_tech_ever/6", 1, 0, "Ни у одной другой видеокарты нет такого: 8 ядер."},
      {1, "review.best_tech_ever/3", 2, 0, "Такого мы ещё не видели среди материнских плат: 8 ядер."},
      {1, "review.good_component/3", 1, -1, "Поставить видеокарту Orbitek Nova 5 было умным решением."},
      {1, "review.good_component/3", 2, -1, "Поставить материнскую плату Orbitek Nova 5 было умным решением."},
      {1, "review.bad_component/10", 0, -1, "Экономить на процессоре и ставить Orbitek Nova 5 было ошибкой."},
      {1, "review.bad_component/4", 2, -1, "Более удачная материнская плата, чем Orbitek Nova 5, очень бы помогла."},
      {9, "review.good_component/1", 1, -1, "Відеокарта Orbitek Nova 5 усередині — чудовий вибір."},
      {9, "review.good_component/3", 1, -1, "Поставити відеокарту Orbitek Nova 5 було розумним рішенням."},
      {9, "review.good_component/3", 9, -1, "Поставити комп'ютер Orbitek Nova 5 було розумним рішенням."},
      {9, "review.good_component/5", 2, -1, "Під капотом чудова материнська плата: Orbitek Nova 5."},
      {9, "review.good_component/6", 2, -1, "Ми були раді, що всередині стоїть материнська плата Orbitek Nova 5."},
      {13, "review.bad_component/1", 2, -1, "Slabým článkem je základní deska Orbitek Nova 5."},
      {13, "review.bad_component/11", 1, -1, "Grafická karta Orbitek Nova 5 je první věc, kterou bychom změnili."},
      // Czech past tenses and adjectives take the kind's gender, its noun the
      // case of the frame.
      {13, "review.good_component/12", 0, -1, "Procesor Orbitek Nova 5 už sklidil spoustu chvály, a právem."},
      {13, "review.good_component/12", 1, -1, "Grafická karta Orbitek Nova 5 už sklidila spoustu chvály, a právem."},
      {13, "review.bad_component/7", 0, -1, "Orbitek Nova 5 bychom vyměnili téměř za jakýkoli jiný procesor."},
      {13, "review.bad_component/7", 1, -1, "Orbitek Nova 5 bychom vyměnili téměř za jakoukoli jinou grafickou kartu."},
      {13, "review.good_component/8", 2, -1, "Za velkou část své síly vděčí základní desce Orbitek Nova 5."},
      {13, "review.best_tech_ever/1", 0, 0, "Tohle ještě nenabízel žádný procesor: 8 jader."},
      {13, "review.best_tech_ever/1", 1, 0, "Tohle ještě nenabízela žádná grafická karta: 8 jader."},
      {13, "review.best_tech_ever/3", 1, 0,
       "Mezi grafickými kartami jsme ještě nic s touto výbavou netestovali: 8 jader."},
      {13, "review.new_ram_support/3", 0, -1, "Je připraven na dnešní nejrychlejší paměťové moduly."},
      {13, "review.new_ram_support/3", 1, -1, "Je připravena na dnešní nejrychlejší paměťové moduly."},
      {13, "review.pay_more_attention/4", 0, 0, "Počet jader by si v příštím modelu zasloužil vážnou pozornost."},
      {13, "review.pay_more_attention/4", 0, 8, "Mezipaměť L1 by si v příštím modelu zasloužila vážnou pozornost."},
      {13, "review.pay_more_attention/9", 0, 0, "Víc práce na počtu jader by udělalo velký rozdíl."},
  };
  for (const Case& c : cases) {
    // Neighbouring cases may be in different languages, so each one loads its own language,
    // grammar and database.
    UseLanguage(c.language);
    Data::InitializeComponentsDatabase(false);
    std::ifstream in(std::filesystem::path(SD_DEFAULT_ASSETS_DIR) / "Reviews" /
                     ("lang-" + std::to_string(c.language) + ".json"));
    std::string wording;
    const nlohmann::json table = nlohmann::json::parse(in);
    for (const auto& e : table.at("values"))
      if (e.at("id") == c.wording) wording = e.at("value").get<std::string>();
    // Without this stop, an id that is no longer in the table would show up as a puzzling
    // difference between sentences.
    ASSERT_FALSE(wording.empty()) << c.wording;
    std::vector<std::string> args;
    if (c.characteristic >= 0) {
      // (A processor's characteristic, named in a sentence about `kind`.)
      int level = 0;
      // Looks for the level with the value 8 and settles for the last level if there is none. That
      // is enough for the cases whose sentence names the characteristic but not its value.
      while (level < Data::ComponentMaxLevel(0, c.characteristic) &&
             Data::ComponentStringValue(0, c.characteristic, level) != "8")
        ++level;
      // The arguments are built for a processor and then the noun and the plural are swapped for
      // those of the case's kind. This is how "8 Kerne" ends up in a sentence about a graphics
      // card, with the value fixed and only the kind changing.
      args = PhraseGrammar::CharacteristicArgs("Orbitek", 0, c.characteristic, level);
      args[1] = PhraseGrammar::KindNoun(c.kind);
      args[3] = PhraseGrammar::KindPlural(c.kind);
    } else if (std::string_view(c.wording).find("component") != std::string_view::npos) {
      // The remaining cases are told apart by a part of their key, since each family of phrases
      // expects other arguments. A case from a new family needs its own branch, or it falls
      // through to the bare number at the end.
      args = {"Orbitek Nova 5", PhraseGrammar::KindNoun(c.kind)};
    } else if (std::string_view(c.wording).find("most_tech") != std::string_view::npos) {
      args = {PhraseGrammar::KindNoun(c.kind)};
    } else {
      args = {"37"};
    }
    // The same chain as in the check of all wordings, without the article step: the "a/an" mark
    // belongs to English, and no case here is English.
    const std::string filled = TextFormat::Format(
        PhraseGrammar::Inflect(LanguageController::CapitalizeFirst(wording), c.kind, c.characteristic), args);
    EXPECT_EQ(filled, c.expected) << c.wording << ", kind " << c.kind;
  }
  // A name in the plural takes the plural's case: "mit den Lautsprechern".
  UseLanguage(2);
  EXPECT_EQ(PhraseGrammar::TheForm(7, 19, "dat"), "den Lautsprechern");
  // The fourth choice is for a name in the plural, so the speakers take the last "sie" and not one
  // of the three genders.
  EXPECT_EQ(PhraseGrammar::Inflect("{tg:er|sie|es|sie}", 7, 19), "sie");
}

// A table without genders or cases reads as before: a case falls back to
// the kind's noun, a gender choice to its first words; other braces stay
// for the arguments.
TEST_F(PhraseGrammarTest, MarksFallBackWithoutGendersOrCases) {
  UseLanguage(0);
  Data::InitializeComponentsDatabase(false);
  // The first kind has neither gender nor cases. The second has a gender and a dative, but its
  // genitive is a number instead of text, so it has to count as missing.
  ASSERT_TRUE(PhraseGrammar::LoadText(R"({"kinds": [{"noun": "cpu"}, {"noun": "gpu", "gender": "f",)"
                                      R"( "cases": {"dat": "der gpu", "gen": 7}}]})"));
  // A capital in the mark capitalises the result, so the missing dative gives "Cpu". The numbered
  // placeholder and the doubled braces come through untouched for Format.
  EXPECT_EQ(PhraseGrammar::Inflect("{Kind.dat} {g:his|her|its} {0} {{x}}", 0), "Cpu his {0} {{x}}");
  // The dative and the feminine choice are taken from the table, while the accusative of the
  // characteristic is missing and falls back to its plain name with the article.
  EXPECT_EQ(PhraseGrammar::Inflect("{kind.dat} {g:his|her|its} {the.acc}", 1, 0),
            "der gpu her " + PhraseGrammar::The(1, 0));
  // The damaged genitive falls back to the noun, and a choice list with one entry gives that entry
  // even though the kind is feminine.
  EXPECT_EQ(PhraseGrammar::Inflect("{kind.gen} {g:one}", 1), "gpu one");
  EXPECT_EQ(PhraseGrammar::Inflect("{tg:lags|lags|lags|lag}", 0, 0), "lags");
  // A mark that is never closed is left as plain text, without reading past the end of the string.
  EXPECT_EQ(PhraseGrammar::Inflect("{kind.", 1), "{kind.");
  // Puts the real grammar back in place of the small one loaded above.
  EXPECT_TRUE(PhraseGrammar::Load(0));
}

TEST_F(PhraseGrammarTest, AnUnreadableGrammarFallsBackToPlainNames) {
  UseLanguage(0);
  Data::InitializeComponentsDatabase(false);
  // Text that is not JSON is refused outright. Valid JSON with members of the wrong type is
  // accepted, as the next line shows, and merely counts as having no words.
  EXPECT_FALSE(PhraseGrammar::LoadText("not a table"));
  ASSERT_TRUE(PhraseGrammar::LoadText(R"({"kinds": 3, "characteristics": {"cores_number": 5}})"));
  EXPECT_FALSE(PhraseGrammar::HasWords(0, 0));
  // With no noun in the table the menu title in lower case stands in.
  EXPECT_EQ(PhraseGrammar::KindNoun(6), Variables::ToLower(Variables::ComponentTitle(6, false)));
  // Members of the wrong kind count as missing and are logged: the plain
  // names stand in.
  std::vector<std::string> errors;
  // The sink refers to a local list, and the previous sink is kept so that it can be put back.
  // Each line is copied into a string because the view may not outlive the call.
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  // Ten entries are damaged. Among the kinds these are the number as noun, the list as "a", the
  // bare "gpu", the 7 and the null noun; among the characteristics the four wrong members of
  // "cores_number" and the text given for "tdp". The empty objects are not damaged, they just
  // leave their kind without words.
  const bool read = PhraseGrammar::LoadText(
      R"({"kinds": [{"noun": 5, "a": ["a cpu"]}, "gpu", 7, {}, {}, {}, {"noun": null}],)"
      R"( "characteristics": {"cores_number": {"a": 1, "its": {}, "plural": "yes", "one": [1]}, "tdp": "hot"}})");
  // The old sink goes back before any assertion can leave the test, or later log lines would be
  // written to a list that no longer exists.
  CustomDebug::SetPlatformLogSink(old);
  ASSERT_TRUE(read);
  // All the damage is summed up in a single line. Stopping here also protects the access to the
  // first element below.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Review grammar: 10 damaged entries"), std::string::npos) << errors[0];
  EXPECT_EQ(PhraseGrammar::KindNoun(0), Variables::ToLower(Variables::ComponentTitle(0, false)));
  EXPECT_EQ(PhraseGrammar::KindNoun(6), Variables::ToLower(Variables::ComponentTitle(6, false)));
  // The text "yes" is not a boolean, so the name counts as singular.
  EXPECT_FALSE(PhraseGrammar::ThePlural(0, 0));
  // With no article in the table it is worked out from the fallback noun, which here starts with a
  // vowel.
  EXPECT_EQ(PhraseGrammar::KindWithArticle(6), "an " + PhraseGrammar::KindNoun(6));
  // Level 0 of an on/off characteristic still reads as its absence, built from the lower-cased
  // name in the language's strings.
  EXPECT_EQ(PhraseGrammar::Feature(7, 20, 0), "no " + Variables::ToLower(LanguageController::GetString("touchscreen")));
  EXPECT_EQ(PhraseGrammar::Feature(0, 99, 0), "");  // a characteristic the kind lacks
  EXPECT_TRUE(PhraseGrammar::Load(0));
}

}  // namespace
