// The companies rating: the ranking (every company, the player counted, bars
// that never divide by a zero or a loss), the products list numbered per
// kind in release order, buying a rival (only when the money is there, the
// chance limits, the two-week wait after a refusal) and the quarterly report,
// whose money and points live in the save from the quarter's end until they
// are collected, once.
#include "simulation/companies_rating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/key_value_store.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/game_fixture.h"

namespace {

std::string N(int n) { return std::to_string(n); }

class CompaniesRatingTest : public ::testing::Test, public GameFixture {
 protected:
  void SetUp() override {
    LanguageController::UpdateLanguage();
    StartNewGame();
    Data::SetString("CompanyName", "Nova Computing");
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
      Data::SetLong("CompanyPrice" + N(c), 1000000 + 100000 * c);
      Data::SetLongArray("CompanyMonthlyRevenue" + N(c), {10000, 20000 + c});
      Data::SetLong("Company" + N(c) + "Fans", 5000 * c);
    }
    // The rivals' own month is replaced by a known income for each owned rival.
    finance->hooks.monthlyCompaniesUpdate = [] {
      for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
        Data::AddLong("Company" + N(c) + "QuarterRevenue", 1000000);
        Data::AddInt("Company" + N(c) + "QuarterRP", 40);
      }
    };
    rating = std::make_unique<CompaniesRating>();
    rating->ConnectDayTick(clock->steps);
    rating->Start();
  }
  void TearDown() override {
    rating.reset();
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
  }
  // Selects rival c, opens the offer and sets the slider.
  void Offer(int c, float v) {
    rating->OpenCompanyInfo(c);
    rating->ClickBuyCompany();
    rating->BuySliderChanged(v);
  }
  const CompanyRow* Row(int id) const {
    for (const CompanyRow& r : rating->_rows)
      if (r.id == id) return &r;
    return nullptr;
  }

  std::unique_ptr<CompaniesRating> rating;
};

TEST_F(CompaniesRatingTest, TheRankingCountsEveryCompanyAndItsBarsNeverDivideByNothing) {
  ASSERT_EQ(rating->_rows.size(), 24u);
  EXPECT_EQ(rating->_rows.back().id, -1);  // made last, before any sort
  rating->UpdateCompanies();
  for (size_t i = 1; i < rating->_rows.size(); ++i) EXPECT_GE(rating->_rows[i - 1].budjet, rating->_rows[i].budjet);
  rating->Update(1.0f);
  EXPECT_FLOAT_EQ(rating->_rows.front().progressBar, 1.0f);
  const std::string info = rating->OpenInfo();
  EXPECT_NE(info.find("   |   " + N(rating->PlayerPlace()) + " / 24"), std::string::npos) << info;

  // Fans: nobody has any but the rivals from 1 up; a section whose leader has
  // nothing (all zero) leaves every bar empty instead of dividing by zero.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) Data::SetLong("Company" + N(c) + "Fans", 0);
  Data::SetLong("Fans", 0);
  rating->SelectSection(3);
  rating->Update(0.2f);  // the rows fade out and take the new section
  rating->Update(1.0f);
  for (const CompanyRow& r : rating->_rows) {
    EXPECT_FLOAT_EQ(r.progressBar, 0.0f);
    EXPECT_FALSE(std::isnan(r.progressBar));
  }

  // A company at a loss shows the loss, not 0, and its bar stays empty.
  Data::SetLong("Balance", -900000000);
  rating->SelectSection(0);
  rating->Update(0.2f);
  rating->Update(1.0f);
  const CompanyRow* me = Row(-1);
  ASSERT_NE(me, nullptr);
  EXPECT_LT(me->budjet, 0);
  EXPECT_EQ(me->budjetText.front(), '-');
  EXPECT_FLOAT_EQ(me->progressBar, 0.0f);
  EXPECT_EQ(rating->PlayerPlace(), 24);
}

TEST_F(CompaniesRatingTest, ThePlayersMonthlyFigureIsTheBetterOfTheLastTwoMonths) {
  Data::SetLongArray("MonthlyRevenue", {500, 9000, 300});
  EXPECT_EQ(CompaniesRating::RowValue(-1, 2), 9000);
  Data::SetLongArray("MonthlyRevenue", {700});
  EXPECT_EQ(CompaniesRating::RowValue(-1, 2), 700);
  EXPECT_EQ(CompaniesRating::RowValue(4, 2), 20004);  // a rival's last month
  EXPECT_EQ(CompaniesRating::RowValue(4, 1), 30004);
}

