// The rating of a rival's product against a known market: a disk (no weak
// characteristics to count) priced at the market's price per technology
// point, and variations of it.
#include <gtest/gtest.h>

#include <cmath>

#include "release/rating_test_support.h"
#include "state/data.h"

namespace {

class RivalRatingTest : public RatingFixture {
 protected:
  void SetUp() override {
    RatingFixture::SetUp();
    Data::SetFloat("DiskPriceToTech", 2.0f);
    Data::SetInt("DiskMaxTechRate", 50);
    disk.price = 100;
    disk.technology_rate = 50;
    disk.values_arr.value = {0, 0, 0, 0, 0, 0, 0};
  }
  NewsComponent disk;
};

// Price term 4, the constant 0.5 and the fans of 10,000,000 (about 1.2387).
constexpr float kFairStart = 4.0f + 0.5f + 1.2387211f;

TEST_F(RivalRatingTest, ScoresAgainstTheMarketsPricePerPoint) {
  struct Case {
    const char* what;
    int price, technology;
    int32_t maxTech;
    float expected;
  };
  const Case cases[] = {
      // Above the category's average rating: the category factor is at least 1.05.
      {"fair price", 100, 50, 50, kFairStart * 1.05f},
      // 24 % ahead of the market's best technology: +1.2.
      {"technology lead", 124, 62, 50, (kFairStart + 1.2f) * 1.05f},
      // Four times dearer per point: the lowest price term, and below the
      // category's average the factor is at most 1 (here its floor, 0.85).
      {"four times dearer", 400, 50, 50, (1.5f + 0.5f + 1.2387211f) * 0.85f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Data::SetInt("DiskMaxTechRate", c.maxTech);
    disk.price = c.price;
    disk.technology_rate = c.technology;
    EXPECT_NEAR(Rating::GetCompetitorRating(5, disk, 12), c.expected, 1e-3f);
  }
}

TEST_F(RivalRatingTest, TakesOneOffsetFromThePoolAndNoneFromAnEmptyOne) {
  Rating::_randomValues = {0.5f, -1.0f};
  EXPECT_NEAR(Rating::GetCompetitorRating(5, disk, 12), (kFairStart + 0.5f) * 1.05f, 1e-3f);
  EXPECT_EQ(Rating::_randomValues.size(), 1u);
  Rating::_randomValues.clear();
  EXPECT_NEAR(Rating::GetCompetitorRating(5, disk, 12), kFairStart * 1.05f, 1e-3f);
}

TEST_F(RivalRatingTest, StaysANumberBetweenOneAndTenOnAnEmptyOrBrokenMarket) {
  Data::SetInt("DiskCategoryCompetition2", 0);  // 0 / 0 demand share
  disk.technology_rate = 0;
  disk.price = 0;
  float r = Rating::GetCompetitorRating(5, disk, 12);
  EXPECT_TRUE(std::isfinite(r));
  EXPECT_GE(r, 1.0f);
  Data::SetInt("DiskCategoryPopularity2", 1000);
  Data::SetInt("DiskCategoryCompetition2", 1);
  disk.technology_rate = 5000;
  disk.price = 1;
  r = Rating::GetCompetitorRating(5, disk, 12);
  EXPECT_LE(r, 10.0f);
  EXPECT_GE(r, 1.0f);
}

TEST_F(RivalRatingTest, ALaptopRunningItsMakersOwnSystemGetsAQuarterPoint) {
  NewsComponent laptop;
  laptop.price = 1000;
  laptop.technology_rate = 500;
  Data::SetFloat("LaptopPriceToTech", 2.0f);
  Data::SetInt("LaptopMaxTechRate", 500);
  laptop.disks_number = 2;
  laptop.laptop_component_ids.value = {0, 0, 0, 0, 0, 0, 0, 0};
  laptop.laptop_component_companies.value = {16, 16, 16, 16, 16, 16, 16, 16};
  const float own = Rating::GetCompetitorRating(7, laptop, 16);
  laptop.laptop_component_companies.value[7] = -1;  // the player's system
  const float players = Rating::GetCompetitorRating(7, laptop, 16);
  EXPECT_NEAR(own - players, 0.25f * 1.05f, 1e-3f);
}

}  // namespace
