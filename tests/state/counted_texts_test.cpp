// The game's messages that hold a count take the form the count asks for
// ("Осталось 1 очко", "2 очка", "5 очков"; "1 point left", "2 points left")
// instead of dodging it with "Осталось очков: 5", in every language.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "test_support/language_cases.h"

namespace {

// A counted text and which of its arguments is the count.
struct Counted {
  const char* key;
  // Zero-based position in the argument list, so it must match the number of the placeholder that
  // holds the count in that text.
  size_t count;
};
// Each text here is tested in every language. A new counted text needs its row, and its words in
// the tables below if the noun after the count is to be checked too; without words only the
// general checks apply.
constexpr Counted kCounted[] = {{"charity_effect", 0},
                                {"conference_results", 0},
                                {"exhibition_results", 0},
                                {"ecological_certification_finished", 0},
                                {"defect_event", 1},
                                {"desktop_points_left", 0},
                                {"products_number", 0},
                                {"ach.fans", 0},
                                {"ach.research_points", 0},
                                {"ach.shops", 0},
                                {"company_offer", 1},
                                {"partnership_request_pc", 1},
                                {"partnership_request_laptop", 1}};

// The texts that count copies a rival wants to buy.
constexpr const char* kCopyOffers[] = {"company_offer", "partnership_request_pc", "partnership_request_laptop"};

// The words that follow the count, for the One, Few and Many (or Other)
// forms, by language code and text.
using Words = std::array<const char*, 3>;
// Built once on the first call and then returned by reference. The test compares an iterator from
// one call with end() from another, which works only because both come from the same map. A
// language and text that are not listed are no error: the test then skips the noun.
const std::map<std::pair<std::string, std::string>, Words>& ExpectedWords() {
  static const std::map<std::pair<std::string, std::string>, Words> words = [] {
    std::map<std::pair<std::string, std::string>, Words> w = {
        {{"ru", "charity_effect"}, {"нового фаната", "новых фаната", "новых фанатов"}},
        {{"ru", "conference_results"}, {"новый фанат", "новых фаната", "новых фанатов"}},
        {{"ru", "exhibition_results"}, {"новый фанат", "новых фаната", "новых фанатов"}},
        {{"ru", "ecological_certification_finished"}, {"новый фанат", "новых фаната", "новых фанатов"}},
        {{"ru", "defect_event"}, {"экземпляр", "экземпляра", "экземпляров"}},
        {{"ru", "desktop_points_left"}, {"очко", "очка", "очков"}},
        {{"ru", "products_number"}, {"продукт", "продукта", "продуктов"}},
        {{"uk", "charity_effect"}, {"нового фаната", "нових фанати", "нових фанатів"}},
        {{"uk", "conference_results"}, {"новий фанат", "нові фанати", "нових фанатів"}},
        {{"uk", "exhibition_results"}, {"новий фанат", "нові фанати", "нових фанатів"}},
        {{"uk", "ecological_certification_finished"}, {"новий фанат", "нові фанати", "нових фанатів"}},
        {{"uk", "defect_event"}, {"примірник", "примірники", "примірників"}},
        {{"uk", "desktop_points_left"}, {"очко", "очки", "очок"}},
        {{"uk", "products_number"}, {"продукт", "продукти", "продуктів"}},
        {{"pl", "charity_effect"}, {"nowego fana", "nowych fanów", "nowych fanów"}},
        {{"pl", "conference_results"}, {"nowy fan", "nowi fani", "nowych fanów"}},
        {{"pl", "exhibition_results"}, {"nowy fan", "nowi fani", "nowych fanów"}},
        {{"pl", "ecological_certification_finished"}, {"nowy fan", "nowych fanów", "nowych fanów"}},
        {{"pl", "defect_event"}, {"egzemplarz", "egzemplarze", "egzemplarzy"}},
        {{"pl", "desktop_points_left"}, {"punkt", "punkty", "punktów"}},
        {{"pl", "products_number"}, {"produkt", "produkty", "produktów"}},
        {{"cs", "charity_effect"}, {"nového fanouška", "nové fanoušky", "nových fanoušků"}},
        {{"cs", "conference_results"}, {"nový fanoušek", "noví fanoušci", "nových fanoušků"}},
        {{"cs", "exhibition_results"}, {"nový fanoušek", "noví fanoušci", "nových fanoušků"}},
        {{"cs", "ecological_certification_finished"}, {"nový fanoušek", "noví fanoušci", "nových fanoušků"}},
        {{"cs", "defect_event"}, {"kus", "kusy", "kusů"}},
        {{"cs", "desktop_points_left"}, {"bod", "body", "bodů"}},
        {{"cs", "products_number"}, {"produkt", "produkty", "produktů"}},
        {{"ru", "ach.fans"}, {"фанат", "фаната", "фанатов"}},
        {{"ru", "ach.research_points"}, {"очко исследований", "очка исследований", "очков исследований"}},
        {{"ru", "ach.shops"}, {"открытый магазин", "открытых магазина", "открытых магазинов"}},
        {{"uk", "ach.fans"}, {"фанат", "фанати", "фанатів"}},
        {{"uk", "ach.research_points"}, {"очко досліджень", "очки досліджень", "очок досліджень"}},
        {{"uk", "ach.shops"}, {"відкритий магазин", "відкриті магазини", "відкритих магазинів"}},
        {{"pl", "ach.fans"}, {"fan", "fani", "fanów"}},
        {{"pl", "ach.research_points"}, {"punkt badań", "punkty badań", "punktów badań"}},
        {{"pl", "ach.shops"}, {"otwarty sklep", "otwarte sklepy", "otwartych sklepów"}},
        {{"cs", "ach.fans"}, {"fanoušek", "fanoušci", "fanoušků"}},
        {{"cs", "ach.research_points"}, {"bod výzkumu", "body výzkumu", "bodů výzkumu"}},
        {{"cs", "ach.shops"}, {"otevřená prodejna", "otevřené prodejny", "otevřených prodejen"}},
        {{"ru", "presented_products"}, {"новый продукт", "новых продукта", "новых продуктов"}},
        {{"uk", "presented_products"}, {"новий продукт", "нові продукти", "нових продуктів"}},
        {{"pl", "presented_products"}, {"nowy produkt", "nowe produkty", "nowych produktów"}},
        {{"cs", "presented_products"}, {"nový produkt", "nové produkty", "nových produktů"}},
        {{"en", "presented_products"}, {"new product", "new products", "new products"}},
        {{"de", "presented_products"}, {"neues Produkt", "neue Produkte", "neue Produkte"}},
        {{"en", "defect_event"}, {"copy", "copies", "copies"}},
        {{"en", "desktop_points_left"}, {"point", "points", "points"}},
        {{"en", "products_number"}, {"product", "products", "products"}},
        {{"de", "defect_event"}, {"Exemplar", "Exemplare", "Exemplare"}},
        {{"de", "desktop_points_left"}, {"Punkt", "Punkte", "Punkte"}},
        {{"de", "products_number"}, {"Produkt", "Produkte", "Produkte"}},
    };
    // The three offers count the same thing, so each language gives its forms once and the loop
    // below files them under all three keys.
    const std::pair<const char*, Words> copies[] = {{"ru", {"экземпляр", "экземпляра", "экземпляров"}},
                                                    {"uk", {"примірник", "примірники", "примірників"}},
                                                    {"pl", {"egzemplarz", "egzemplarze", "egzemplarzy"}},
                                                    {"cs", {"kus", "kusy", "kusů"}},
                                                    {"en", {"copy", "copies", "copies"}},
                                                    {"de", {"Exemplar", "Exemplare", "Exemplare"}}};
    for (const char* key : kCopyOffers)
      for (const auto& [code, forms] : copies) w[{code, key}] = forms;
    return w;
  }();
  return words;
}

// Arabic nouns after a count, by plural form (zero, one, two, few, many,
// other): the dual for two, the plural for 3-10 and the singular (in the
// accusative for 11-99) for the rest.
using ArabicWords = std::array<const char*, 6>;
// Kept apart from the other table because Arabic needs six forms instead of three. The key is the
// text alone, so the test has to make sure that the language is Arabic before it uses a row. As
// above, the map is built once and shared by all calls.
const std::map<std::string, ArabicWords>& ExpectedArabicWords() {
  static const std::map<std::string, ArabicWords> words = [] {
    std::map<std::string, ArabicWords> w;
    for (const char* key : kCopyOffers) w[key] = {"نسخة", "نسخة", "نسختين", "نسخ", "نسخةً", "نسخة"};
    // These four texts all announce new fans, so they share one set of forms.
    for (const char* key :
         {"charity_effect", "conference_results", "exhibition_results", "ecological_certification_finished"})
      w[key] = {"معجب جديد", "معجبًا جديدًا", "معجبين جديدين", "معجبين جدد", "معجبًا جديدًا", "معجب جديد"};
    w["ach.fans"] = {"معجب", "معجب", "معجبان", "معجبين", "معجبًا", "معجب"};
    w["ach.research_points"] = {"نقطة بحث", "نقطة بحث", "نقطتا بحث", "نقاط بحث", "نقطة بحث", "نقطة بحث"};
    w["ach.shops"] = {"متجر مفتوح", "متجر مفتوح", "متجران مفتوحان", "متاجر مفتوحة", "متجرًا مفتوحًا", "متجر مفتوح"};
    w["desktop_points_left"] = {"نقطة متبقية", "نقطة متبقية", "نقطتان متبقيتان",
                                "نقاط متبقية", "نقطةً متبقيةً", "نقطة متبقية"};
    w["products_number"] = {"منتج", "منتج", "منتجان", "منتجات", "منتجًا", "منتج"};
    return w;
  }();
  return words;
}

// Whether `text` holds `count` followed by `words` as whole words.
bool CountThen(const std::string& text, const std::string& count, const std::string& words) {
  const std::string wanted = count + " " + words;
  // Looks at every place where the words occur, since the first may be part of a larger number:
  // for the count 2, "12 points" holds "2 points" at position 1, but the character before it is
  // '1', so the search goes on.
  for (size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + 1)) {
    const size_t end = at + wanted.size();
    const bool wordStarts = at == 0 || text[at - 1] == ' ';
    // (The next byte of a longer word is a letter: ASCII or a multibyte one.)
    const unsigned char next = end < text.size() ? static_cast<unsigned char>(text[end]) : ' ';
    // This comma takes two bytes in UTF-8 and the first is above 0x7F, so the test for letters
    // below would mistake it for the rest of a longer word. At the end of the text the comparison
    // is with an empty string and simply fails.
    const bool arabicComma = text.compare(end, 2, "،") == 0;
    // Refuses a form that is only the beginning of the one in the text. "1 point" does not match
    // "1 points", as 's' is a letter, and "1 очко" does not match "1 очков", as the next byte
    // belongs to a multibyte character. Spaces, full stops and other ASCII punctuation may follow.
    if (wordStarts && ((!std::isalnum(next) && next < 0x80) || arabicComma)) return true;
  }
  return false;
}

