// Reviews and reviewer names: the phrase table, the opinion sentence by
// score, the technology sentence, the weighted phrase choice with its
// repeat rules, rival comparisons, guarded divisions, and nicknames.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "release/rating.h"
#include "release/rating_test_support.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/text_format.h"
#include "test_support/source_tree.h"

namespace {

class ReviewsTest : public RatingFixture {
 protected:
  void SetUp() override {
    RatingFixture::SetUp();
    Install();
    LoadTinyTable();
  }
  std::array<std::string, 4> Reviews(int k, int n, int T, float U, std::array<float, 4> scores,
                                     std::vector<int> bad = {}) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
    return Rating::GetRatingReviews(k, n, K, T, U, scores, std::move(bad));
  }
};

TEST_F(ReviewsTest, PhraseTableGroupsVariantsAndDropsPlus) {
  ASSERT_TRUE(Rating::LoadPhraseTableText(
      R"({"values":[{"id":"+a/1","value":"x"},{"id":"a/2","value":"y"},{"id":"b","value":"z"},)"
      R"({"id":"a/3","value":"w"},{"id":" ","value":"blank"}]})"));
  EXPECT_EQ(Rating::WordingCount("a"), 3u);  // a later run of "a" extends the first
  EXPECT_EQ(Rating::WordingCount("b"), 1u);
  EXPECT_EQ(Rating::WordingCount(" "), 0u);
  std::set<std::string> seen;
  for (int i = 0; i < 60; ++i) seen.insert(Rating::GetString("a"));
  EXPECT_EQ(seen, (std::set<std::string>{"x", "y", "w"}));
  EXPECT_EQ(Rating::GetString("missing.key"), "missing.key");
  EXPECT_EQ(Rating::GetCapString("b"), "Z");
  EXPECT_FALSE(Rating::LoadPhraseTableText("not json"));
  EXPECT_EQ(Rating::GetString("a"), "a");
}

// Damaged rows are passed over and the good ones kept; a table whose rows are
// not a list reads as no table, so every phrase falls back to its key.
TEST_F(ReviewsTest, DamagedPhraseRowsAreSkippedAndABrokenTableIsNone) {
  std::vector<std::string> errors;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  const bool read = Rating::LoadPhraseTableText(
      R"({"values":[{"id":5,"value":"x"},{"id":"a"},{"id":"a","value":["x"]},{"value":"y"},"row",7,)"
      R"({"id":"b","value":"z"}]})");
  CustomDebug::SetPlatformLogSink(old);
  ASSERT_TRUE(read);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Review phrases: 6 damaged entries"), std::string::npos) << errors[0];
  EXPECT_EQ(Rating::WordingCount("a"), 0u);
  EXPECT_EQ(Rating::GetString("b"), "z");
  for (const char* broken : {R"({"values":{"id":"b","value":"z"}})", R"({"values":"b"})", R"({"rows":[]})",
                             R"([{"id":"b","value":"z"}])", "7", ""}) {
    SCOPED_TRACE(broken);
    EXPECT_FALSE(Rating::LoadPhraseTableText(broken));
    EXPECT_EQ(Rating::WordingCount("b"), 0u);
    EXPECT_EQ(Rating::GetString("b"), "b");
  }
}

TEST_F(ReviewsTest, ShippedEnglishTableFormatsAndIsVaried) {
  ASSERT_TRUE(LoadShippedTable());
  std::vector<std::string> errors;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  CustomDebug::SetDevelopmentEnvironment(true);
  ASSERT_TRUE(LoadShippedTable(true));
  CustomDebug::SetDevelopmentEnvironment(false);
  CustomDebug::SetPlatformLogSink(old);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (int o = 1; o <= 9; ++o) EXPECT_GE(Rating::WordingCount("review_opinion." + std::to_string(o)), 12u) << o;
  for (const char* key : {"review.technologically_advanced",
                          "review.technology_first",
                          "review.best_tech_ever",
                          "review.cheaper_than_concurents",
                          "review.better_than_competitor",
                          "review.best_tech_company",
                          "review.good_component",
                          "review.laptop_private_os",
                          "review.upgrades",
                          "review.new_manufacturer_good",
                          "review.new_manufacturer_bad",
                          "review.new_ram_support",
                          "review.good_price_category",
                          "review.good_autonomy",
                          "review.more_expensive_than_concurents",
                          "review.high_heat_release",
                          "review.worse_than_competitor",
                          "review.pay_more_attention",
                          "review.no_upgrades",
                          "review.bad_component",
                          "review.new_ram_no_support",
                          "review.bad_price_category",
                          "review.bad_autonomy"}) {
    EXPECT_GE(Rating::WordingCount(key), 12u) << key;
  }
  for (const char* key :
       {"most_technologically_advanced_1", "most_technologically_advanced_2", "presentation.cheaper_than_competitors"})
    EXPECT_GE(Rating::WordingCount(key), 1u) << key;
  EXPECT_GE(Rating::WordingCount("reviewer.outlet"), 30u);
}

