// A save is text from outside the game: any stored number may be at the very
// end of its range or not a number at all. One table of such values, each
// stored into a running game that then passes a day, a week's end and a
// month's end with sales, rivals and staff. The sanitizers fail the run on
// any overflow; the checks below make sure the game still reads sensibly.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "management/employees.h"
#include "state/news_component.h"
#include "test_support/game_fixture.h"

namespace {

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int64_t>::min();
constexpr float kHuge = std::numeric_limits<float>::max();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

// Where the value goes: a save value by key, or a field of the rival's product.
enum class Into { Save, RivalPopularity, RivalReleaseDay };

struct Extreme {
  std::string key;
  std::variant<int32_t, int64_t, float> value;
  Into into = Into::Save;
};

void Store(const Extreme& c) {
  if (c.into != Into::Save) {
    NewsComponent rival = Data::GetNewComponent(0, 3, 0);
    (c.into == Into::RivalPopularity ? rival.popularity : rival.release_day) = std::get<int32_t>(c.value);
    ASSERT_TRUE(Data::SetNewComponent(0, 3, 0, rival));
    return;
  }
  if (const int32_t* i = std::get_if<int32_t>(&c.value)) Data::SetInt(c.key, *i);
  if (const int64_t* l = std::get_if<int64_t>(&c.value)) Data::SetLong(c.key, *l);
  if (const float* f = std::get_if<float>(&c.value)) Data::SetFloat(c.key, *f);
}

std::string Describe(const Extreme& c) {
  std::string v = std::visit([](auto x) { return std::to_string(x); }, c.value);
  return c.key + " = " + v;
}

std::vector<Extreme> Table() {
  std::vector<Extreme> table;
  auto ints = [&](const std::string& key, Into into = Into::Save) {
    for (int32_t v : {kIntMax, kIntMin}) table.push_back({key, v, into});
  };
  auto longs = [&](const std::string& key) {
    for (int64_t v : {kLongMax, kLongMin}) table.push_back({key, v});
  };
  auto floats = [&](const std::string& key) {
    for (float v : {kHuge, -kHuge, kInf, kNaN}) table.push_back({key, v});
  };
  // The calendar.
  for (const char* key : {"TotalDays", "day", "month", "year", "RamUpdateCooldown"}) ints(key);
  // The product on sale and the sales figures.
  for (const char* key : {"CpuPopularity0", "CpuPrice0", "CpuProductionCost0", "CpuSellingWeeks0", "WeeklySellingsMult",
                          "ShopSalesMultiplier"})
    ints(key);
  for (const char* key : {"CpuCopiesMade0", "CpuCopiesSold0", "Fans", "CpuCopiesSold", "MonthCopiesSold"}) longs(key);
  for (const char* key :
       {"CpuRating0", "CpuDemandMultiplier", "CrysisMultiplier", "SandboxSalesMultiplier", "FansSandboxMultiplier"})
    floats(key);
  // Buyers' shares of the price categories.
  for (int cat = 0; cat < 3; ++cat) ints("CpuCategoryPopularity" + std::to_string(cat));
  // The rival's product on sale.
  ints("rival popularity", Into::RivalPopularity);
  ints("rival release day", Into::RivalReleaseDay);
  // The month's costs and the staff.
  longs("OfficeRent");
  longs("FactoryService");
  for (const char* key : {"OfficesUnlocked", "PayedSearchEffectivity"}) ints(key);
  floats("SalaryMultiplier");
  // The rivals' month.
  for (const char* key :
       {"Company3RevenueValue", "Company3CpuAddResearchPoints", "Company3CpuResearchPoints", "Company3QuarterRP",
        "MonthlyRPEarned", "CrysisStage", "CpuMaxTechRate", "MaxRamSize", "MaxRamClock", "MaxResearchedRamType"})
    ints(key);
  for (const char* key : {"Company3Fans", "Company3AddFans", "CompanyPrice3", "CompanyStartPrice3",
                          "CompanyStartMonthlyRevenue3", "Company3QuarterRevenue"})
    longs(key);
  return table;
}

// The game a case starts from: a product on sale, a rival's product on sale,
// staff; the calendar on 31.01.2012, the last day of a week, so that the
// first day passed ends both a month and a week.
struct ExtremeGame : GameFixture {
  std::unique_ptr<Employees> staff;