// The parameter is the language's index, the same number that Data::Language holds. The loaded
// texts are shared by the whole test program, so the fixture puts them back after each language.
class CountedTexts : public ::testing::TestWithParam<int> {
 protected:
  // Remembers whether texts were loaded before the test, so that TearDown can tell a reload from a
  // return to nothing loaded.
  void SetUp() override { languageWasLoaded = LanguageController::Inited(); }
  void TearDown() override {
    // Has to come before UpdateLanguage, which loads the texts of whatever language is set here.
    Data::Language = 0;
    if (languageWasLoaded)
      LanguageController::UpdateLanguage();
    else
      LanguageController::Reset();
  }
  bool languageWasLoaded = false;
};

TEST_P(CountedTexts, AgreeWithTheirCountInEveryPluralForm) {
  const int language = GetParam();
  // The language is set first and loaded second; the other way round the texts of the previous
  // language would be tested.
  Data::Language = language;
  LanguageController::UpdateLanguage();
  const std::string code(LanguageController::LanguageCode(language));
  using Form = LanguageController::PluralForm;
  for (const Counted& c : kCounted) {
    // Both lookups depend only on the text and the language, so they are done once for all the
    // counts. Either may find nothing.
    auto words = ExpectedWords().find({code, c.key});
    auto arabic = ExpectedArabicWords().find(c.key);
    // The counts sit around the places where plural rules change. Russian treats 21 like 1 but 11
    // like 5, and 22 like 2 but 12 like 5. Arabic has forms of its own for 0 and 2, takes 3 to 10
    // and also 103 as few, 11 to 99 and also 112 as many, and 100 to 102 as other. The large ones
    // show that a count is written without separators between its digits.
    for (int64_t n : {0, 1, 2, 3, 4, 5, 10, 11, 12, 14, 21, 22, 25, 99, 100, 101, 102, 103, 112, 1000, 10000, 12000}) {
      const std::string count = std::to_string(n);
      // Six arguments, so that texts with names beside the count have something to put in each
      // placeholder. The count then replaces the one at its own position: for "defect_event" that
      // is the second.
      std::vector<std::string> args = {"Orbitek", "Orbitek", "Nova 5, Nova 6", "Orbitek", "Orbitek", "Orbitek"};
      args[c.count] = count;
      // The count is used twice: CountKey picks the text for its plural form, and the formatter
      // then writes the number into that text. A text that could not be filled in still has its
      // braces, which the check for '{' below catches.
      const std::string text =
          TextFormat::FormatOrRaw(LanguageController::GetString(LanguageController::CountKey(c.key, n)), args);
      // The count is written out, never left as a placeholder or dropped.
      EXPECT_NE(text.find(count), std::string::npos) << c.key << " " << n << ": " << text;
      EXPECT_EQ(text.find('{'), std::string::npos) << c.key << " " << n << ": " << text;
      // Asks for the form separately, so that the noun expected from the table can be compared
      // with the text that CountKey chose.
      const Form form = LanguageController::PluralFormOf(language, n);
      if (code == "ar" && arabic != ExpectedArabicWords().end()) {
        // The form serves directly as the index, so a row must list its words in the order of the
        // enum, from zero to other.
        const char* noun = arabic->second[static_cast<size_t>(form)];
        EXPECT_TRUE(CountThen(text, count, noun))
            << c.key << " " << n << " wants \"" << count << " " << noun << "\": " << text;
      }
      // Arabic and any text without listed words stop here, after the general checks above.
      if (words == ExpectedWords().end()) continue;
      // One takes the first word, Few the second and every other form the third. In Russian 22 is
      // Few, so "desktop_points_left" must hold "22 очка", while 25 falls to the third word and
      // must give "25 очков".
      const size_t i = form == Form::One ? 0 : form == Form::Few ? 1 : 2;
      EXPECT_TRUE(CountThen(text, count, words->second[i]))
          << c.key << " " << n << " wants \"" << count << " " << words->second[i] << "\": " << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, CountedTexts, EveryLanguage(), LanguageCaseName);

}  // namespace