// Release after release the opinions read fresh: no wording of the opinion
// lines comes back within three review sets of four, at the same score.
TEST_F(ReviewsTest, OpinionLinesDoNotRepeatAcrossRecentReleases) {
  ASSERT_TRUE(LoadShippedTable());
  Data::SetString("CompanyName", "Orbitek");
  std::ifstream in(SourceTree::Assets() / "Reviews" / "lang-0.json");
  std::vector<std::string> wordings;
  const nlohmann::json table = nlohmann::json::parse(in);
  for (const auto& e : table.at("values"))
    if (e.at("id").get<std::string>().starts_with("review_opinion.5/"))
      wordings.push_back(TextFormat::FormatOrRaw(e.at("value").get<std::string>(), {"Orbitek"}));
  ASSERT_GE(wordings.size(), 12u);
  std::vector<std::string> drawn;
  for (int set = 0; set < 8; ++set) {
    for (const std::string& review : Reviews(3, 1, 10, 1.0f, {5.0f, 5.0f, 5.0f, 5.0f})) {
      std::string opinion;
      for (const std::string& w : wordings)
        if (review.starts_with(w) && w.size() > opinion.size()) opinion = w;
      ASSERT_FALSE(opinion.empty()) << review;
      drawn.push_back(opinion);
    }
  }
  for (size_t i = 0; i < drawn.size(); ++i)
    for (size_t j = i + 1; j < drawn.size() && j < i + 12; ++j)
      EXPECT_NE(drawn[i], drawn[j]) << "lines " << i << " and " << j;
}

TEST_F(ReviewsTest, BrokenWordingIsReportedAtCheckAndEndsPhrases) {
  std::vector<std::string> errors;
  auto old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  CustomDebug::SetDevelopmentEnvironment(true);
  ASSERT_TRUE(Rating::LoadPhraseTableText(
      R"({"values":[{"id":"review_opinion.5","value":"ok"},{"id":"review.new_manufacturer_bad","value":"bad {9}"}]})",
      true));
  CustomDebug::SetDevelopmentEnvironment(false);
  CustomDebug::SetPlatformLogSink(old);
  bool reported = false;
  for (const auto& e : errors)
    reported |= e.find("Error formatting phrase: review.new_manufacturer_bad [0]") != std::string::npos;
  EXPECT_TRUE(reported);
  // Phrase 14 is the only candidate and cannot be formatted: no reviewer
  // gets a phrase, and nothing crashes.
  auto r = Reviews(4, 0, 10, 1.0f, {5, 5, 5, 5});
  for (const auto& text : r) EXPECT_EQ(text, "Ok");
}

TEST_F(ReviewsTest, OpinionFollowsTheTruncatedScore) {
  Data::SetString("CompanyName", "Acme");
  auto r = Reviews(4, 3, 10, 1.0f, {1.5f, 9.9f, 10.0f, 0.2f});
  EXPECT_EQ(r[0].rfind("O1(Acme)", 0), 0u);
  EXPECT_EQ(r[1].rfind("O9(Acme)", 0), 0u);
  EXPECT_EQ(r[2].rfind("O9(Acme)", 0), 0u);
  EXPECT_EQ(r[3].rfind("O1(Acme)", 0), 0u);
}

