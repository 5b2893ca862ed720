// Products on sale: the rows, the operating-system series rule, removal, the
// discount, the bookkeeping of a release, and the whole road from a finished
// development to money arriving day by day.
#include <gtest/gtest.h>

#include "release/benchmarks_controller.h"
#include "release_screens_fixture.h"
#include "simulation/sellings_list.h"

namespace {

class SellingTest : public ReleaseTest {
 protected:
  // Returns the product's number within its kind, which the tests append to keys such as CpuPrice.
  // It is not the row's place in the list, which is what OpenSaleComponent and RemoveSelling take.
  int OnSale(int kind, const std::string& name, int price = 500, int popularity = 40) {
    ProductOnSale p;
    p.kind = kind;
    p.name = name;
    p.price = price;
    p.popularity = popularity;
    return game.AddProductOnSale(p);
  }
};

TEST_F(SellingTest, RemovingTheFirstEntryShiftsTheRowsDown) {
  OnSale(0, "A");
  OnSale(1, "B");
  OnSale(2, "C");
  // Built after the products are added: the panel makes its rows from the list as it stands at
  // construction.
  sellings = std::make_unique<SellingsPanel>();
  ASSERT_EQ(sellings->_sellingComponents.size(), 3u);
  SellingsPanel::RemoveSelling(0);
  EXPECT_EQ(SellingsList::Count(), 2);
  ASSERT_EQ(sellings->_sellingComponents.size(), 2u);
  EXPECT_EQ(sellings->_sellingComponents[0].title, "B");
  // _devID is the row's place in the list, so B must move from 1 to 0. With its old number the row
  // would point at C's entry.
  EXPECT_EQ(sellings->_sellingComponents[0]._devID, 0);
  EXPECT_EQ(sellings->_sellingComponents[1].title, "C");
  // The removed row leaves _sellingComponents at once but waits in leaving until Update has run
  // long enough; 0.3 is enough to clear it.
  EXPECT_EQ(sellings->leaving.size(), 1u);
  sellings->Update(0.3f);
  EXPECT_TRUE(sellings->leaving.empty());
  SellingsPanel::RemoveSelling(7);  // outside the list: nothing
  EXPECT_EQ(SellingsList::Count(), 2);
}

TEST_F(SellingTest, ANewVersionOfAnOperatingSystemTakesItsSeriesPlace) {
  sellings = std::make_unique<SellingsPanel>();
  for (int n = 0; n < 3; ++n) {
    Data::SetString("OSName" + std::to_string(n), "Horizon " + std::to_string(n));
    Data::SetInt("OSLicenseType" + std::to_string(n), 1);
  }
  // Systems 0 and 1 share series 0 while 2 starts series 1, so adding 1 replaces 0 in the same row
  // and adding 2 opens a second row.
  Data::SetInt("OSSeries0", 0);
  Data::SetInt("OSSeries1", 0);
  Data::SetInt("OSSeries2", 1);
  SellingsPanel::AddSelling("OS", 0);
  EXPECT_EQ(sellings->_sellingComponents[0].scale, 0.0f);  // popping in
  SellingsPanel::AddSelling("OS", 1);
  EXPECT_EQ(SellingsList::Count(), 1);
  EXPECT_EQ(SellingsList::Id(0), 1);
  EXPECT_EQ(sellings->_sellingComponents[0]._id, 1);
  SellingsPanel::AddSelling("OS", 2);
  EXPECT_EQ(SellingsList::Count(), 2);
  // A free system counts copies, has no stock bar and no sale.
  const SellingComponent& row = sellings->_sellingComponents[0];
  EXPECT_TRUE(row._isFree);
  EXPECT_FALSE(row.stockShown);
  EXPECT_TRUE(row.listButton);
  EXPECT_FALSE(row.saleButton);
  EXPECT_EQ(row.RevenueText().find('$'), std::string::npos);
}

// The price is cut and rounded down: 999 less 20 % is 799.2, stored as 799. The first three
// popularities fit popularity * (1 + p / 50) + p / 10: 30 * 1.4 + 2 = 44, 90 * 2 + 5 = 185 and 50
// * 1.2 + 1 = 61. In the last case doubling 2,000,000,000 passes the 32-bit range, so the result
// stops at INT32_MAX. The third guards the price in the same way: 2,000,000,000 times 90 does not
// fit in 32 bits, so the product must be formed in a wider type or avoided.
TEST_F(SellingTest, TheDiscountMaths) {
  struct Case {
    int32_t price, popularity;
    int p;
    int32_t newPrice, newPopularity;
  };
  for (const Case& c : {Case{999, 30, 20, 799, 44}, Case{999, 90, 50, 499, 185},
                        Case{2000000000, 50, 10, 1800000000, 61}, Case{100, 2000000000, 50, 50, INT32_MAX}}) {
    const SaleDiscount d = SellingsPanel::Discount(c.price, c.popularity, c.p);
    EXPECT_EQ(d.price, c.newPrice) << c.price;
    EXPECT_EQ(d.popularity, c.newPopularity) << c.price;
  }
}

TEST_F(SellingTest, TheSaleDialogDiscountsOnceAndGivesThePauseBack) {
  const int n = OnSale(0, "Core", 999, 30);
  sellings = std::make_unique<SellingsPanel>();
  // Opening the dialog stops the clock. Choosing a percentage has to release that pause again,
  // which the panel count of 0 and the speed of 2 check below.
  sellings->OpenSaleComponent(0);
  EXPECT_TRUE(sellings->saleDialogOpen);
  EXPECT_EQ(TimeController::TactSpeed, 0);
  sellings->SelectSalePercent(20);
  const std::string id = std::to_string(n);
  EXPECT_EQ(Data::GetInt("CpuPrice" + id), 799);
  EXPECT_EQ(Data::GetInt("CpuOriginalPrice" + id), 999);
  EXPECT_EQ(Data::GetInt("CpuPopularity" + id), 44);
  // What is stored is the share of the price still asked, 80, not the discount. The label turns it
  // back: 100 - 80 gives "-20%".
  EXPECT_EQ(Data::GetInt("CpuSalePercent" + id), 80);
  EXPECT_FALSE(sellings->saleDialogOpen);
  EXPECT_EQ(game.clock->PanelCount(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 2);
  const SellingComponent& row = sellings->_sellingComponents[0];
  EXPECT_EQ(row.saleText, "-20%");
  EXPECT_FALSE(row.saleButton);
  // Once only, also after the row is bound again (a reloaded game).
  sellings->OpenSaleComponent(0);
  EXPECT_FALSE(sellings->saleDialogOpen);
  SellingComponent again;
  // A new row knows only what is in Data, so the label shows that the sale is read from the saved
  // keys and not remembered by the old row.
  again.Initialize(0, false);
  EXPECT_TRUE(again.saleLabel);
  EXPECT_EQ(again.saleText, "-20%");
}

// What the discount dialog promises: a one-off lift, and the reviews unchanged,
// so a flop's rating pulls it back at the next weekly popularity step while a
// well rated product keeps more of its lift.
TEST_F(SellingTest, ADiscountLiftsPopularityOnceAndTheRatingDecidesWhatStays) {
  struct Case {
    float rating;
    int popularity;
  };
  // Both cases run in one game, so the second product joins the first on the list. That is why the
  // dialog is opened for the last row and the keys use the returned number.
  for (const Case& c : {Case{1.0f, 1}, Case{9.0f, 40}}) {
    SCOPED_TRACE(c.rating);
    ProductOnSale p;
    p.name = "Flop";
    p.price = 50;
    p.rating = c.rating;
    p.popularity = c.popularity;
    p.sellingWeeks = 6;
    const int n = game.AddProductOnSale(p);
    const std::string id = std::to_string(n);
    // One weekly step runs before measuring, so that "before" is a level the rating has already
    // acted on. Otherwise the step after the sale would mix the seeded value's own drift with the
    // loss of the lift.
    game.finance->UpdatePlayerPopularities();
    const int before = Data::GetInt("CpuPopularity" + id);
    sellings = std::make_unique<SellingsPanel>();
    sellings->OpenSaleComponent(SellingsList::Count() - 1);
    sellings->SelectSalePercent(30);
    const int lifted = Data::GetInt("CpuPopularity" + id);
    EXPECT_GT(lifted, before);
    EXPECT_EQ(Data::GetFloat("CpuRating" + id), c.rating);
    game.finance->UpdatePlayerPopularities();
    const int week = Data::GetInt("CpuPopularity" + id);
    if (c.rating < 2.0f) {
      // The one point of slack allows for a small ordinary change in the weekly step.
      EXPECT_LE(week, before + 1) << "a flop keeps nothing of its lift";
    } else {
      EXPECT_GT(week, before) << "a good product keeps part of it";
    }
  }
}

TEST_F(SellingTest, ARowWithoutCopiesMadeShowsAnEmptyStock) {
  const int n = OnSale(0, "Core");
  // Zero copies made would leave the stock share dividing by zero; the bar has to show 0, not a
  // NaN.
  Data::SetLong("CpuCopiesMade" + std::to_string(n), 0);
  SellingComponent row;
  row.Initialize(0, false);
  EXPECT_FLOAT_EQ(row.stockFill, 0.0f);
  // The history has ten places even for a product that has sold nothing yet.
  EXPECT_EQ(row.history.size(), 10u);
  EXPECT_EQ(row.PopularityText(), "40%");
}

TEST_F(SellingTest, BookkeepingRecordsTheReleaseAndCapsTheHighestPrice) {
  Data::SetFloat("AverageExtraCharge", 2.0f);
  const int d = SeedFinished(0, "Core", 10000, 1000, 77);
  (void)d;
  ReleaseReveal::BookProduct(0, 0, 0, {});
  // The 10000 seeded for this product does not become the record; the cap holds it at 2500.
  EXPECT_EQ(Data::GetInt("CpuMaxPrice"), 2500);
  EXPECT_EQ(Data::GetInt("CpuRealAmount"), 1);
  // As the first release, the 77 sets both the overall record and the company's own.
  EXPECT_EQ(Data::GetInt("CpuMaxTechRate"), 77);
  EXPECT_EQ(Data::GetInt("CpuCompanyMaxTechRate"), 77);
  EXPECT_EQ(Data::GetIntArray("CpuMaxValues").size(), Variables::CHAR_KEYS[0].size());
  EXPECT_EQ(Data::GetInt("CpuLastReleaseDay"), 1);
  EXPECT_GE(Data::GetInt("CpuPopularity0"), 1);
  EXPECT_EQ(SellingsList::Count(), 1);
}

// The list is empty both before the first release and after a sell-out, so AnyReleased cannot be
// worked out from Count: it has to stay true once a product has been booked.
TEST_F(SellingTest, AnEmptyListAfterASellOutIsNotANewCompanys) {
  EXPECT_FALSE(SellingsList::AnyReleased());  // "nothing on sale yet"
  SeedFinished(0, "Core");
  ReleaseReveal::BookProduct(0, 0, 0, {});
  ASSERT_EQ(SellingsList::Count(), 1);
  SellingsPanel::RemoveSelling(0);  // sold out: it leaves the market
  EXPECT_EQ(SellingsList::Count(), 0);
  EXPECT_TRUE(SellingsList::AnyReleased());  // "nothing on sale right now"
}

TEST_F(SellingTest, APrivateOperatingSystemIsBookedButNotSold) {
  SeedFinished(6, "Private");
  // Licence type 0 keeps the system off the market; the series test above uses type 1, which does
  // get a row.
  Data::SetInt("OSLicenseType0", 0);
  Data::SetInt("OSSeries0", 3);
  Data::SetString("OSVersionName0", "Glacier");
  ReleaseReveal::BookProduct(6, 0, 0, {});
  EXPECT_EQ(SellingsList::Count(), 0);
  // The version name is filed under the series, 3, and not under the product number, 0.
  EXPECT_EQ(Data::GetString("OSVersion3"), "Glacier");
  EXPECT_EQ(Data::GetInt("OSRealAmount"), 1);
}

TEST_F(SellingTest, ANewMemoryTypeIsAnnounced) {
  SeedFinished(3, "Stick");
  // The first value is the memory type. Type 2 beats the stored 1, so the record rises, the
  // upgrade day count starts again from 0 and the callback runs exactly once, with the new type.
  Data::SetIntArray("RAMValues0", {2, 0, 0, 0});
  Data::SetInt("MaxRamType", 1);
  Data::SetInt("MaxRamTypeUpgradeDays", 40);
  std::vector<int> announced;
  ReleaseReveal::BookProduct(3, 0, 0, [&](int t) { announced.push_back(t); });
  EXPECT_EQ(Data::GetInt("MaxRamType"), 2);
  EXPECT_EQ(Data::GetInt("MaxRamTypeUpgradeDays"), 0);
  EXPECT_EQ(announced, (std::vector<int>{2}));
}

// The whole road: a finished development is released with copies, rated,
// benchmarked, put on sale, and the daily sales bring money in.
TEST_F(SellingTest, FromAFinishedDevelopmentToMoneyArriving) {
  // The controller and the panel exist before the release, so that the reveal can hand them the
  // new product.
  BenchmarksController benchmarks;
  sellings = std::make_unique<SellingsPanel>();
  SeedFinished(0, "Nova Core", 450, 150, 60);
  presentation->ReleaseComponent();
  presentation->ClickCard(0);
  presentation->ContinueClick();
  ASSERT_EQ(copies->stage, CopiesPanel::Stage::Production);
  // Cost and copies are noted before confirming, while the panel still holds the order; the
  // balance and the final sales are compared with them later.
  const int64_t spent = copies->totalBudjetUsed;
  const int64_t copiesMade = copies->Components[0].Copies;
  ASSERT_GT(copiesMade, 0);
  ASSERT_TRUE(copies->ConfirmCopies());
  // Only the production cost has gone from the starting 15,000,000: no income arrives until days
  // pass.
  EXPECT_EQ(Data::GetLong("Balance"), 15000000 - spent);
  FinishReveal();
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_FALSE(Data::LockSave);
  EXPECT_EQ(copies->stage, CopiesPanel::Stage::Closed);
  EXPECT_EQ(benchmarks.GetBenchmarksList(0).size(), 1u);
  EXPECT_EQ(copies->benchmarkRows[0].placeText, "#1");
  const float rating = Data::GetFloat("CpuRating0", 0);
  EXPECT_GE(rating, 1.0f);
  EXPECT_LE(rating, 10.0f);
  ASSERT_EQ(SellingsList::Count(), 1);
  ASSERT_EQ(sellings->_sellingComponents.size(), 1u);
  // The release must give the clock its speed back, or no sales days would follow.
  EXPECT_EQ(TimeController::TactSpeed, 2);

  const int64_t before = Data::GetLong("Balance");
  ASSERT_TRUE(game.AdvanceDays(2));
  const int64_t sold = Data::GetLong("CpuCopiesSold0");
  EXPECT_GT(sold, 0);
  // Two days must not sell everything, or the partly empty stock bar checked below would have no
  // row to show it.
  EXPECT_LT(sold, copiesMade);
  EXPECT_GT(Data::GetLong("CpuRevenue0"), 0);
  EXPECT_GT(Data::GetLong("Balance"), before);
  sellings->DailyUpdate(0.0f);
  ASSERT_EQ(sellings->_sellingComponents.size(), 1u);
  EXPECT_LT(sellings->_sellingComponents[0].stockFill, 1.0f);
  EXPECT_NE(sellings->_sellingComponents[0].RevenueText().find('$'), std::string::npos);

  // Sold out: the product leaves the market and its row goes with it.
  ASSERT_TRUE(game.AdvanceUntil(400, [] { return SellingsList::Count() == 0; }));
  // Exactly the number made: the last day's sales are limited to the copies left, so nothing is
  // sold beyond the stock.
  EXPECT_EQ(Data::GetLong("CpuCopiesSold0"), copiesMade);
  EXPECT_TRUE(sellings->_sellingComponents.empty());
}

}  // namespace
