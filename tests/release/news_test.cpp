// The rivals' market on the real component database: the release calendar,
// a new game's first release (every kind, laptops and PCs assembled from the
// parts on sale), the calendar's firing days and the news feed.
#include "release/news.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "market/news_feed.h"
#include "market/release_calendar.h"
#include "release/rival_assembly.h"
#include "release/rival_products.h"
#include "test_support/road_fixture.h"

namespace {

std::string Describe(const ComponentsPresentation& e) {
  std::string text = e.Date + " " + std::to_string(e.CompanyID) + " " + std::to_string(e.Components.front().OfficeID);
  for (size_t j = 0; j < e.Components.size(); ++j) {
    const ComponentRelease& s = e.Components[j];
    char buf[96];
    std::snprintf(buf, sizeof buf, " %s(%d,%g,+%d)", s.SeriesName.c_str(), s.ModelNumeration,
                  static_cast<double>(s.PerformanceMultiplier), e.FirstYearsComponents[j]);
    text += buf;
    EXPECT_EQ(s.CompanyID, e.CompanyID);
    EXPECT_EQ(s.OfficeID, e.Components.front().OfficeID);
  }
  return text;
}

TEST(ReleaseCalendar, HoldsTheThirtyPresentationsInDateOrder) {
  const std::vector<std::string> expected = {
      "15.01 22 8 Agone(8,1,+0)",
      "30.01 7 3 R(5,0.5,+0) S(5,0.75,+0) X(5,1,+1)",
      "04.02 18 8 V(1,1,+0)",
      "05.02 18 7 Victas(8,1,+0)",
      "10.02 4 2 AX(4,0,+0) PRO(4,1,+2) ELITE(4,2,+3) ULTRA(4,3,+4)",
      "20.02 12 5 H(5,0,+0) S(5,1,+1) SM(5,2,+2)",
      "10.03 2 1 G(3,0.5,+0) GT(3,0.75,+0) RT(3,1,+1)",
      "23.03 17 6 Ubunut(8,1,+0)",
      "07.04 0 0 Kore i3(0,0.25,+0) Kore i5(0,0.5,+0) Kore i7(0,0.75,+1) Kore i9(0,1,+2)",
      "15.04 9 4 VX(6,0.75,+0) VX+(6,1,+0)",
      "12.05 3 2 PRO(4,0,+0) NEG(4,1,+1) NPG(4,2,+2) MAX(4,3,+3)",
      "13.05 3 9 S(2,0.6,+0) X(2,0,+0) Kubo(8,1,+1)",
      "03.06 6 3 30(5,0.5,+0) 50(5,0.75,+0) 70(5,1,+1)",
      "10.06 19 9 M5(0,2.5,+0) M7(0,2.75,+0) M9(0,2,+0)",
      "10.06 10 4 PK(7,0.8,+0) PX(7,1,+1)",
      "20.06 19 7 IdeaPat(8,0.7,+0) Legium(1,1,+1)",
      "15.07 13 5 HD(5,0,+0) SD(5,1,+1) SM(5,2,+2)",
      "09.08 15 6 Windose(8,2,+0)",
      "25.08 8 3 T(5,0.5,+0) NEO(4,0.75,+1) Z-NEO(4,1,+2)",
      "12.09 1 0 Rysen 3(3,0.25,+0) Rysen 5(3,0.5,+1) Rysen 7(3,0.7,+2) Rysen 9(3,1,+3)",
      "13.09 1 1 RZ 30(3,0.5,+0) RZ 50(3,0.75,+1) RZ 70(3,1,+2)",
      "16.09 21 8 Odysea(8,1,+0)",
      "25.09 16 6 Mak OS(8,0,+0)",
      "26.09 16 9 Mak Pro(8,0,+0) iMak(8,2,+0) Mak Mini(8,1,+1)",
      "27.09 16 7 MakBook Air(8,0.6,+0) MakBook Pro(8,1,+0)",
      "25.10 11 4 NEX(6,1,+0)",
      "10.11 5 2 Primal(4,0,+0) Strax(4,1,+1) CSM(4,2,+2) Workstation(4,3,+3)",
      "25.11 14 5 P(4,0,+0) S(4,1,+0) Q(4,2,+1)",
      "10.12 20 7 Aspyre(8,0.65,+0) Nitra(8,1,+0)",
      "11.12 20 8 Nitra X(0,1,+0)",
  };
  const auto& calendar = ReleaseCalendar::Presentations();
  ASSERT_EQ(calendar.size(), expected.size());
  for (size_t i = 0; i < calendar.size(); ++i) EXPECT_EQ(Describe(calendar[i]), expected[i]) << "entry " << i;
  for (size_t i = 1; i < calendar.size(); ++i) EXPECT_LE(calendar[i - 1].CompareTo(calendar[i]), 0);
  EXPECT_EQ(calendar[13].CompareTo(calendar[14]), 0);  // the one pair of equal dates
  EXPECT_EQ(calendar[0].CompareTo(calendar[29]), -1);
  EXPECT_EQ(calendar[29].CompareTo(calendar[0]), 1);

  // In 2013 the Infel entry presents three series; a new game's, two.
  EXPECT_EQ(ReleaseCalendar::SeriesTakingPart(calendar[8], 1), 3);
  EXPECT_EQ(ReleaseCalendar::SeriesTakingPart(calendar[8], 0), 2);
  // The count stops at the first series not yet due.
  EXPECT_EQ(ReleaseCalendar::SeriesTakingPart(calendar[4], 2), 2);
}

TEST(RivalAssembly, SplitsAPcMultiplierAndLimitsItsBoard) {
  EXPECT_EQ(RivalAssembly::SplitPcMultiplier(2.0f), std::make_pair(2, 1.0f));
  EXPECT_EQ(RivalAssembly::SplitPcMultiplier(0.8f), std::make_pair(0, 0.8f));
  const auto [type, share] = RivalAssembly::SplitPcMultiplier(1.9f);
  EXPECT_EQ(type, 1);
  EXPECT_NEAR(share, 0.9f, 1e-6f);
  EXPECT_EQ(RivalAssembly::MaxFormFactor(1, 0.9f), 0);
  EXPECT_EQ(RivalAssembly::MaxFormFactor(0, 0.6f), 1);  // the NSI "S" series
  EXPECT_EQ(RivalAssembly::MaxFormFactor(0, 0.7f), 2);
  EXPECT_EQ(RivalAssembly::MaxFormFactor(0, 0.9f), 3);
}

class NewsGame : public ::testing::Test {
 protected:
  void SetUp() override {
    game.StartNewGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(game.news, nullptr);
  }
  static int Products() {
    int total = 0;
    for (int k = 0; k < 10; ++k)
      for (int c = 0; c < Data::COMPANY_COUNT; ++c) total += Data::GetComponentsNumber(k, c);
    return total;
  }
  RoadFixture game;
};

TEST_F(NewsGame, TheFirstReleasePutsTheWholeCalendarOnTheMarket) {
  EXPECT_TRUE(Data::GetBool("StartRelease"));
  EXPECT_FALSE(game.news->FirstReleaseRunning());
  EXPECT_EQ(Products(), 42);
  ASSERT_EQ(NewsFeed::Count(), 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(Data::GetInt("NewType" + std::to_string(i)), 0);
    // Parts date from 2011; laptops and PCs, assembled on the game's first
    // day, say so in their news item as in their record.
    const std::string date = Data::GetString("NewDate" + std::to_string(i));
    const int kind = Data::GetInt("NewOffice" + std::to_string(i));
    EXPECT_EQ(date.substr(date.size() - 5), kind == 7 || kind == 9 ? ".2012" : ".2011") << date;
  }

  // Names follow each series' numbering.
  EXPECT_EQ(Data::GetNewComponent(0, 0, 0).name, "Infel Kore i3-1");
  EXPECT_EQ(Data::GetNewComponent(0, 1, 0).name, "AND Rysen 3000");
  EXPECT_EQ(Data::GetNewComponent(3, 7, 0).name, "Kinkston R00");
  EXPECT_EQ(Data::GetNewComponent(2, 3, 0).name, "NSI PRO 100");
  EXPECT_EQ(Data::GetNewComponent(9, 3, 0).name, "NSI S0");
  EXPECT_EQ(Data::GetNewComponent(6, 15, 0).name, "Windose 1");
  EXPECT_EQ(Data::GetNewComponent(8, 22, 0).name, "AOQ Agone 1");
  const std::string psu = Data::GetNewComponent(4, 9, 0).name;
  EXPECT_EQ(psu.rfind("AeroCoal VX ", 0), 0u) << psu;
  EXPECT_EQ(psu.back(), 'W');

  // Every product is sensibly priced and rated; parts carry their 2011
  // dates, laptops and PCs the game's date.
  for (int k = 0; k < 10; ++k) {
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
      for (int n = 0; n < Data::GetComponentsNumber(k, c); ++n) {
        const NewsComponent& r = Data::GetNewComponent(k, c, n);
        SCOPED_TRACE(r.name);
        EXPECT_GE(r.rating, 1.0f);
        EXPECT_LE(r.rating, 10.0f);
        EXPECT_GE(r.popularity, 1);
        EXPECT_GT(r.technology_rate, 0);
        EXPECT_GE(r.price, 0);
        if (k != 6) {
          EXPECT_GT(r.price, 0);
        }
        if (k == 7 || k == 9) {
          EXPECT_EQ(r.release_date, "01.01.2012");
          EXPECT_EQ(r.release_day, 1);
          const auto& ids = r.laptop_component_ids.value;
          const auto& companies = r.laptop_component_companies.value;
          ASSERT_EQ(ids.size(), k == 7 ? 8u : 10u);
          EXPECT_EQ(r.disks_number, 2);
          for (size_t s = k == 9 ? 1 : 0; s < ids.size(); ++s) {
            EXPECT_GE(companies[s], 0);
            EXPECT_GE(ids[s], 0);
          }
        } else {
          EXPECT_EQ(r.release_date.substr(6), "2011");
          EXPECT_LE(r.release_day, 0);
        }
      }
      EXPECT_EQ(Data::GetInt("Company" + std::to_string(c) + Variables::OfficeKeys[static_cast<size_t>(k)] + "Amount"),
                Data::GetComponentsNumber(k, c));
    }
  }
  // Appel's laptops and PCs run Appel's own system; the others never do.
  const NewsComponent& macBook = Data::GetNewComponent(7, 16, 0);
  EXPECT_EQ(macBook.laptop_component_companies.value[7], 16);
  EXPECT_NE(Data::GetNewComponent(7, 18, 0).laptop_component_companies.value[7], 16);
  // NSI's PCs use NSI's boards.
  EXPECT_EQ(Data::GetNewComponent(9, 3, 0).laptop_component_companies.value[1], 3);

