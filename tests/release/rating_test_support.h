// Shared set-up of the rating, review, highlight and benchmark tests: the designer's small all-zero
// component database (a test sets the few figures it needs), a fresh save
// slot, an empty rating state and a tiny phrase table whose wordings name
// their key, so a test can read which phrase a reviewer got.
#pragma once

#include <filesystem>
#include <string>

#include "designer/designer_test_support.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "release/phrase_grammar.h"
#include "release/rating.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/source_tree.h"

class RatingFixture : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Rating::Reset();
    Rating::hooks = {};
    LanguageController::Reset();    // texts show their keys
    PhraseGrammar::LoadText("{}");  // characteristics go by their plain names
    Random::Seed(7);
    TimeController::TotalDays = 100;
  }
  void TearDown() override {
    Rating::Reset();
    Rating::hooks = {};
    DesignerTest::TearDown();
  }

  // Every phrase key with one wording "<key>" plus its placeholders, so the
  // text shows which phrase was drawn and with what.
  static std::string TinyPhraseTable() {
    std::string t = "{\"values\":[";
    for (int o = 1; o <= 9; ++o)
      t += "{\"id\":\"review_opinion." + std::to_string(o) + "\",\"value\":\"O" + std::to_string(o) + "({0})\"},";
    const char* keys[][2] = {{"review.technologically_advanced", "TECH({0})"},
                             {"review.technology_first", "TECHFIRST"},
                             {"review.best_tech_ever", "p0({4})"},
                             {"review.cheaper_than_concurents", "p1({0})"},
                             {"review.better_than_competitor", "p2({0})"},
                             {"review.best_tech_company", "p4({4})"},
                             {"review.good_component", "p10({0})"},
                             {"review.laptop_private_os", "p12({0})"},
                             {"review.upgrades", "p13({0})"},
                             {"review.new_manufacturer_good", "p14g"},
                             {"review.new_manufacturer_bad", "p14b"},
                             {"review.new_ram_support", "p15"},
                             {"review.good_price_category", "p17"},
                             {"review.good_autonomy", "p19"},
                             {"review.more_expensive_than_concurents", "p5({0})"},
                             {"review.high_heat_release", "p6"},
                             {"review.worse_than_competitor", "p7({0})"},
                             {"review.pay_more_attention", "p8({7})"},
                             {"review.pay_more_attention_plural", "p8({7})"},
                             {"review.no_upgrades", "p9"},
                             {"review.bad_component", "p11({0})"},
                             {"review.new_ram_no_support", "p16"},
                             {"review.bad_price_category", "p18"},
                             {"review.bad_autonomy", "p20"},
                             {"most_technologically_advanced_1", "LEAD1({0})"},
                             {"most_technologically_advanced_2", "LEAD2({0})"},
                             {"presentation.cheaper_than_competitors", "CHEAPER({0})"}};
    for (auto& k : keys) t += std::string("{\"id\":\"") + k[0] + "\",\"value\":\"" + k[1] + "\"},";
    t.back() = ']';
    return t + "}";
  }
  void LoadTinyTable() { ASSERT_TRUE(Rating::LoadPhraseTableText(TinyPhraseTable())); }
  // Loads the phrase table the game ships (the test database lives in a
  // throw-away folder, the phrases in the source tree).
  static bool LoadShippedTable(bool check = false) {
    const std::filesystem::path current = Resources::AssetsDir();
    Resources::SetAssetsDir(SourceTree::Assets());
    const bool ok = Rating::LoadPhraseTable(0, check);
    Resources::SetAssetsDir(current);
    return ok;
  }
};
