// Presentation highlights: which facts fill the two cards and six rows, in
// the order the presentation promises.
#include <gtest/gtest.h>

#include "release/rating.h"
#include "release/rating_test_support.h"
#include "simulation/time_controller.h"
#include "state/data.h"

namespace {

// Each test stores a product's figures in Data under its kind's prefix and number, then reads
// Rating::GetPresentationHighlights(kind, number) by position. Card 1 goes to a technology lead,
// failing that to a new technology or a price claim, and facts without a card move to the rows.
// Changes to db are made before Install().
class HighlightsTest : public RatingFixture {
 protected:
  void SetUp() override {
    RatingFixture::SetUp();
    LoadTinyTable();
  }
  // The facts sit inside colour markup, so checks look for a part of the text; an empty part would
  // match anything.
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

TEST_F(HighlightsTest, LeadAndThreeNewTechnologies) {
  // Processor importance starts 0, 3, 2, 1: make 0, 3 and 2 new technologies.
  for (int j : {0, 2, 3}) db.Set(0, j, 1, 0, 0, 0, 10);
  Install();
  Data::SetIntArray("CpuValues0", {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0});
  // 200 beats the stored maximum of 100, so the lead takes card 1 and the new technologies fill
  // card 0, then rows 0 and 1, by importance.
  Data::SetInt("CpuTechnologyRate0", 200);
  Data::SetInt("CpuMaxTechRate", 100);
  auto h = Rating::GetPresentationHighlights(0, 0);
  EXPECT_TRUE(Has(h.cards[1], "LEAD1(")) << h.cards[1];
  EXPECT_TRUE(Has(h.cards[1], ": 200"));
  EXPECT_TRUE(Has(h.cards[0], "PRESENTATION_NEW</color> cores_number")) << h.cards[0];  // most important
  EXPECT_TRUE(Has(h.titles[0], "PRESENTATION_NEW</color> TECH_PROCESS")) << h.titles[0];
  EXPECT_TRUE(Has(h.titles[1], "PRESENTATION_NEW</color> MAX_FREQUENCY")) << h.titles[1];  // pass 2
  // A row names its characteristic once, in its title.
  for (int row : {0, 1, 4}) EXPECT_FALSE(Has(h.texts[row], "_")) << h.texts[row];
  EXPECT_TRUE(Has(h.titles[4], "HEAT_RELEASE"));  // a processor always shows its heat
  EXPECT_TRUE(Has(h.texts[4], " W</color>"));
}

TEST_F(HighlightsTest, WithoutALeadTheBestNewTechnologyTakesCardOne) {
  db.Set(3, 1, 2, 0, 0, 0, 30);
  Install();
  Data::SetIntArray("RAMValues0", {0, 2, 0, 0});
  // 50 is below the maximum of 100, so there is no lead and card 1 falls to characteristic 1,
  // whose value 2 matches the db entry set above.
  Data::SetInt("RAMTechnologyRate0", 50);
  Data::SetInt("RAMMaxTechRate", 100);
  auto h = Rating::GetPresentationHighlights(3, 0);
  EXPECT_TRUE(Has(h.cards[1], "innovational_technology</color>\nmemory_size: 2")) << h.cards[1];
  // Memory has four characteristics only: date, rate and the name row appear.
  Data::SetString("RAMName0", "Stick <b>");
  Data::SetString("CompanyName", "Acme");
  h = Rating::GetPresentationHighlights(3, 0);
  EXPECT_EQ(h.titles[0], "Stick &lt;b>");  // typed text cannot add tags
  EXPECT_TRUE(Has(h.texts[0], "Acme"));
  // The date and rate rows have no pinned position, so the loop gathers hits over rows 0 to 4; row
  // 5 holds the price.
  bool date = false, rate = false;
  for (int i = 0; i < 5; ++i) {
    date |= Has(h.titles[static_cast<size_t>(i)], "RELEASE_DATE") &&
            Has(h.texts[static_cast<size_t>(i)], TimeController::GetDateString());
    rate |= h.titles[static_cast<size_t>(i)] == "TECHNOLOGY_RATE";
  }
  EXPECT_TRUE(date);
  EXPECT_TRUE(rate);
  EXPECT_EQ(h.titles[5], "PRICE");
}

TEST_F(HighlightsTest, BestPriceTakesCardOneOrARow) {
  Install();
  Data::SetIntArray("DiskValues0", {0, 0, 0, 0, 0, 0, 0});
  Data::SetInt("DiskPrice0", 80);
  Data::SetInt("DiskTechnologyRate0", 100);
  // A rate of 100 under a maximum of 1000 rules out a lead, which would outrank the price claim
  // for card 1.
  Data::SetInt("DiskMaxTechRate", 1000);
  Data::SetFloat("DiskPriceToTech2", 1.0f);  // ours 0.8 per point: 20 % cheaper
  auto h = Rating::GetPresentationHighlights(5, 0);
  EXPECT_TRUE(Has(h.cards[1], "best_price</color>\nCHEAPER(20%)")) << h.cards[1];
  Data::SetInt("DiskMaxTechRate", 10);  // now a lead takes card 1
  h = Rating::GetPresentationHighlights(5, 0);
  EXPECT_EQ(h.titles[0], "BEST_PRICE");
  EXPECT_TRUE(Has(h.texts[0], "CHEAPER(<color=\"#40CAFF\">20%</color>)")) << h.texts[0];
  // No competitors' figure recorded: no price claim at all.
  Data::DeleteFloat("DiskPriceToTech2");
  h = Rating::GetPresentationHighlights(5, 0);
  for (const auto& t : h.titles) EXPECT_NE(t, "BEST_PRICE");
}

TEST_F(HighlightsTest, LaptopShowsItsBestPartsOnly) {
  Install();
  Data::SetIntArray("LaptopValues0", std::vector<int32_t>(29, 0));
  Data::SetIntArray("LaptopComponentCompanies0", {-1, -1, -1, -1, -1, -1, -1, -1});
  // With company -1 and number 0, the parts resolve to keys such as GpuRating0 and GpuName0 below.
  Data::SetIntArray("LaptopComponentIDs0", {0, 0, 0, 0, 0, 0, 0, 0});
  Data::SetInt("LaptopMaxTechRate", 1000);
  Data::SetFloat("GpuRating0", 7.4f);
  Data::SetString("GpuName0", "Blaze");
  Data::SetFloat("CpuRating0", 6.9f);
  Data::SetString("CpuName0", "Ember");
  auto h = Rating::GetPresentationHighlights(7, 0);
  EXPECT_TRUE(Has(h.titles[0], "7.4\xE2\x98\x85</color> VIDEO_CARD")) << h.titles[0];
  EXPECT_EQ(h.texts[0], "Blaze");
  // The part rated 6.9 must stay out of every row, while the one rated 7.4 earns row 0.
  for (const auto& t : h.texts) EXPECT_NE(t, "Ember");
  EXPECT_TRUE(Has(h.titles[4], "HEAT_RELEASE"));
}

TEST_F(HighlightsTest, PrivateOperatingSystemShowsItsLicence) {
  Install();
  Data::SetIntArray("OSValues0", std::vector<int32_t>(28, 0));
  Data::SetInt("OSLicenseType0", 0);
  auto h = Rating::GetPresentationHighlights(6, 0);
  // Row 5 carries the licence here, where the memory test expects the price.
  EXPECT_EQ(h.titles[5], "LICENSE_TYPE");
  EXPECT_EQ(h.texts[5], "<color=\"#40CAFF\">PRIVATE</color>");
  Data::SetInt("OSLicenseType0", 1);
  EXPECT_EQ(Rating::GetPresentationHighlights(6, 0).texts[5], "<color=\"#40CAFF\">FREE</color>");
}

}  // namespace
