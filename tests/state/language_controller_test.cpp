// Text lookups, and language tables that are missing, broken or marked by
// the translation tool. Broken tables live in tests/fixtures/languages/.
#include "state/language_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "build_paths.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "test_support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Checks text lookup, fallback, plural choice and label refresh against small tables copied into a
// temporary assets folder. The fixture points Resources at that folder and collects platform log
// lines in log_; a test then ships tables, loads a language and compares the returned texts, the
// log and the player notices. LanguageController, Data, CustomDebug and Resources hold static
// state, so the fixture resets or restores it on both sides of a test. Tables have to be shipped
// before the load that reads them.
struct LogLine {
  std::string text;
  bool error;
};

class LanguageControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    LanguageController::Reset();
    CustomDebug::Reset();
    previousAssets_ = Resources::AssetsDir();
    fs::create_directories(assets_.path() / "Languages");
    Resources::SetAssetsDir(assets_.path());
    // The line arrives as a view, so it is copied into a string before the call ends. The sink
    // captures this fixture, which is why TearDown has to put the old one back before the fixture
    // is destroyed.
    oldSink_ = CustomDebug::SetPlatformLogSink([this](std::string_view line, bool error) {
      log_.push_back({std::string(line), error});
    });
  }
  void TearDown() override {
    CustomDebug::SetPlatformLogSink(oldSink_);
    Resources::SetAssetsDir(previousAssets_);
    LanguageController::Reset();
    CustomDebug::Reset();
    Data::ResetAll();
  }

  // Ships fixture `name` as the table of language `index`.
  void Ship(const std::string& name, int index) {
    const fs::path from = fs::path(SD_TEST_FIXTURES) / "languages" / (name + ".json");
    ASSERT_TRUE(Files::Copy(from, assets_.path() / "Languages" / ("lang-" + std::to_string(index) + ".json")));
  }
  // Loads language `index` with debug on, so every report reaches the log.
  void Load(int index) {
    Data::SetBoolSetting("debug", true);
    CustomDebug::CheckDebug();
    Data::Language = index;
    LanguageController::UpdateLanguage();
  }
  // Counts error lines equal to the whole text, so a result of 1 proves both that the report was
  // made and that it was not repeated.
  int Errors(const std::string& text) const {
    int n = 0;
    for (const auto& l : log_) n += (l.error && l.text == text) ? 1 : 0;
    return n;
  }

  TempDir assets_;
  fs::path previousAssets_;
  CustomDebug::Sink oldSink_;
  std::vector<LogLine> log_;
};

// Debug is on, so an empty log means that no miss was reported. Before a load GetCapString returns
// the key untouched, some_key, while after one a miss comes back as Some_key.
TEST_F(LanguageControllerTest, LookupsBeforeAnyTableAnswerTheKeyQuietly) {
  Data::SetBoolSetting("debug", true);
  CustomDebug::CheckDebug();
  EXPECT_EQ(LanguageController::GetString("some_key"), "some_key");
  EXPECT_EQ(LanguageController::GetCapString("some_key"), "some_key");
  EXPECT_FALSE(LanguageController::HasKey("some_key"));
  EXPECT_TRUE(log_.empty());
}

TEST_F(LanguageControllerTest, MarkedIdsRepeatedIdsAndMisses) {
  Ship("marked_and_repeated", 0);
  Load(0);

  EXPECT_EQ(LanguageController::GetString("hello"), "hello there");   // id written +hello
  EXPECT_EQ(LanguageController::GetString("spaced"), "spaced mark");  // the mark goes, however it is spaced
  EXPECT_FALSE(LanguageController::HasKey("+hello"));
  EXPECT_EQ(LanguageController::GetString("repeated"), "second");  // the last one wins
  EXPECT_EQ(LanguageController::GetCapString("label"), "Money");
  EXPECT_EQ(LanguageController::GetUpperString("label"), "MONEY");
  EXPECT_EQ(LanguageController::GetCapString("cyrillic"), "Деньги");
  EXPECT_EQ(LanguageController::GetUpperString("cyrillic"), "ДЕНЬГИ");
  // An entry with an empty value counts as found: the answer is the empty text, not the key, and
  // nothing is logged.
  EXPECT_EQ(LanguageController::GetCapString("empty"), "");
  EXPECT_TRUE(log_.empty());

  // A miss: GetString stays quiet, GetCapString reports it (once per key).
  EXPECT_EQ(LanguageController::GetString("some_key"), "some_key");
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(LanguageController::GetCapString("some_key"), "Some_key");
  EXPECT_EQ(LanguageController::GetCapString("some_key"), "Some_key");
  EXPECT_EQ(Errors("Localization error (not found): some_key"), 1);
  EXPECT_EQ(log_.size(), 1u);

  // Entries that are not text are skipped, the rest of the table stands.
  EXPECT_EQ(LanguageController::CurrentLanguage().values.size(), 7u);
}

