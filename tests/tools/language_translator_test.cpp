// The language-file translator against a translation service started on
// 127.0.0.1 by the test: it fills what the target files lack (or every
// text), marks new entries on request, writes files the game can read, and
// a bad reply or a missing service is reported and writes nothing.
#include "tools/language_translator.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "state/data.h"
#include "test_support/fresh_game.h"
#include "test_support/temp_dir.h"
#include "tools/loopback_servers.h"
#include "tools/tool_secrets.h"

namespace {

// A reply of two pieces, as the service splits a longer text: "<tl>:" and
// the text's escaped form.
std::string PieceReply(const std::string& request) {
  size_t tl = request.find("&tl=") + 4;
  std::string target = request.substr(tl, request.find('&', tl) - tl);
  size_t q = request.find("&q=") + 3;
  std::string text = request.substr(q, request.find(' ', q) - q);
  return "[[[\"" + target + ":\",\"x\",null],[\"" + text + "\",\"y\"]],null,\"en\"]";
}

class TranslatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Files::WriteAtomic(dir.path() / "lang-0.json",
                       R"({"values": [{"id": "hello", "value": "Hello"}, {"id": "bye", "value": "Good bye"}]})");
    job.folderInput = dir.path();
    job.langSaveInput = dir.path() / "out";
    job.sourceLangInput = "0";
  }
  LanguageController::Language Written(int n) {
    LanguageController::Language lang;
    std::optional<std::string> text = Files::ReadText(dir.path() / "out" / ("lang-" + std::to_string(n) + ".json"));
    EXPECT_TRUE(text && LanguageTranslator::ParseRaw(*text, lang));
    return lang;
  }
  LanguageTranslator::Outcome Translate(FakeTranslationService& service) {
    Data::SetStringSetting(LanguageTranslator::kAddressSetting, service.address());
    return LanguageTranslator().Run(job, LanguageTranslator::WebFetch(LanguageTranslator::ConfiguredService()));
  }

  FreshGame game;
  TempDir dir;
  LanguageTranslator::Job job;
};

TEST_F(TranslatorTest, FillsTheMissingTextsFromTheLoopbackService) {
  FakeTranslationService service(PieceReply);
  ToolSecrets::Set(ToolSecrets::kTranslatorKey, "k-123");
  // German already has "hello" (under its new-entry mark): only "bye" is asked for, and marked.
  Files::WriteAtomic(dir.path() / "lang-2.json", R"({"values": [{"id": "+hello", "value": "Hallo"}]})");
  job.languagesForTranslation[1] = job.languagesForTranslation[2] = true;
  job.markNewStrings[2] = true;
  std::atomic<int> finished{0}, needed{0};
  Data::SetStringSetting(LanguageTranslator::kAddressSetting, service.address());
  LanguageTranslator::Outcome out = LanguageTranslator().Run(
      job, LanguageTranslator::WebFetch(LanguageTranslator::ConfiguredService()), &finished, &needed);
  ASSERT_TRUE(out.ok) << ::testing::PrintToString(out.messages);
  EXPECT_EQ(needed, 4);
  EXPECT_EQ(finished, 4);
  EXPECT_EQ(out.filesWritten, 2);
  LanguageController::Language ru = Written(1);
  ASSERT_EQ(ru.values.size(), 2u);
  EXPECT_EQ(ru.values[0].id, "hello");
  EXPECT_EQ(ru.values[0].value, "ru:Hello");
  EXPECT_EQ(ru.values[1].value, "ru:Good%20bye") << "the text travels escaped";
  LanguageController::Language de = Written(2);
  // "+hello" is not the id "hello": it is asked for again, and marked again.
  ASSERT_EQ(de.values.size(), 2u);
  EXPECT_EQ(de.values[0].id, "+hello");
  EXPECT_EQ(de.values[1].id, "+bye");
  EXPECT_EQ(service.requests().size(), 4u);
  for (const std::string& r : service.requests()) {
    EXPECT_EQ(r.rfind("GET /translate_a/single?client=gtx&sl=en&tl=", 0), 0u) << r;
    EXPECT_EQ(r.find("k-123"), std::string::npos) << "the key never goes into the address";
  }
  bool keySent = false;
  for (const std::string& h : service.headers()) keySent |= h == "Authorization: Bearer k-123";
  EXPECT_TRUE(keySent);
}

TEST_F(TranslatorTest, ExistingTextsAreKeptWithoutAnyRequest) {
  FakeTranslationService service(PieceReply);
  Files::WriteAtomic(dir.path() / "lang-3.json",
                     R"({"values": [{"id": "hello", "value": "Salut"}, {"id": "bye", "value": "Au revoir"}]})");
  job.languagesForTranslation[3] = true;
  ASSERT_TRUE(Translate(service).ok);
  EXPECT_TRUE(service.requests().empty());
  EXPECT_EQ(Written(3).values[1].value, "Au revoir");
  // With rewrite every text is asked for again.
  job.rewrite = true;
  ASSERT_TRUE(Translate(service).ok);
  EXPECT_EQ(service.requests().size(), 2u);
  EXPECT_EQ(Written(3).values[0].value, "fr:Hello");
}

TEST_F(TranslatorTest, ABadReplyIsReportedAndNoFileIsWritten) {
  for (std::string reply : {"<html>busy</html>", "{\"a\":1}", "[[[1,2]]]", "[]", "[[[\"ok\"],[null]]]"}) {
    FakeTranslationService service([reply](const std::string&) { return reply; });
    job.languagesForTranslation[1] = true;
    LanguageTranslator::Outcome out = Translate(service);
    EXPECT_FALSE(out.ok) << reply;
    EXPECT_FALSE(Files::Exists(dir.path() / "out" / "lang-1.json")) << reply;
    EXPECT_EQ(out.messages.back().rfind("Error: ", 0), 0u) << reply;
  }
}

TEST_F(TranslatorTest, WithoutAServiceOrTargetsNothingIsContacted) {
  job.languagesForTranslation[1] = true;
  LanguageTranslator::Outcome none = LanguageTranslator().Run(job, nullptr);
  EXPECT_FALSE(none.ok);
  EXPECT_NE(none.messages.back().find("No translation service"), std::string::npos);
  // Plain http to another machine is refused before any connection.
  std::string error;
  EXPECT_FALSE(LanguageTranslator::WebFetch({"http://192.0.2.1", ""})("x", "en", "ru", error));
  EXPECT_NE(error.find("https"), std::string::npos);
  // A source number that is no language, and no target ticked.
  FakeTranslationService service(PieceReply);
  job.sourceLangInput = "../0";
  EXPECT_FALSE(Translate(service).ok);
  job.sourceLangInput = "0";
  job.languagesForTranslation = {};
  LanguageTranslator::Outcome empty = Translate(service);
  EXPECT_EQ(empty.needed, 0);
  EXPECT_EQ(empty.filesWritten, 0);
  EXPECT_TRUE(service.requests().empty());
}

TEST(TranslatorFiles, ATextWithBracesStaysOneValidEntry) {
  LanguageController::Language lang{{{"a", "x},{\"id\":\"b\"\nline"}, {"b", "y"}}};
  LanguageController::Language back;
  ASSERT_TRUE(LanguageController::ParseLanguage(LanguageTranslator::LanguageText(lang), back));
  ASSERT_EQ(back.values.size(), 2u);
  EXPECT_EQ(back.values[0].value, lang.values[0].value);
}

}  // namespace