TEST_F(CompaniesRatingTest, ProductsAreNumberedPerKindInReleaseOrder) {
  // Released as processor, disk, processor: the history keeps the newest first.
  for (int id = 0; id < 2; ++id) {
    NewsComponent cpu;
    cpu.name = "Rival CPU " + N(id);
    cpu.price = 100 + id;
    ASSERT_TRUE(Data::SetNewComponent(0, 5, id, cpu));
  }
  NewsComponent disk;
  disk.name = "Rival Disk 0";
  ASSERT_TRUE(Data::SetNewComponent(5, 5, 0, disk));
  Data::SetIntArray("Company5Chronology", {0, 5, 0});
  rating->OpenCompanyInfo(5);
  rating->OpenCompanyComponents();
  ASSERT_EQ(rating->components.size(), 3u);
  EXPECT_EQ(rating->components[0].title, "Rival CPU 1");  // newest first
  EXPECT_EQ(rating->components[0]._id, 1);
  EXPECT_EQ(rating->components[0].price, "101$");
  EXPECT_EQ(rating->components[1].title, "Rival Disk 0");
  EXPECT_EQ(rating->components[2].title, "Rival CPU 0");

  // The player's products the same way; a history entry without its product is left out.
  Data::SetString("CpuName0", "First chip");
  Data::SetString("CpuName1", "Second chip");
  Data::SetInt("CpuAmount", 2);
  Data::SetIntArray("Chronology", {0, 0, 0, 42});
  rating->OpenCompanyInfo(-1);
  rating->OpenCompanyComponents();
  ASSERT_EQ(rating->components.size(), 2u);
  EXPECT_EQ(rating->components[0].title, "Second chip");
  EXPECT_EQ(rating->components[1].title, "First chip");

  // A row opens its product through the hook, with the product's kind and number.
  std::vector<std::pair<int, int>> opened;
  rating->hooks.openPlayerProduct = [&](int kind, int id) { opened.emplace_back(kind, id); };
  rating->ClickComponent(0);
  rating->ClickComponent(9);  // no such row
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_pair(0, 1));
}

TEST_F(CompaniesRatingTest, ARivalIsBoughtOnlyWithTheMoneyAndWithinTheChance) {
  // Over the balance: nothing happens at all.
  Data::SetLong("Balance", 500000);
  Offer(3, 1.7f);
  EXPECT_TRUE(rating->offerAboveBalance);
  EXPECT_FALSE(rating->ConfirmBuyOffer());
  EXPECT_FALSE(CompaniesRating::IsBought(3));
  EXPECT_EQ(Data::GetLong("Balance"), 500000);
  EXPECT_EQ(Data::GetInt("Company3LastNegotiations", -1), -1);

  // Below 0.65 of the value an offer is always refused (a negative chance shows).
  Data::SetLong("Balance", 100000000);
  Offer(3, 0.6f);
  EXPECT_EQ(rating->chanceText.substr(rating->chanceText.size() - 3), "-5%");
  EXPECT_TRUE(rating->ConfirmBuyOffer());
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Denied);
  EXPECT_EQ(Data::GetLong("Balance"), 100000000);

  // 1.65 and above is always accepted, and pays exactly the offer.
  for (int c = 4; c < 14; ++c) {
    Offer(c, 1.65f);
    const int64_t offer = rating->OfferFor(1.65f);
    const int64_t before = Data::GetLong("Balance");
    ASSERT_TRUE(rating->ConfirmBuyOffer());
    EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Accepted) << c;
    EXPECT_EQ(Data::GetLong("Balance"), before - offer);
    EXPECT_TRUE(rating->details.ownedShown);
    EXPECT_TRUE(Row(c)->bought);
  }
  EXPECT_EQ(CompaniesRating::Bought().size(), 10u);
  // An owned rival is never paid for again.
  const int64_t balance = Data::GetLong("Balance");
  Offer(4, 1.7f);
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Closed);
  rating->buyState = CompaniesRating::BuyState::Negotiating;
  EXPECT_FALSE(rating->ConfirmBuyOffer());
  EXPECT_EQ(Data::GetLong("Balance"), balance);
  EXPECT_EQ(CompaniesRating::Bought().size(), 10u);
}

