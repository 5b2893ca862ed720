// The stored rating analysis: its text survives a round trip, damaged texts
// are refused instead of half-read, and the panel rows show the values,
// bars and colours the player reads.
#include "release/rating_analysis.h"

#include <gtest/gtest.h>

#include "release/rating.h"
#include "release/rating_test_support.h"
#include "state/data.h"

namespace {

class RatingAnalysisTest : public RatingFixture {};

TEST_F(RatingAnalysisTest, WrittenTextParsesBackInOrder) {
  RatingAnalysisMap m;
  m.Set("price_to_technology_rate", {3.5f, 5.0f, 0.5f});
  m.Set("extra_charge", {0.0f, 1.0f, -1.0f});
  m.Set("fans_bonus", {0.25f, 1.5f, 0.0f});
  m.Set("beginner_bonus", {1.06066f, 0.0f, 0.0f});
  m.Set("last_release", {-0.3f, 0.5f, -0.3f});
  const std::string text = Rating::RatingAnalysisToString(m);
  EXPECT_EQ(text,
            "price_to_technology_rate;extra_charge;fans_bonus;beginner_bonus;last_release|"
            "3.5;5;0.5/0;1;-1/0.25;1.5;0/1.06066;0;0/-0.3;0.5;-0.3");
  auto back = Rating::ParseRatingAnalysis(text);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, m);
  // An awkward float keeps its exact value.
  RatingAnalysisMap odd;
  odd.Set("random_points", {0.1234567f, 0.5f, -0.5f});
  EXPECT_EQ(Rating::ParseRatingAnalysis(Rating::RatingAnalysisToString(odd))->Rows()[0].second.value, 0.1234567f);
}

TEST_F(RatingAnalysisTest, DamagedTextsAreRefused) {
  for (const char* bad :
       {"", "|", "a;b|1;2;3", "a|1;2", "a|1;x;3", "a;b|1;2;3/4;5;6|x", ";|1;2;3", "a|1;2;3;4", "a|nan;1;1"}) {
    EXPECT_FALSE(Rating::ParseRatingAnalysis(bad).has_value()) << bad;
  }
  EXPECT_EQ(Rating::RatingAnalysisToString({}), "");
}

TEST_F(RatingAnalysisTest, RowsShowValueRangeAndColour) {
  const float light = 200.0f / 255.0f;
  RatingAnalysisRow row;
  row.Initialize("beginner_bonus", 0.25f, 0.0f, 0.0f);
  EXPECT_EQ(row.ratingText, "+0.25");
  EXPECT_FLOAT_EQ(row.ratingProgressBar, 1.0f);
  EXPECT_FLOAT_EQ(row.color[0], light);
  EXPECT_FLOAT_EQ(row.color[1], 1.0f);

  row.Initialize("obsolete_technologies", -0.1f, 0.0f, 0.0f);
  EXPECT_EQ(row.ratingText, "-0.1");
  EXPECT_FLOAT_EQ(row.ratingProgressBar, 0.0f);
  EXPECT_FLOAT_EQ(row.color[0], 1.0f);
  EXPECT_FLOAT_EQ(row.color[1], light);

  row.Initialize("upgrades", 0.5f, 0.5f, 0.0f);
  EXPECT_EQ(row.ratingText, "0.5 / 0.5");
  EXPECT_FLOAT_EQ(row.ratingProgressBar, 1.0f);
  EXPECT_FLOAT_EQ(row.color[2], 1.0f);

  row.Initialize("last_release", -0.3f, 0.5f, -0.3f);
  EXPECT_FLOAT_EQ(row.ratingProgressBar, 0.0f);
  EXPECT_FLOAT_EQ(row.color[0], 1.0f);  // negative: light red
  EXPECT_FLOAT_EQ(row.color[1], light);

  row.Initialize("fans_bonus", 0.123f, 1.5f, 0.0f);  // shown to two decimals
  EXPECT_EQ(row.ratingText, "0.12 / 1.5");
  EXPECT_EQ(row._descriptionKey, "fans_bonus.description");
}

// Every bar grows from its zero: a negative value leftwards from the zero
// line, never as a short positive-looking bar or an empty one.
TEST_F(RatingAnalysisTest, BarsGrowFromTheirZeroLine) {
  struct Case {
    const char* key;
    float value, max, min;
    float zero, end;
  };
  for (const Case& c : {
           Case{"extra_charge", -0.27f, 1.0f, -1.0f, 0.5f, 0.365f},                // was a third of a bar
           Case{"price_category", -1.5f, 2.0f, -1.5f, 1.5f / 3.5f, 0.0f},          // was empty
           Case{"price_category", 1.0f, 2.0f, -1.5f, 1.5f / 3.5f, 2.5f / 3.5f},    // right of zero
           Case{"price_to_technology_rate", 3.5f, 5.0f, 0.5f, 0.0f, 3.0f / 4.5f},  // no negative side
           Case{"beginner_bonus", 0.25f, 0.0f, 0.0f, 0.5f, 1.0f},
           Case{"obsolete_technologies", -0.1f, 0.0f, 0.0f, 0.5f, 0.0f},
           Case{"random_points", 0.0f, 0.0f, 0.0f, 0.5f, 0.5f},  // nothing drawn
       }) {
    RatingAnalysisRow row;
    row.Initialize(c.key, c.value, c.max, c.min);
    EXPECT_NEAR(row.ratingZero, c.zero, 1e-4f) << c.key << " " << c.value;
    EXPECT_NEAR(row.ratingProgressBar, c.end, 1e-4f) << c.key << " " << c.value;
  }
}

TEST_F(RatingAnalysisTest, PanelOfAStoredProduct) {
  RatingAnalysisMap m;
  for (int i = 0; i < 7; ++i) m.Set("row" + std::to_string(i), {0.1f * static_cast<float>(i), 1.0f, 0.0f});
  Data::SetString("GpuName2", "Vortex");
  Data::SetInt("GpuPrice2", 499);
  Data::SetFloat("GpuRating2", 7.25f);
  Data::SetString("GpuRatingAnalysis2", Rating::RatingAnalysisToString(m));
  auto panel = Rating::ShowRatingAnalysis(1, 2);
  ASSERT_TRUE(panel.has_value());
  EXPECT_EQ(panel->title, "Vortex | 499$");
  EXPECT_EQ(panel->analysisRatingText, "7.2 / 10");  // halves to even
  EXPECT_FLOAT_EQ(panel->analysisRatingProgressBar, 0.725f);
  EXPECT_EQ(panel->rows.size(), 7u);
  Data::SetString("GpuRatingAnalysis3", "broken text");
  EXPECT_FALSE(Rating::ShowRatingAnalysis(1, 3).has_value());
  EXPECT_FALSE(Rating::ShowRatingAnalysis(1, 4).has_value());  // nothing stored
}

}  // namespace
