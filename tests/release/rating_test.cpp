// The player's product rating: each term of the model against hand-computed
// values, the extremes where every reviewer agrees, the caps, and the
// guarantees that a broken or extreme market never gives a NaN rating.
#include "release/rating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "release/rating_test_support.h"
#include "state/custom_math.h"
#include "state/data.h"

namespace {

float Row(const RatingAnalysisMap& m, const char* key) {
  const RatingAnalysisValue* v = m.Find(key);
  EXPECT_NE(v, nullptr) << key;
  return v ? v->value : NAN;
}

bool IsTenth(float v) { return std::fabs(v * 10.0f - std::round(v * 10.0f)) < 1e-3f; }

class RatingTest : public RatingFixture {
 protected:
  // A processor (product 0) whose every term is known: see the test below.
  void StoreProcessor() {
    for (int j = 1; j < 11; ++j) {
      db.Set(0, j, 1, 0, 0, 0, j == 3 ? 2 : 10);  // characteristic 3 lags behind
      Data::SetInt("CpuMaxTechRate" + std::to_string(j), 10);
    }
    Install();
    LoadTinyTable();
    Data::SetIntArray("CpuValues0", std::vector<int32_t>(11, 1));
    Data::SetInt("CpuPrice0", 300);
    Data::SetInt("CpuProductionCost0", 150);
    Data::SetInt("CpuTechnologyRate0", 100);
    Data::SetInt("CpuHeatRelease0", 600);
    Data::SetInt("CpuMaxHeatRelease", 500);
    Data::SetInt("CpuMaxTechRate", 80);
    Data::SetInt("CpuCompanyMaxTechRate", 90);
    Data::SetFloat("CpuPriceToTech2", 3.0f);  // no recorded top price: category 2
    Data::SetFloat("CpuPriceToTech", 4.0f);
    Data::SetLong("Fans", 1000000);
    Data::SetInt("CpuCategoryPopularity2", 30);
    Data::SetInt("CpuCategoryCompetition2", 60);
  }
};

TEST_F(RatingTest, ProcessorTermsMatchHandComputedValues) {
  StoreProcessor();
  int xp = -1;
  Rating::hooks.addXp = [&](int v) { xp = v; };
  const RatingResult r = Rating::GetRating(0, 0);
  const RatingAnalysisMap& m = Rating::_ratingAnalysis;

  // E = 300/100 = 3, W = (3 + 4)/2 = 3.5: p = (3.5/3 - 1) x 6 + 3 = 4.
  EXPECT_NEAR(Row(m, "price_to_technology_rate"), 4.0f, 1e-4f);
  EXPECT_NEAR(Row(m, "extra_charge"), 0.0f, 1e-6f);             // exactly twice the cost
  EXPECT_NEAR(Row(m, "fans_bonus"), 0.513561f, 1e-4f);          // 1e6^0.03 - 1
  EXPECT_NEAR(Row(m, "upgrades"), 0.222222f, 1e-4f);            // (100/90 - 1) x 2
  EXPECT_NEAR(Row(m, "technology_rate"), 2.5f, 1e-4f);          // (100/80 - 1) x 10
  EXPECT_NEAR(Row(m, "obsolete_technologies"), -0.05f, 1e-6f);  // one weak characteristic
  EXPECT_NEAR(Row(m, "beginner_bonus"), 1.06066f, 1e-4f);       // 3 x 2^-1.5
  EXPECT_NEAR(Row(m, "last_ratings"), 0.5f, 1e-6f);             // (5 - 7) x -0.25
  EXPECT_NEAR(Row(m, "last_release"), 0.5f, 1e-6f);             // day 100, capped
  // S is above the average rating 5, so the category term is clamped into
  // [0, 2]: ((30/60)^0.6 - 1) x 10 = -3.40 becomes 0.
  EXPECT_NEAR(Row(m, "price_category"), 0.0f, 1e-6f);
  const float luck = Row(m, "random_points");
  EXPECT_GE(luck, -0.5f);
  EXPECT_LE(luck, 0.5f);
  EXPECT_EQ(m.Find("hard_mode"), nullptr);
  EXPECT_EQ(m.Find("new_ram_type"), nullptr);
  EXPECT_EQ(m.size(), 11u);

  // Heat 600 over a limit of 500 costs 0.8 and has no row.
  float S = -0.8f;
  for (const auto& [key, v] : m.Rows()) S += v.value;
  EXPECT_NEAR(S, 8.44644f + luck, 1e-3f);
  float sum = 0;
  for (float score : r.ratings) {
    EXPECT_TRUE(IsTenth(score)) << score;
    EXPECT_GE(score, CustomMath::Round(S * 0.8f, 1) - 0.051f);
    EXPECT_LE(score, CustomMath::Round(S * 1.2f, 1) + 0.051f);
    sum += score;
  }
  EXPECT_FLOAT_EQ(r.rating, CustomMath::Round(sum / 4.0f, 1));
  EXPECT_NEAR(Data::GetFloat("CpuLastRatings"), (10.0f + r.rating) / 3.0f, 1e-5f);
  EXPECT_EQ(xp, static_cast<int>(r.rating * 3.0f));

  // The stored analysis reads back as the rows of this rating.
  auto stored = Rating::ParseRatingAnalysis(Data::GetString("CpuRatingAnalysis0"));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(*stored, m);
  EXPECT_EQ(Rating::_curOfficeID, 0);
  EXPECT_EQ(Rating::_curID, 0);
  for (const std::string& text : r.reviews) EXPECT_FALSE(text.empty());
  EXPECT_FALSE(r.debugText.has_value());
}

TEST_F(RatingTest, ExtremesArePinned) {
  Install();
  LoadTinyTable();
  // A cheap, leading, well-liked first product: every reviewer gives 10,
  // whatever the luck (S is at least 12.5).
  Data::SetInt("GpuPrice0", 100);
  Data::SetInt("GpuProductionCost0", 100);
  Data::SetInt("GpuTechnologyRate0", 1000);
  Data::SetInt("GpuMaxTechRate", 100);
  Data::SetFloat("GpuPriceToTech", 10.0f);
  Data::SetLong("Fans", 9000000000000LL);
  Data::SetInt("GpuCategoryPopularity2", 50);
  Data::SetInt("GpuCategoryCompetition2", 10);
  for (int seed = 1; seed <= 5; ++seed) {
    Random::Seed(static_cast<uint64_t>(seed));
    Data::DeleteFloat("GpuLastRatings");
    RatingResult top = Rating::GetRating(1, 0);
    EXPECT_FLOAT_EQ(top.rating, 10.0f);
    for (float s : top.ratings) EXPECT_FLOAT_EQ(s, 10.0f);
  }
  // A dear, late, hard-mode product after a run of great ratings: every
  // reviewer gives 1.
  Data::SetInt("GameMode", 2);
  Data::SetInt("RAMPrice50", 1000);
  Data::SetInt("RAMProductionCost50", 100);
  Data::SetInt("RAMTechnologyRate50", 10);
  Data::SetInt("RAMMaxTechRate", 100);  // behind the market and the company's best
  Data::SetInt("RAMCompanyMaxTechRate", 100);
  Data::SetFloat("RAMPriceToTech", 10.0f);
  Data::SetFloat("RAMLastRatings", 10.0f);
  Data::SetInt("RAMLastReleaseDay", 100);
  RatingResult bottom = Rating::GetRating(3, 50);
  EXPECT_FLOAT_EQ(bottom.rating, 1.0f);
  for (float s : bottom.ratings) EXPECT_FLOAT_EQ(s, 1.0f);
  EXPECT_NEAR(Rating::_ratingAnalysis.Find("hard_mode")->value, -1.0f, 1e-6f);
}

TEST_F(RatingTest, PriceAndMarkUpTermsFollowTheirRules) {
  Install();
  LoadTinyTable();
  struct Case {
    int price, cost;
    float competitors;  // rivals' price per point (E = price / 100)
    float p, x;
  };
  // Own price per point equal to the rivals' gives 3, half gives 5 (capped),
  // 1.5 times gives 1, twice gives 0.5; twice the cost 0, cost +1, thrice -1.
  const Case cases[] = {{200, 100, 2.0f, 3.0f, 0.0f},
                        {200, 200, 4.0f, 5.0f, 1.0f},
                        {300, 100, 2.0f, 1.0f, -1.0f},
                        {400, 200, 2.0f, 0.5f, 0.0f}};
  for (const Case& c : cases) {
    Data::SetInt("PowerSupplyPrice0", c.price);
    Data::SetInt("PowerSupplyProductionCost0", c.cost);
    Data::SetInt("PowerSupplyTechnologyRate0", 100);
    Data::SetFloat("PowerSupplyPriceToTech", c.competitors);
    Rating::GetRating(4, 0);
    EXPECT_NEAR(Rating::_ratingAnalysis.Find("price_to_technology_rate")->value, c.p, 1e-4f) << c.price;
    EXPECT_NEAR(Rating::_ratingAnalysis.Find("extra_charge")->value, c.x, 1e-4f) << c.price;
  }
  // A free operating system with licence type 1: p = 5, mark-up term 1.
  Data::SetInt("OSLicenseType0", 1);
  Data::SetInt("OSTechnologyRate0", 100);
  Rating::GetRating(6, 0);
  EXPECT_NEAR(Rating::_ratingAnalysis.Find("price_to_technology_rate")->value, 5.0f, 1e-6f);
  EXPECT_NEAR(Rating::_ratingAnalysis.Find("extra_charge")->value, 1.0f, 1e-6f);
  EXPECT_EQ(Rating::_ratingAnalysis.Find("price_category"), nullptr);  // never for an OS
}

TEST_F(RatingTest, BeginnerBonusByProductNumber) {
  Install();
  LoadTinyTable();
  const float expected[] = {1.0607f, 0.5774f, 0.375f, 0.2683f, 0.2041f, 0.1620f, 0.1326f, 0.1111f};
  for (int n = 0; n < 8; ++n) {
    Rating::GetRating(5, n);
    ASSERT_NE(Rating::_ratingAnalysis.Find("beginner_bonus"), nullptr) << n;
    EXPECT_NEAR(Rating::_ratingAnalysis.Find("beginner_bonus")->value, expected[n], 1e-4f) << n;
  }
  Rating::GetRating(5, 8);  // 0.0949 still counts but shows no row
  EXPECT_EQ(Rating::_ratingAnalysis.Find("beginner_bonus"), nullptr);
}

TEST_F(RatingTest, HeatPenaltyGrowsAndNeverPassesTheCap) {
  EXPECT_FLOAT_EQ(Rating::ProcessorHeatPenalty(500, 500), 0.0f);
  EXPECT_FLOAT_EQ(Rating::ProcessorHeatPenalty(0, 500), 0.0f);
  EXPECT_GT(Rating::ProcessorHeatPenalty(600, 500), Rating::ProcessorHeatPenalty(550, 500));
  EXPECT_FLOAT_EQ(Rating::ProcessorHeatPenalty(1000000, 500), 2.5f);
  EXPECT_FLOAT_EQ(Rating::ProcessorHeatPenalty(1000000, 0), 0.0f);
}

TEST_F(RatingTest, LaptopPartsAverageOverFittedSlots) {
  Install();
  LoadTinyTable();
  // One disk: parts in slots 0-4 and the OS, averaged over 6 (d + 5).
  Data::SetIntArray("LaptopComponentCompanies0", {-1, -1, -1, -1, -1, -1, -1, -1});
  Data::SetIntArray("LaptopComponentIDs0", {0, 0, 0, 0, 0, 1, 2, 0});
  Data::SetInt("LaptopDisksNumber0", 1);
  for (const char* k : {"Cpu", "Gpu", "Motherboard", "RAM", "Disk"}) Data::SetFloat(std::string(k) + "Rating0", 8.0f);
  Data::SetFloat("DiskRating1", 1.0f);  // second and third disks are not fitted
  Data::SetFloat("DiskRating2", 1.0f);
  Data::SetFloat("OSRating0", 2.0f);
  Data::SetInt("OSLicenseType0", 0);
  Data::SetInt("LaptopTechnologyRate0", 100);
  Data::SetInt("LaptopPrice0", 100);
  Rating::GetRating(7, 0);
  EXPECT_TRUE(Rating::_privateOS);
  ASSERT_NE(Rating::_ratingAnalysis.Find("private_os"), nullptr);
  ASSERT_EQ(Rating::_componentRatings.size(), 8u);
  EXPECT_FLOAT_EQ(Rating::_componentRatings[5], 0.0f);
  EXPECT_FLOAT_EQ(Rating::_componentRatings[7], 2.0f);
  // R = (5 x 8 + 2) / 6 + 1 = 8; the term compares it with S after term 10.
  float S = 0;
  for (const auto& [key, v] : Rating::_ratingAnalysis.Rows()) {
    if (key == "components_rating") break;
    S += v.value;
  }
  EXPECT_NEAR(Rating::_ratingAnalysis.Find("components_rating")->value,
              std::clamp((8.0f / S - 1.0f) * 5.0f, -0.5f, 1.0f), 1e-4f);
}

TEST_F(RatingTest, BrokenMarketNeverGivesNaN) {
  Install();
  LoadTinyTable();
  // No technology, rivals holding 0 % of an empty category, a NaN stored
  // for the rivals' price per point, negative fans: every input that could
  // divide by zero or poison a sum.
  Data::SetInt("MonitorPrice0", 0);
  Data::SetInt("MonitorTechnologyRate0", 0);
  Data::SetInt("MonitorCategoryPopularity2", 0);
  Data::SetInt("MonitorCategoryCompetition2", 0);
  Data::SetFloat("MonitorPriceToTech2", NAN);
  Data::SetFloat("MonitorPriceToTech", NAN);
  Data::SetFloat("MonitorCategoryAverageRating2", NAN);
  Data::SetFloat("MonitorLastRatings", INFINITY);
  Data::SetInt("MonitorMaxTechRate", 0);
  Data::SetInt("MonitorCompanyMaxTechRate", 0);
  Data::SetLong("Fans", -5);
  for (int n = 0; n < 3; ++n) {
    RatingResult r = Rating::GetRating(8, n);
    EXPECT_TRUE(std::isfinite(r.rating));
    EXPECT_GE(r.rating, 1.0f);
    EXPECT_LE(r.rating, 10.0f);
    for (float s : r.ratings) EXPECT_TRUE(std::isfinite(s) && s >= 1.0f && s <= 10.0f);
    for (const auto& [key, v] : Rating::_ratingAnalysis.Rows()) EXPECT_TRUE(std::isfinite(v.value)) << key;
    EXPECT_TRUE(std::isfinite(Data::GetFloat("MonitorLastRatings")));
  }
}

TEST_F(RatingTest, PoolIsToppedUpForRivals) {
  Rating rating;  // the screen's creation fills the pool
  EXPECT_EQ(Rating::_randomValues.size(), Rating::kRandomPoolSize);
  for (int i = 0; i < 30; ++i) {
    auto v = Rating::TakeRandomValue();
    ASSERT_TRUE(v.has_value());
    EXPECT_GE(*v, -1.0f);
    EXPECT_LE(*v, 1.0f);
  }
  Install();
  Rating::GetRating(2, 0);
  EXPECT_EQ(Rating::_randomValues.size(), Rating::kRandomPoolSize);
  Rating::_randomValues.clear();
  EXPECT_FALSE(Rating::TakeRandomValue().has_value());
}

TEST_F(RatingTest, DebugTextListsInputsAndTerms) {
  StoreProcessor();
  Data::SetBoolSetting("debug", true);
  RatingResult r = Rating::GetRating(0, 0);
  ASSERT_TRUE(r.debugText.has_value());
  EXPECT_EQ(r.debugText->rfind("upgrades_progress: ", 0), 0u);
  EXPECT_NE(r.debugText->find("\nfans: 1000000\n"), std::string::npos);
  EXPECT_NE(r.debugText->find("\n\nprice_addition_points: 4/5"), std::string::npos);
  EXPECT_NE(r.debugText->find("\ntechnology_rate_points: 2.5/3"), std::string::npos);
  EXPECT_NE(r.debugText->find("\nheat_release_points: -0.8/-2.5"), std::string::npos);
  EXPECT_NE(r.debugText->find("\ncharacteristic_too_low: -0.05"), std::string::npos);
}

}  // namespace