TEST_F(ReviewsTest, TechnologyLeadTakesTheFirstReviewersPhrase) {
  // Product 0 has phrase 14 for one reviewer; with the lead sentence it
  // goes to reviewer 1 at the earliest.
  Data::SetInt("PowerSupplyMaxTechRate", 80);
  auto r = Reviews(4, 0, 100, 1.0f, {8.0f, 8.0f, 8.0f, 8.0f});
  EXPECT_EQ(r[0], "O8() TECH(25)");
  EXPECT_NE(r[1].find(" P14g"), std::string::npos);
  EXPECT_EQ(r[2], "O8()");  // fresh phrases are used once
  // Below 7.5 there is no lead sentence and reviewer 0 gets the phrase.
  auto low = Reviews(4, 0, 100, 1.0f, {7.4f, 3.0f, 3.0f, 3.0f});
  EXPECT_EQ(low[0], "O7() P14g");
}

// With no earlier record of the kind (the record still at its start value,
// stored or not) the lead is no percentage over nothing: the first-of-its-kind
// sentence takes the first reviewer's phrase instead.
TEST_F(ReviewsTest, FirstOfItsKindHasNoLeadPercentage) {
  for (int stored : {-1, 0, 1}) {
    if (stored >= 0) Data::SetInt("PowerSupplyMaxTechRate", stored);
    auto r = Reviews(4, 0, 309, 1.0f, {8.0f, 8.0f, 8.0f, 8.0f});
    EXPECT_EQ(r[0], "O8() TECHFIRST") << stored;
    EXPECT_EQ(r[0].find("TECH("), std::string::npos) << stored;
  }
  // An earlier record of 2 is a real one: the lead is measured against it.
  Data::SetInt("PowerSupplyMaxTechRate", 2);
  EXPECT_EQ(Reviews(4, 0, 5, 1.0f, {8.0f, 8.0f, 8.0f, 8.0f})[0], "O8() TECH(150)");
}

TEST_F(ReviewsTest, RepeatWeightsRunOutAndStopTheLoop) {
  // Only phrase 4 (base weight 2) applies: weights 2, then 1, then 0 - the
  // third reviewer finds no phrase and the loop ends there.
  Data::SetIntArray("RAMValues1", {2, 2, 2, 0});
  Data::SetIntArray("RAMMaxValues", {1, 1, 1, 0});
  Data::SetInt("RAMRealAmount", 1);
  Data::SetInt("RAMMaxTechRate", 1000);
  auto r = Reviews(3, 1, 10, 1.0f, {6.5f, 6.5f, 6.5f, 6.5f});
  EXPECT_NE(r[0].find(" P4("), std::string::npos);
  EXPECT_NE(r[1].find(" P4("), std::string::npos);
  EXPECT_NE(r[0], r[1]);  // each names another characteristic
  EXPECT_EQ(r[2], "O6()");
  EXPECT_EQ(r[3], "O6()");
  EXPECT_EQ(Rating::CountOccurrences({4, 4, 2}, 4), 2);
}

TEST_F(ReviewsTest, BestTechPhraseRepeatsWithShrinkingWeight) {
  // Four characteristics ahead of the market, nothing else applies: every
  // reviewer praises a different one.
  for (int j = 0; j < 4; ++j) db.Set(3, j, 1, 0, 0, 0, 50 + j);
  Install();
  Data::SetIntArray("RAMValues1", {1, 1, 1, 1});
  auto r = Reviews(3, 1, 10, 1.0f, {7.0f, 7.0f, 7.0f, 7.0f});
  std::set<std::string> praised;
  for (const auto& text : r) {
    ASSERT_NE(text.find(" P0("), std::string::npos) << text;
    praised.insert(text);
  }
  EXPECT_EQ(praised.size(), 4u);
}

// A size (a laptop's width, depth or corner radius) is no feature: it is
// never the first of its kind, a step up for the company or a weak spot.
TEST_F(ReviewsTest, SizesAreNeitherPraisedNorBlamed) {
  for (int j = 0; j < 4; ++j) db.Set(3, j, 1, 0, 0, 0, 50 + j);
  Install();
  for (int level = 0; level <= 1; ++level)
    ASSERT_TRUE(Data::SetComponentStringValue(3, 0, level, std::to_string(30 + level) + ".0 cm"));
  Data::SetIntArray("RAMValues1", {1, 1, 1, 1});
  Data::SetIntArray("RAMMaxValues", {0, 0, 0, 0});
  Data::SetInt("RAMRealAmount", 1);
  for (const std::array<float, 4>& scores :
       {std::array<float, 4>{7.0f, 7.0f, 7.0f, 7.0f}, std::array<float, 4>{6.5f, 6.5f, 6.5f, 6.5f},
        std::array<float, 4>{3.0f, 3.0f, 3.0f, 3.0f}}) {
    for (const auto& text : Reviews(3, 1, 10, 1.0f, scores, {0})) {
      EXPECT_EQ(text.find(" cm"), std::string::npos) << text;
      EXPECT_EQ(text.find("p8("), std::string::npos) << text;  // the only weak spot is the size
    }
  }
}