TEST_F(LanguageControllerTest, BrokenTableFallsBackToEnglishAndKeepsItsText) {
  Ship("english", 0);
  Ship("truncated", 2);
  Data::TakeNotices();
  Load(2);
  EXPECT_EQ(LanguageController::GetString("hello"), "hello");
  // The player is told once why the game speaks English.
  EXPECT_EQ(Data::TakeNotices(), std::vector<std::string>{"notice_language_damaged"});
  EXPECT_EQ(Errors("Localization error (unreadable table): Languages/lang-2"), 1);
  EXPECT_EQ(LanguageController::LastUnreadableText(), "{\"values\":[{\"id\":\"hello\",\"value\":\"truncated here");
  EXPECT_EQ(Data::Language, 2);  // the player's choice is not overwritten

  Ship("not_a_table", 3);
  Load(3);
  // The answer money differs from the key, which shows that the English table is in use; for hello
  // the English text and the key are alike.
  EXPECT_EQ(LanguageController::GetString("label"), "money");
  EXPECT_EQ(Errors("Localization error (unreadable table): Languages/lang-3"), 1);
  // Drops whatever loading language 3 left, so the empty list below shows that a second load of
  // the damaged language 2 adds no new notice.
  Data::TakeNotices();
  Load(2);
  EXPECT_TRUE(Data::TakeNotices().empty());
}

TEST_F(LanguageControllerTest, BrokenReportReachesThePlatformLogEvenWithDebugOff) {
  Ship("english", 0);
  Ship("truncated", 1);
  Data::Language = 1;
  LanguageController::UpdateLanguage();
  EXPECT_EQ(Errors("Localization error (unreadable table): Languages/lang-1"), 1);
  EXPECT_EQ(LanguageController::GetString("hello"), "hello");
}

// One load gives two reports, for language 5 and for the English fallback. It still counts as
// done, so Inited is true and GetCapString turns the missing key into Hello, unlike before a load.
TEST_F(LanguageControllerTest, NoTableAtAllShowsKeys) {
  Load(5);  // neither language 5 nor English is shipped
  EXPECT_EQ(Errors("Localization error (missing table): Languages/lang-5"), 1);
  EXPECT_EQ(Errors("Localization error (missing table): Languages/lang-0"), 1);
  EXPECT_EQ(LanguageController::GetString("hello"), "hello");
  EXPECT_EQ(LanguageController::GetCapString("hello"), "Hello");
  EXPECT_TRUE(LanguageController::Inited());
}

TEST_F(LanguageControllerTest, OnlyShippedReadableLanguagesAreOffered) {
  Ship("english", 0);
  Ship("german", 2);
  Ship("truncated", 4);
  EXPECT_EQ(LanguageController::AvailableLanguages(), (std::vector<int>{0, 2}));
  EXPECT_EQ(LanguageController::LanguageCode(2), "de");
  EXPECT_EQ(LanguageController::LanguageCode(10), "zh-CN");
  EXPECT_EQ(LanguageController::LanguageCode(15), "");
  EXPECT_EQ(LanguageController::LanguageName(2), "Deutsch");
}

TEST_F(LanguageControllerTest, LabelsFollowLanguageChanges) {
  Ship("english", 0);
  Ship("german", 2);
  Load(0);

  TextLanguage upper("label", /*isCap=*/false, /*isUpper=*/true, ":");
  upper.Start();
  EXPECT_EQ(upper.Text(), "MONEY:");
  TextLanguage cap("hello", /*isCap=*/true);
  cap.Start();
  EXPECT_EQ(cap.Text(), "Hello");
  auto shortLived = std::make_unique<TextLanguage>("label");
  shortLived->Start();
  shortLived.reset();  // a destroyed label must drop out of the refresh list

  int raised = 0;
  // Subscribed after the first load, so raised counts the change to German alone.
  Subscription sub = LanguageController::UpdateLanguageEvent.Subscribe([&] { ++raised; });
  Load(2);
  EXPECT_EQ(upper.Text(), "GELD:");
  EXPECT_EQ(cap.Text(), "Hallo");
  EXPECT_EQ(raised, 1);

  TextLanguage later("label");
  later.Start();
  EXPECT_EQ(later.Text(), "geld");
}

// A key that English has but the translation lacks gets its own kind of report, apart from a key
// found in neither. The English text is capitalised like a normal hit, and the second call adds no
// line.
TEST_F(LanguageControllerTest, AKeyATranslationLacksShowsEnglishAndIsReportedOnce) {
  Ship("english", 0);
  Ship("german", 2);  // has no "years"
  Load(2);
  EXPECT_EQ(LanguageController::GetString("hello"), "hallo");
  EXPECT_EQ(LanguageController::GetCapString("years"), "Years");
  EXPECT_EQ(LanguageController::GetCapString("years"), "Years");
  EXPECT_EQ(Errors("Localization error (not translated): years"), 1);
  EXPECT_EQ(Errors("Localization error (not found): years"), 0);
}