  // The market the player's rating reads is there.
  EXPECT_GT(Data::GetFloat("CpuPriceToTech"), 0.0f);
  EXPECT_GT(Data::GetInt("CpuMaxTechRate"), 1);
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    EXPECT_GE(Data::GetInt("Company" + std::to_string(c) + "RevenueValue"), 1);
  EXPECT_GT(Data::GetInt("Company0RevenueValue"), 1);
}

TEST_F(NewsGame, TheCalendarFiresEachEntryOnItsOwnDay) {
  std::vector<std::string> fired;
  auto count = [] { return NewsFeed::Count(); };
  int seen = count();
  game.SetSpeed(2);
  // January 2012 only moves the calendar on.
  ASSERT_TRUE(game.AdvanceUntil(40, [] { return TimeController::Month == 2 && TimeController::Day == 1; }));
  EXPECT_EQ(count(), seen);
  EXPECT_EQ(game.news->ReleaseID(), 2);
  ASSERT_TRUE(game.AdvanceUntil(400, [&] {
    if (count() != seen) {
      seen = count();
      fired.push_back(TimeController::GetDateString());
    }
    return TimeController::Month == 12 && TimeController::Day == 31;
  }));
  ASSERT_EQ(fired.size(), 28u);
  EXPECT_EQ(fired.front(), "04.02.2012");
  EXPECT_EQ(fired[11], "10.06.2012");  // the PC entry
  EXPECT_EQ(fired[12], "11.06.2012");  // the power supplies, a day later
  EXPECT_EQ(fired.back(), "11.12.2012");
  EXPECT_EQ(game.news->ReleaseID(), 0);  // waiting for January
}

}  // namespace