TEST_F(ReviewsTest, NoCandidateForTheFirstReviewerMeansNoPhrases) {
  // Reviewer 0 scores 6.5 (no phrase applies to a RAM product 1 at that
  // score); reviewer 1 would get phrase 9 but the loop has stopped.
  Data::SetInt("RAMRealAmount", 1);
  auto r = Reviews(3, 1, 10, 1.0f, {6.5f, 4.0f, 4.0f, 4.0f});
  for (const auto& text : r) EXPECT_EQ(text.find(" P"), std::string::npos) << text;
}

TEST_F(ReviewsTest, RivalComparisonNamesTheBestRival) {
  // Two rival processors on sale in the same category; the stronger one
  // (higher rating per price per point) is named by a low-scored review.
  Data::SetIntArray("CpuCompanies", {3});
  Data::SetIntArray("Company3CpuOnSale", {0, 1});
  NewsComponent a;
  a.name = "Rival A";
  a.price = 100;
  a.technology_rate = 100;
  a.rating = 7.0f;
  NewsComponent b = a;
  b.name = "Rival B";
  b.rating = 9.0f;
  ASSERT_TRUE(Data::SetNewComponent(0, 3, 0, a));
  ASSERT_TRUE(Data::SetNewComponent(0, 3, 1, b));
  Data::SetInt("CpuPrice1", 400);
  Data::SetInt("CpuTechnologyRate1", 100);
  Data::SetInt("CpuRealAmount", 0);
  auto r = Reviews(0, 1, 100, 1.0f, {5.0f, 5.0f, 5.0f, 5.0f});
  // Phrase 7 (weight 8, then 4) and memory support 16 (weight 1) apply.
  bool namedB = false;
  for (const auto& text : r) namedB |= text.find("P7(Rival B)") != std::string::npos;
  EXPECT_TRUE(namedB);
  EXPECT_TRUE(Rating::_phraseUsedComponents.empty());  // emptied after the four reviews
}

TEST_F(ReviewsTest, HeatPhraseWithoutALimitNeverDivides) {
  Data::SetInt("CpuHeatRelease1", 900);
  Data::DeleteInt("CpuMaxHeatRelease");
  Data::SetInt("CpuRealAmount", 0);
  auto r = Reviews(0, 1, 100, 1.0f, {3, 3, 3, 3});
  for (const auto& text : r) EXPECT_EQ(text.find("P6"), std::string::npos);
  Data::SetInt("CpuMaxHeatRelease", 500);
  bool hot = false;
  for (int i = 0; i < 20 && !hot; ++i) {
    for (const auto& text : Reviews(0, 1, 100, 1.0f, {3, 3, 3, 3})) hot |= text.find(" P6!") != std::string::npos;
  }
  EXPECT_TRUE(hot);
}

TEST_F(ReviewsTest, MemorySupportComparesSizesWithoutWrapping) {
  // A motherboard taking 1000 per slot in 4 slots, against the largest
  // module on sale: 200 fits, 2^30 needs 2^32 in all - far beyond, and no
  // 32-bit wrap may turn that into "supported".
  db.Set(2, 1, 1, 4).Set(2, 4, 1, 4000);
  Install();
  Data::SetIntArray("MotherboardValues1", {0, 1, 0, 0, 1, 0});
  Data::SetInt("MaxRamSize", 200);
  auto ok = Reviews(2, 1, 10, 1.0f, {6.5f, 6.5f, 6.5f, 6.5f});
  EXPECT_EQ(ok[0], "O6() P15");
  Data::SetInt("MaxRamSize", 1 << 30);
  auto big = Reviews(2, 1, 10, 1.0f, {6.5f, 6.5f, 6.5f, 6.5f});
  EXPECT_EQ(big[0], "O6()");
}