namespace {

// A paid system is weighed against the systems on sale: where the rivals give
// theirs away, any price takes the price points to their floor, the price
// the designer recommends included; where rivals charge alike, it is fair.
TEST_F(RatingTest, APaidSystemAmongFreeRivalsLosesItsPricePoints) {
  struct Case {
    float rivalsPriceToTech;
    float pricePoints;
    float extraCharge;
  };
  for (const Case& c : {Case{0.0f, 0.5f, -2.5f / 3.0f}, Case{0.5f, 3.0f, 0.0f}}) {
    SCOPED_TRACE(c.rivalsPriceToTech);
    Install();
    LoadTinyTable();
    Data::SetInt("OSLicenseType0", 2);
    Data::SetInt("OSPrice0", 50);
    Data::SetInt("OSTechnologyRate0", 100);
    for (int cat = 0; cat < 3; ++cat) Data::SetFloat("OSPriceToTech" + std::to_string(cat), c.rivalsPriceToTech);
    Data::SetFloat("OSPriceToTech", c.rivalsPriceToTech);
    Rating::GetRating(6, 0);
    EXPECT_NEAR(Row(Rating::_ratingAnalysis, "price_to_technology_rate"), c.pricePoints, 1e-4f);
    EXPECT_NEAR(Row(Rating::_ratingAnalysis, "extra_charge"), c.extraCharge, 1e-4f);
  }
}

}  // namespace