namespace {

// Rates the player's product `id` with the same draws each time.
float RateWithSeed(int id) {
  Random::Seed(99);
  Rating::_randomValues.clear();
  return Rating::GetRating(0, id).rating;
}

TEST_F(NewsGame, APlayerProductPricedFarAboveTheRivalsRatesWorse) {
  ASSERT_EQ(game.DesignProcessor("Fair", "1", 1.5f), Creation::FinishResult::Stored);
  ASSERT_EQ(game.DesignProcessor("Dear", "1", 6.0f), Creation::FinishResult::Stored);
  ASSERT_EQ(Data::GetInt("CpuAmount"), 2);
  const float fair = RateWithSeed(0);
  const float dear = RateWithSeed(1);
  EXPECT_GT(fair, dear + 1.5f) << "fair " << fair << ", dear " << dear;
}

TEST_F(NewsGame, TheDesignerListsTheRivalsInThePriceCategory) {
  const NewsComponent& i3 = Data::GetNewComponent(0, 0, 0);
  const int target = Variables::PriceCategory(0, i3.price);
  EXPECT_GT(Data::GetInt("CpuCategoryPopularity" + std::to_string(target)), 0);

  Creation& c = *game.creation;
  c.Open();
  c.SelectOffice(0);
  while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
  c.SetSeriesText("Probe");
  c.SetModelText("1");
  ASSERT_EQ(c.ConfirmName(), Creation::ConfirmResult::Started);
  // Try prices until the product stands in the rival's category.
  for (float multiple = 0.5f; multiple < 20.0f && c.PriceCategory() != target; multiple += 0.25f) {
    c.SetPriceSlider(multiple);
    c.PriceSliderChanged();
  }
  ASSERT_EQ(c.PriceCategory(), target);
  std::string names;
  for (const Creation::Competitor& r : c.PriceCompetitors()) names += r.name + ";";
  EXPECT_NE(names.find(i3.name), std::string::npos) << names;
  EXPECT_NE(c.PriceCompetitorsText().find("Infel"), std::string::npos) << c.PriceCompetitorsText();
}

}  // namespace