// A "340b$" offer takes 340,000,000,000$ (the slider is in whole percent),
// and the player's own row shows the money gone at once.
TEST_F(CompaniesRatingTest, AnOfferIsAWholeShareOfTheValueAndThePlayersRowFollowsAPurchase) {
  Data::SetLong("CompanyPrice5", 340'000'000'000);
  Data::SetLong("Balance", 600'000'000'000);
  struct Case {
    float slider;
    int64_t offer;
  };
  for (const Case& c : {Case{1.0f, 340'000'000'000}, Case{0.85f, 289'000'000'000}, Case{1.65f, 561'000'000'000}}) {
    Offer(5, c.slider);
    EXPECT_EQ(rating->OfferFor(rating->sliderValue), c.offer) << c.slider;
  }
  Data::SetLong("CompanyPrice6", 99);
  Offer(6, 1.05f);
  EXPECT_EQ(rating->OfferFor(rating->sliderValue), 103);  // 99 x 105 / 100, rounded down
  Offer(5, 1.65f);
  const int64_t before = FinanceController::GetCompanyPrice();
  ASSERT_TRUE(rating->ConfirmBuyOffer());
  EXPECT_EQ(Data::GetLong("Balance"), 39'000'000'000);
  EXPECT_EQ(Row(-1)->budjet, FinanceController::GetCompanyPrice());
  EXPECT_NE(Row(-1)->budjet, before);
}

TEST_F(CompaniesRatingTest, ARefusalOnDay100AllowsTheNextOfferOnDay115) {
  Data::SetLong("Balance", 100000000);
  TimeController::TotalDays = 100;
  Offer(2, 0.5f);
  ASSERT_TRUE(rating->ConfirmBuyOffer());
  EXPECT_EQ(Data::GetInt("Company2LastNegotiations"), 100);
  const struct {
    int day;
    CompaniesRating::BuyState state;
  } cases[] = {{101, CompaniesRating::BuyState::ReturnLater},
               {114, CompaniesRating::BuyState::ReturnLater},
               {115, CompaniesRating::BuyState::Negotiating}};
  for (const auto& c : cases) {
    TimeController::TotalDays = c.day;
    Offer(2, 1.0f);
    EXPECT_EQ(rating->buyState, c.state) << "day " << c.day;
    if (c.state == CompaniesRating::BuyState::ReturnLater) {
      EXPECT_FALSE(rating->ConfirmBuyOffer());
    }
  }
}

TEST_F(CompaniesRatingTest, WithNoRivalBoughtAQuarterOpensNoReportAndStillClearsTheQuarter) {
  ASSERT_TRUE(AdvanceUntil(100, [] { return TimeController::Month == 4; }));
  EXPECT_FALSE(CompaniesRating::ReportPending());
  EXPECT_EQ(clock->PanelCount(), 0);
  EXPECT_EQ(TimeController::TactSpeed, 2);
  // April's month end has not come: nothing earned since March is left over.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    EXPECT_EQ(Data::GetLong("Company" + N(c) + "QuarterRevenue", 0), 0) << c;
    EXPECT_EQ(Data::GetInt("Company" + N(c) + "QuarterRP", 0), 0) << c;
  }
}

TEST_F(CompaniesRatingTest, TheReportsEarningsSurviveAReloadAndAreCollectedOnce) {
  Data::SetIntArray("companies_bought", {7, 2});
  ASSERT_TRUE(AdvanceUntil(100, [] { return CompaniesRating::ReportPending(); }));
  // The end of March (the day after shows): three months of 1,000,000$ and
  // 40 points from each.
  EXPECT_EQ(TimeController::Month, 4);
  EXPECT_EQ(TimeController::Day, 1);
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the report stops time
  EXPECT_EQ(rating->reportTitle, "2012 Q1");
  ASSERT_EQ(rating->reportLines.size(), 2u);
  EXPECT_EQ(rating->reportLines[0].title, Data::COMPANY_NAMES[7]);
  EXPECT_EQ(rating->reportLines[0].revenueText, "+3,000,000$  &  +120`");
  EXPECT_EQ(rating->_totalRevenue, 6000000);
  EXPECT_EQ(rating->_totalRP, 240);
  EXPECT_EQ(Data::GetLong("Company7QuarterRevenue", 0), 0);

  // The game quits (or crashes after its last save) with the report open.
  const int64_t balance = Data::GetLong("Balance");
  const int32_t points = Data::GetInt("ResearchPoints", 0);
  ASSERT_TRUE(Data::Save());
  ASSERT_TRUE(Data::FinishWrites());
  rating.reset();
  clock.reset();
  Data::ResetAll();
  Data::LoadSave(0);
  ASSERT_TRUE(Data::HasSaveRecord());
  clock = std::make_unique<TimeController>(scheduler);
  clock->Start();
  rating = std::make_unique<CompaniesRating>();
  rating->ConnectDayTick(clock->steps);
  rating->Start();
  ASSERT_TRUE(CompaniesRating::ReportPending());
  EXPECT_EQ(clock->PanelCount(), 1);
  EXPECT_EQ(rating->_totalRevenue, 6000000);

  int refreshed = 0;
  rating->hooks.researchPointsChanged = [&] { ++refreshed; };
  rating->CollectQuarterlyRevenue();
  EXPECT_EQ(Data::GetLong("Balance"), balance + 6000000);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), points + 240);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(CompaniesRating::ReportPending());
  EXPECT_EQ(clock->PanelCount(), 0);
  rating->CollectQuarterlyRevenue();
  EXPECT_EQ(Data::GetLong("Balance"), balance + 6000000);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), points + 240);

  // Saved after collecting: the money stays and the report does not come back.
  ASSERT_TRUE(Data::Save());
  ASSERT_TRUE(Data::FinishWrites());
  Data::ResetAll();
  Data::LoadSave(0);
  EXPECT_FALSE(CompaniesRating::ReportPending());
  EXPECT_EQ(Data::GetLong("Balance"), balance + 6000000);
}