TEST_F(ReviewsTest, NicknamesFollowTheirPatterns) {
  const std::regex shape(
      R"(^[A-Za-z]+([ _.\-][A-Za-z]+)?((0[0-9])|([1-9][0-9])|(_0[0-9])|(_[1-9][0-9])|(\.0[0-9])|(\.[1-9][0-9]))?$)");
  std::set<std::string> names;
  for (int i = 0; i < 300; ++i) {
    const std::string n = Rating::GenerateNickname();
    ASSERT_FALSE(n.empty());
    EXPECT_TRUE(std::regex_match(n, shape)) << n;
    names.insert(n);
  }
  EXPECT_GT(names.size(), 150u);
}

TEST_F(ReviewsTest, ReviewEntriesGetDistinctOutlets) {
  ASSERT_TRUE(LoadShippedTable());
  RatingResult result;
  result.ratings = {5.5f, 6.1f, 4.9f, 5.0f};
  result.reviews = {"a", "b", "c", "d"};
  auto entries = Rating::MakeReviewEntries(result);
  std::set<std::string> outlets;
  for (size_t i = 0; i < 4; ++i) {
    outlets.insert(entries[i].outlet);
    EXPECT_FALSE(entries[i].author.empty());
    EXPECT_FLOAT_EQ(entries[i].score, result.ratings[i]);
    EXPECT_EQ(entries[i].text, result.reviews[i]);
  }
  EXPECT_EQ(outlets.size(), 4u);
}

// The price per technology point against the rivals' market of its price
// category: a product at least 10 % cheaper is praised for it by a reviewer
// who likes it, one priced so that the market is at least 10 % cheaper is
// blamed for it by one who does not; near the market, or with no rival
// prices yet, neither is said.
TEST_F(ReviewsTest, CheaperAndDearerThanTheRivalMarket) {
  struct Case {
    int price;
    float market;  // the rivals' price per point; below 0: none released yet
    float score;
    const char* said;   // the phrase some reviewer must write (capitalised), or ""
    const char* never;  // the price phrase no reviewer may write
  };
  const Case cases[] = {
      {80, 1.0f, 8.0f, "P1(20)", "P5("},                                  // 20 % cheaper, liked
      {50, 1.0f, 9.0f, "P1(50)", "P5("},                                  // half the market's price
      {95, 1.0f, 8.0f, "", "P1("},                                        // only 5 % cheaper
      {80, 1.0f, 6.5f, "", "P1("},                                        // cheaper, but not liked enough
      {125, 1.0f, 4.0f, "P5(20)!", "P1("},                                // the market 20 % cheaper, disliked
      {200, 1.0f, 3.0f, "P5(50)!", "P1("}, {105, 1.0f, 4.0f, "", "P5("},  // barely dearer
      {125, 1.0f, 6.0f, "", "P5("},                                       // dearer, but liked
      {50, -1.0f, 9.0f, "", "P1("},                                       // no rival market: no comparison
      {200, -1.0f, 3.0f, "", "P5("},
  };
  for (const Case& c : cases) {
    // An established maker (no first-product phrase) whose record is ahead
    // of this product (no technology sentence).
    Data::SetString("CompanyName", "Acme");
    Data::SetInt("PowerSupplyRealAmount", 3);
    Data::SetInt("PowerSupplyMaxTechRate", 500);
    Data::SetInt("PowerSupplyPrice3", c.price);
    Data::SetInt("PowerSupplyTechnologyRate3", 100);
    for (int cat = 0; cat < 3; ++cat) {
      const std::string key = "PowerSupplyPriceToTech" + std::to_string(cat);
      if (c.market > 0)
        Data::SetFloat(key, c.market);
      else
        Data::DeleteFloat(key);
    }
    const auto reviews = Reviews(4, 3, 100, 1.0f, {c.score, c.score, c.score, c.score});
    std::string all;
    for (const auto& r : reviews) all += r + "\n";
    if (*c.said) {
      EXPECT_NE(all.find(c.said), std::string::npos) << c.price << " " << c.score << "\n" << all;
    }
    EXPECT_EQ(all.find(c.never), std::string::npos) << c.price << " " << c.score << "\n" << all;
  }
}

}  // namespace