namespace {

// Runs presentation `entry` to its end and answers its failure text (empty
// when it succeeded).
Routine Present(News& news, int entry, std::string& failure, bool& done) {
  try {
    co_await news.MakePresentation(entry);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  done = true;
}

std::string RunPresentation(RoadFixture& game, int entry) {
  std::string failure;
  bool done = false;
  game.scheduler.Start(Present(*game.news, entry, failure, done));
  for (int f = 0; f < 10 && !done; ++f) game.Frame();
  EXPECT_TRUE(done);
  return failure;
}

void TakeOffSale(int kind) {
  for (int c = 0; c < Data::COMPANY_COUNT; ++c)
    Data::SetIntArray("Company" + std::to_string(c) + Variables::OfficeKeys[static_cast<size_t>(kind)] + "OnSale", {});
}

TEST_F(NewsGame, ALaptopWithoutASystemOnSaleTriesEveryProcessorThenFails) {
  TakeOffSale(6);
  const int before = Data::GetComponentsNumber(7, 18);
  const std::string failure = RunPresentation(game, 3);  // Hewpak's laptops
  EXPECT_EQ(failure.rfind("Couldn't install laptop components\nused_cpus: [", 0), 0u) << failure;
  // Both rivals' processors were tried, each once.
  EXPECT_NE(failure.find("(0, 0)"), std::string::npos) << failure;
  EXPECT_NE(failure.find("(1, 0)"), std::string::npos) << failure;
  EXPECT_EQ(Data::GetComponentsNumber(7, 18), before);
}

TEST_F(NewsGame, APcWithoutABoardOnSaleFailsInsteadOfTryingForEver) {
  TakeOffSale(2);
  const int before = Data::GetComponentsNumber(9, 3);
  const std::string failure = RunPresentation(game, 11);  // NSI's PCs
  EXPECT_EQ(failure.rfind("Couldn't install PC components", 0), 0u) << failure;
  EXPECT_EQ(Data::GetComponentsNumber(9, 3), before);
}

TEST_F(NewsGame, AFailedPresentationIsLoggedAndTheCalendarMovesOn) {
  TakeOffSale(6);
  // Into 2013 on the day before Hewpak's laptops.
  Data::SetInt("year", 2013);
  Data::SetInt("month", 2);
  Data::SetInt("day", 4);
  Data::SetInt("ReleaseId", 3);
  game.OpenScreen();
  ASSERT_EQ(game.news->ReleaseID(), 3);
  game.SetSpeed(2);
  const int items = NewsFeed::Count();
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_EQ(TimeController::GetDateString(), "05.02.2013");
  EXPECT_EQ(game.news->ReleaseID(), 4);
  EXPECT_EQ(Data::GetInt("ReleaseId"), 4);
  EXPECT_EQ(NewsFeed::Count(), items);  // no item for a presentation that failed
}

}  // namespace

namespace {

TEST_F(NewsGame, OnlyALaptopOrPcDayWithPurchaseRequestsMayWait) {
  game.SetSpeed(2);
  ASSERT_TRUE(game.AdvanceUntil(40, [] { return TimeController::Month == 2 && TimeController::Day == 4; }));
  ASSERT_EQ(game.news->ReleaseID(), 3);    // Hewpak's laptops, 05.02, are next
  EXPECT_FALSE(game.news->MayWait(2, 5));  // no one can be asked for a part yet
  game.news->hooks.requestPartnership = [](int, int, int, int64_t, float, float, bool) -> Task<float> {
    co_return 0.0f;
  };
  EXPECT_TRUE(game.news->MayWait(2, 5));
  EXPECT_FALSE(game.news->MayWait(2, 4));
  ASSERT_TRUE(game.AdvanceDays(1));
  EXPECT_FALSE(game.news->MayWait(2, 6));  // a day of motherboards
}

}  // namespace

namespace {

TEST_F(NewsGame, APcTooHungryForItsPowerSupplyStopsAtNoHeatShare) {
  // A PC of Lemovo's with four graphics cards on the weakest power supply on
  // the market: the cards go first, then both heat shares, but not below 0 %.
  NewsComponent weak = Data::GetNewComponent(4, 9, 0);
  for (int32_t& level : weak.values_arr.value) level = 0;
  const int weakId = Data::GetComponentsNumber(4, 9);
  ASSERT_TRUE(Data::SetNewComponent(4, 9, weakId, weak));
  // And a graphics card from the far future, at every highest level.
  NewsComponent hot = Data::GetNewComponent(1, 2, 0);
  for (size_t j = 0; j < hot.values_arr.value.size(); ++j)
    hot.values_arr.value[j] = Data::ComponentMaxLevel(1, static_cast<int>(j));
  hot.heat_release = 1000000;
  const int hotId = Data::GetComponentsNumber(1, 2);
  ASSERT_TRUE(Data::SetNewComponent(1, 2, hotId, hot));
  const NewsComponent& pc = Data::GetNewComponent(9, 19, 0);
  std::vector<int32_t> companies = pc.laptop_component_companies.value;
  std::vector<int32_t> ids = pc.laptop_component_ids.value;
  companies[8] = 9;
  ids[8] = weakId;
  companies[3] = 2;
  ids[3] = hotId;
  const NewsComponent hungry = RivalProducts::Pc("Lemovo Test", 0, pc.Values(), 19, companies, ids, 4, pc.ram_number, 2,
                                                 std::vector<float>(10, 1.0f));
  const std::vector<int32_t> add = hungry.add_values();
  ASSERT_EQ(add.size(), 4u);
  EXPECT_EQ(hungry.gpuNumber, 1);
  EXPECT_GE(add[2], 0);
  EXPECT_GE(add[3], 0);
  // Even at a share of 1 % the card draws more than the supply gives.
  EXPECT_EQ(add[2], 0);
  EXPECT_EQ(add[3], 0);
  EXPECT_GE(hungry.rating, 1.0f);
  EXPECT_GT(hungry.price, 0);
}

}  // namespace