// Case rules follow Data::Language at the time of the call, with no table loaded here. Under 11 a
// dotted i becomes İ and a dotless ı becomes I; under 0 the same dotted i becomes a plain I.
TEST(UpperCase, TurkishKeepsTheDotOnItsCapitalI) {
  Data::Language = 11;
  EXPECT_EQ(LanguageController::CapitalizeFirst("ilk"), "İlk");
  EXPECT_EQ(LanguageController::ToUpper("ışık"), "IŞIK");
  Data::Language = 0;
  EXPECT_EQ(LanguageController::CapitalizeFirst("ilk"), "Ilk");
}

// The cases sit where the rules turn. In Russian 21 takes One, but 11 and 111 end in 11 and take
// Many; Polish gives 21 Many. Arabic 103 goes by its last two digits and takes Few like 7, while
// 100 takes Other. A negative count is judged by its size: -3 gives Few, as 3 does.
TEST(PluralForms, EachLanguagePicksItsFormForACount) {
  using F = LanguageController::PluralForm;
  struct Case {
    const char* code;
    int64_t n;
    F form;
  };
  const Case cases[] = {
      {"en", 1, F::One},   {"en", 0, F::Other},   {"en", 2, F::Other},  {"fr", 0, F::One},   {"fr", 2, F::Other},
      {"ru", 1, F::One},   {"ru", 21, F::One},    {"ru", 11, F::Many},  {"ru", 3, F::Few},   {"ru", 22, F::Few},
      {"ru", 12, F::Many}, {"ru", 5, F::Many},    {"ru", 111, F::Many}, {"uk", 104, F::Few}, {"pl", 1, F::One},
      {"pl", 21, F::Many}, {"pl", 24, F::Few},    {"pl", 14, F::Many},  {"cs", 3, F::Few},   {"cs", 5, F::Other},
      {"ar", 0, F::Zero},  {"ar", 1, F::One},     {"ar", 2, F::Two},    {"ar", 7, F::Few},   {"ar", 103, F::Few},
      {"ar", 11, F::Many}, {"ar", 100, F::Other}, {"zh-CN", 1, F::One}, {"ru", -3, F::Few},
  };
  for (const auto& c : cases) {
    // Languages are looked up by code, so the cases do not depend on their numbers. An unknown
    // code leaves -1, which stops the test before PluralFormOf gets it.
    int language = -1;
    for (int i = 0; i < LanguageController::kLanguageCount; ++i)
      if (LanguageController::LanguageCode(i) == c.code) language = i;
    ASSERT_GE(language, 0) << c.code;
    EXPECT_EQ(LanguageController::PluralFormOf(language, c.n), c.form) << c.code << " " << c.n;
  }
}

// In Russian 21 takes the same word as 1, and 14 the same as 5. CountKey returns a key rather than
// a text: 3 gives last_x_months.few, while 11 and 25, whose form is Many, get the plain key back
// because the table has no text for that form.
TEST_F(LanguageControllerTest, CountsTakeTheFormTheTableGives) {
  Ship("english", 0);
  Ship("russian_counts", 1);
  Load(1);
  struct Case {
    int64_t n;
    const char* word;
  };
  for (const Case& c : {Case{1, "день"}, Case{2, "дня"}, Case{5, "дней"}, Case{21, "день"}, Case{14, "дней"}})
    EXPECT_EQ(LanguageController::GetCountString(c.n, "day", "days"), c.word) << c.n;
  // No form of its own for "years": the plain plural stands in.
  EXPECT_EQ(LanguageController::GetCountString(3, "year", "years"), "лет");
  // A whole text about a count takes the count's form too.
  for (const auto& [n, key] : {std::pair<int64_t, const char*>{3, "last_x_months.few"},
                               {21, "last_x_months.one"},
                               {11, "last_x_months"},
                               {25, "last_x_months"}})
    EXPECT_EQ(LanguageController::CountKey("last_x_months", n), key) << n;
  EXPECT_EQ(LanguageController::CountKey("no_such_text", 3), "no_such_text");
}

TEST(ShippedLanguages, EnglishIsReadableAndOffered) {
  // The real content folder, not a fixture.
  LanguageController::Language table;
  auto text = Resources::LoadText("Languages/lang-0");
  ASSERT_TRUE(text.has_value());
  EXPECT_TRUE(LanguageController::ParseLanguage(*text, table));
  EXPECT_FALSE(table.values.empty());
  const auto offered = LanguageController::AvailableLanguages();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), 0);
}

}  // namespace