TEST_F(CompaniesRatingTest, TheReportsTotalIsTheSameInEveryOrderOfItsLines) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max(), kMin32 = std::numeric_limits<int32_t>::min();
  struct Case {
    std::vector<int64_t> revenues;
    std::vector<int32_t> points;
    int64_t total;
    int32_t totalPoints;
  };
  for (const Case& c : std::vector<Case>{{{kMax, kMax, kMax, kMin}, {kMax32, kMax32, kMax32, kMin32}, kMax, kMax32},
                                         {{kMin, kMax, kMax, kMax}, {kMin32, kMax32, kMax32, kMax32}, kMax, kMax32},
                                         {{kMin, kMin, 5}, {kMin32, kMin32, 5}, kMin, kMin32},
                                         {{kMax, 1, -1}, {kMax32, 1, -1}, kMax, kMax32}}) {
    Data::SetIntArray(CompaniesRating::kReportCompanies, std::vector<int32_t>(c.revenues.size(), 3));
    Data::SetLongArray(CompaniesRating::kReportRevenues, c.revenues);
    Data::SetIntArray(CompaniesRating::kReportPoints, c.points);
    CompaniesRating report;
    report.Start();
    EXPECT_EQ(report._totalRevenue, c.total);
    EXPECT_EQ(report._totalRP, c.totalPoints);
  }
}

TEST_F(CompaniesRatingTest, AReportLeftOpenWhileTimeRunsOnAddsTheNextQuarter) {
  Data::SetIntArray("companies_bought", {1});
  ASSERT_TRUE(AdvanceUntil(100, [] { return CompaniesRating::ReportPending(); }));
  clock->TimeScaleButton(2);  // play pressed with the report still open
  ASSERT_TRUE(AdvanceUntil(100, [] { return TimeController::Month == 7; }));
  ASSERT_TRUE(CompaniesRating::ReportPending());
  EXPECT_EQ(rating->reportTitle, "2012 Q2");
  ASSERT_EQ(rating->reportLines.size(), 1u);
  EXPECT_EQ(rating->_totalRevenue, 6000000);
  EXPECT_EQ(rating->_totalRP, 240);
  const int64_t balance = Data::GetLong("Balance");
  rating->CollectQuarterlyRevenue();
  EXPECT_EQ(Data::GetLong("Balance"), balance + 6000000);
}

}  // namespace
