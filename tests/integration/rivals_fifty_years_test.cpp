// Fifty game years of the rivals alone: no player input, only the day tick
// with its monthly finances running the rivals' month. After every year each
// rival must still look sound (see rival_checks.h), and what compounds must
// have kept growing or stopped at its end, never wrapped or started over.
// The second run is the whole game screen, so the rivals' release calendar
// puts new products on the market all the while: every product it released
// must be sound and sanely priced, and the calendar must never stall.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "designer/product_formulas.h"
#include "market/release_calendar.h"
#include "release/news.h"
#include "simulation/initialization.h"
#include "simulation/rival_start_table.h"
#include "test_support/game_fixture.h"
#include "test_support/rival_checks.h"
#include "test_support/road_fixture.h"

namespace {

// The market a new game opens on, with one product of every rival in every
// kind it makes already on sale, and market bests that leave some rivals
// far behind.
void OpenRivalsMarket() {
  Data::InitializeComponentsDatabase(false);
  Initialization::InitializeCompanies();
  std::vector<int32_t> best(Variables::KIND_COUNT, 1);
  for (const RivalKindStart& s : RivalStartTable::KindStarts()) {
    const size_t k = static_cast<size_t>(s.kind);
    NewsComponent p;
    p.name = Data::COMPANY_NAMES[static_cast<size_t>(s.company)] + " One";
    p.values_arr.value = s.levels;
    p.price = RivalStartTable::StartMaxPrices[k] / 2 + 1;
    p.rating = 6.0f;
    p.popularity = 50;
    p.release_day = 1;
    ASSERT_TRUE(Data::SetNewComponent(s.kind, s.company, 0, p));
    const std::string prefix = "Company" + std::to_string(s.company) + Variables::OfficeKeys[k];
    Data::SetInt(prefix + "Amount", 1);
    Data::SetIntArray(prefix + "OnSale", {0});
    best[k] = std::max(best[k], ProductFormulas::GetParametrs(s.levels, s.kind, 1.0f).technologyRate);
  }
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const std::string K = Variables::OfficeKeys[static_cast<size_t>(k)];
    Data::SetInt(K + "MaxTechRate", best[static_cast<size_t>(k)] * 2);
    Data::SetInt(K + "MaxRealTechRate", best[static_cast<size_t>(k)] * 2);
  }
  Data::SetInt("MaxRamSize", Data::ComponentValue(3, 1, 4));
  Data::SetInt("MaxRamClock", Data::ComponentValue(3, 2, 8));
}

struct Snapshot {
  std::vector<int64_t> price, revenue;
  int levels = 0;
};

Snapshot Take() {
  Snapshot s;
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    const std::string n = std::to_string(c);
    s.price.push_back(Data::GetLong("CompanyPrice" + n));
    const std::vector<int64_t> revenue = Data::GetLongArray("CompanyMonthlyRevenue" + n);
    s.revenue.push_back(revenue.empty() ? 0 : revenue.back());
  }
  for (const RivalKindStart& k : RivalStartTable::KindStarts())
    for (int32_t l : Data::GetIntArray("Company" + std::to_string(k.company) +
                                       Variables::OfficeKeys[static_cast<size_t>(k.kind)] + "Values"))
      s.levels += l;
  return s;
}

TEST(RivalsFiftyYears, EveryRivalStaysSoundYearAfterYear) {
  GameFixture game;
  game.StartNewGame({.balance = 1000000, .officeRent = 0});
  OpenRivalsMarket();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const Snapshot start = Take();

  Snapshot last = start;
  for (int year = 1; year <= 50; ++year) {
    ASSERT_TRUE(game.AdvanceDays(365)) << "year " << year;
    const std::string when = "year " + std::to_string(year) + " (" + TimeController::GetDateString() + ")";
    ExpectSoundRivals(when);
    // A month shrinks a rival by at most a hundredth: a year never below 0.99^12.
    const Snapshot now = Take();
    for (size_t c = 0; c < now.price.size(); ++c) {
      EXPECT_GE(static_cast<double>(now.price[c]), 0.88 * static_cast<double>(last.price[c])) << when << " rival " << c;
      EXPECT_GE(static_cast<double>(now.revenue[c]), 0.88 * static_cast<double>(last.revenue[c]))
          << when << " rival " << c;
    }
    EXPECT_GE(now.levels, last.levels) << when;
    last = now;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(TimeController::Year, 2062);
  // The rivals researched, and the biggest grew into the 64-bit end and stayed there.
  EXPECT_GT(last.levels, start.levels);
  EXPECT_EQ(last.revenue[16], std::numeric_limits<int64_t>::max());
}

// Every product the rivals released so far: sound, priced within its range
// (a part or a sold system costs something, nothing reaches the 32-bit end),
// and the market's price-per-point averages finite. Answers the count.
int ExpectSaneReleases(const std::string& when) {
  int products = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(k)];
    for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
      const int released = Data::GetComponentsNumber(k, c);
      EXPECT_EQ(Data::GetInt("Company" + std::to_string(c) + K + "Amount"), released) << when << " " << K << " " << c;
      for (int id = 0; id < released; ++id) {
        const NewsComponent& p = Data::GetNewComponent(k, c, id);
        const std::string where = when + " " + K + " rival " + std::to_string(c) + " product " + std::to_string(id);
        ExpectSoundProduct(p, k, where);
        EXPECT_LT(p.price, std::numeric_limits<int32_t>::max()) << where;
        EXPECT_LT(p.production_cost, std::numeric_limits<int32_t>::max()) << where;
        if (k != 6) {
          EXPECT_GT(p.price, 0) << where;
        }
        EXPECT_GE(p.rating, 1.0f) << where;
        EXPECT_FALSE(p.name.empty()) << where;
        EXPECT_LE(p.release_day, TimeController::TotalDays) << where;
        ++products;
      }
    }
    for (int cat = -1; cat < 3; ++cat) {
      const std::string key = K + "PriceToTech" + (cat < 0 ? "" : std::to_string(cat));
      const float r = Data::GetFloat(key, 0.0f);
      EXPECT_TRUE(std::isfinite(r) && r >= 0.0f) << when << " " << key << " " << r;
    }
  }
  return products;
}

TEST(RivalsFiftyYears, ReleasedProductsStaySoundWithTheCalendarRunning) {
  RoadFixture game;
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  game.SetSpeed(2);
  ASSERT_TRUE(game.AdvanceDays(5));
  // The first release put the whole calendar on the market (dated the
  // year before the game starts).
  int products = ExpectSaneReleases("first release");
  ASSERT_GE(products, ReleaseCalendar::kEntries);
  ASSERT_FALSE(News::Instance->FirstReleaseRunning());

  for (int year = 1; year <= 50; ++year) {
    // The company is no part of it: it never runs out of money.
    Data::SetLong("Balance", 1'000'000'000'000);
    if (game.finance->loanPanelOpen) game.finance->CloseLoanPanel();
    if (TimeController::TactSpeed == 0) game.SetSpeed(2);
    ASSERT_TRUE(game.AdvanceDays(365)) << "year " << year << " stalled on " << TimeController::GetDateString();
    const std::string when = "year " + std::to_string(year) + " (" + TimeController::GetDateString() + ")";
    ExpectSoundRivals(when);
    const int now = ExpectSaneReleases(when);
    // Each year's calendar presents at least one product per entry (the
    // game's first January is the first release's).
    EXPECT_GE(now - products, year == 1 ? ReleaseCalendar::kEntries - 2 : ReleaseCalendar::kEntries) << when;
    products = now;
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GE(TimeController::Year, 2062);
}

}  // namespace