  explicit ExtremeGame(const Extreme& c) {
    StartNewGame();
    AddProductOnSale({.name = "Extreme chip"});
    NewsComponent rival;
    rival.name = "Rival chip";
    rival.price = 400;
    rival.rating = 6.0f;
    rival.popularity = 30;
    rival.release_day = 1;
    rival.values_arr.value = {1, 1, 1};
    EXPECT_TRUE(Data::SetNewComponent(0, 3, 0, rival));
    Data::SetInt("Company3CpuAmount", 1);
    Data::SetIntArray("Company3CpuOnSale", {0});
    Data::SetIntArray("Company3CpuValues", {4, 10, 10, 2, 0, 1, 2, 3, 1, 1, 0});
    Data::SetLongArray("CompanyMonthlyRevenue3", {kLongMax / 2, kLongMax});
    Data::SetInt("day", 31);
    Data::SetInt("TotalDays", 5);
    Data::SetLong("PayedSearchExpenses", 1000);
    Data::SetInt("PayedSearchEffectivity", 40);
    Store(c);
    // The game screen reads the stored values when it starts.
    staff = std::make_unique<Employees>();
    staff->ConnectDayTick(clock->steps);
    Employees::ConnectFinance(finance->hooks);
    clock->Start();
    finance->Start();
    staff->Start();
    clock->TimeScaleButton(2);
  }
  ~ExtremeGame() { staff.reset(); }
};

TEST(SavedExtremes, DaysWeeksAndMonthsRunOverExtremeStoredValues) {
  for (const Extreme& c : Table()) {
    SCOPED_TRACE(Describe(c));
    ExtremeGame game(c);
    const int before = TimeController::TotalDays;
    // A lost game or an open loan panel may hold the clock; whatever passes
    // must pass without overflow.
    game.AdvanceDays(8);
    EXPECT_GE(TimeController::TotalDays, before);
    const int popularity = Data::GetInt("CpuPopularity0");
    if (c.key != "CpuPopularity0" || TimeController::TotalDays >= before + 1) {
      EXPECT_GE(popularity, 0);
      EXPECT_LE(popularity, 100);
    }
    const int rival = Data::GetNewComponent(0, 3, 0).popularity;
    if (c.into != Into::RivalPopularity || TimeController::TotalDays >= before + 1) {
      EXPECT_GE(rival, 0);
      EXPECT_LE(rival, 100);
    }
    int shares = 0;
    for (int cat = 0; cat < 3; ++cat) {
      const int share = Data::GetInt("CpuCategoryPopularity" + std::to_string(cat));
      EXPECT_GE(share, 0) << cat;
      EXPECT_LE(share, 100) << cat;
      shares += share;
    }
    EXPECT_EQ(shares, 100);
    // The rival grew without wrapping: nothing it holds went negative.
    for (const char* key : {"Company3Fans", "Company3AddFans", "CompanyPrice3", "Company3QuarterRevenue"})
      EXPECT_GE(Data::GetLong(key), 0) << key;
    for (int64_t revenue : Data::GetLongArray("CompanyMonthlyRevenue3")) EXPECT_GE(revenue, 0);
    EXPECT_GE(Data::GetInt("Company3CpuResearchPoints"), 0);
    for (const Employee& e : EmployeeLists::FreeSearchEmployees) {
      EXPECT_GE(e.salary, 10000);
      EXPECT_LE(e.salary, 15000000);
    }
  }
}

}  // namespace
