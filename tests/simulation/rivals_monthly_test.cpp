// The rivals' month: growth from their products on sale, floors and
// saturation of what compounds, the research pace that follows the player's,
// the memory-type cooldown, and the upgrade the rivals' releases ask for.
#include "simulation/rivals_monthly.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "designer/product_formulas.h"
#include "platform/random.h"
#include "simulation/initialization.h"
#include "simulation/time_controller.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

constexpr int64_t kLongMax = std::numeric_limits<int64_t>::max();

// A fresh slot with the database and the rivals' start values of a new game.
struct RivalsMonth : ::testing::Test {
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    Data::InitializeComponentsDatabase(false);
    Initialization::InitializeCompanies();
    Random::Seed(7);
    TimeController::Year = 2012;
  }
  void TearDown() override { TimeController::Year = 2012; }

  // Rival `c` makes kind `k` and has one product of it on sale.
  static void OnSale(int k, int c, int32_t price, int32_t popularity, float rating) {
    NewsComponent p;
    p.name = "Rival product";
    p.price = price;
    p.popularity = popularity;
    p.rating = rating;
    const int id = Data::GetComponentsNumber(k, c);
    ASSERT_TRUE(Data::SetNewComponent(k, c, id, p));
    const std::string prefix = "Company" + std::to_string(c) + Variables::OfficeKeys[static_cast<size_t>(k)];
    Data::SetInt(prefix + "Amount", id + 1);
    std::vector<int32_t> onSale = Data::GetIntArray(prefix + "OnSale");
    onSale.push_back(id);
    Data::SetIntArray(prefix + "OnSale", onSale);
  }

  static int32_t TotalLevels(const std::vector<int32_t>& v) {
    int32_t sum = 0;
    for (int32_t l : v) sum += l;
    return sum;
  }
};

TEST(RivalsMonthGrowth, RatioFromTheRevenueValueClampedAndLoweredInTheCrisis) {
  struct Case {
    int32_t rv, old;
    float draw;
    int crisis;
    float g;
  };
  const Case cases[] = {
      {100, 100, 0.05f, 0, 1.05f},   {100, 100, 0.1f, 0, 1.05f},  {88, 100, 0.1f, 0, 0.99f},
      {100, 100, 0.05f, 2, 1.0425f}, {88, 100, 0.1f, 2, 0.9825f}, {100, 100, 0.05f, 1, 1.05f},
      {95, 100, 0.05f, 0, 1.0f},     {100, 0, 0.05f, 0, 1.05f},   {100, -5, 0.1f, 0, 1.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rv) + "/" + std::to_string(c.old) + " crisis " + std::to_string(c.crisis));
    EXPECT_FLOAT_EQ(RivalsMonthly::GrowthRatio(c.rv, c.old, c.draw, c.crisis), c.g);
  }
}

TEST(RivalsMonthGrowth, PaceFactorsFollowThePlayersPoints) {
  struct Case {
    int offices;
    int32_t earned;
    int32_t points, floor, ceiling;
  };
  // One office: d = 1; ten offices: d = 11^0.4 / 1.4 (about 1.87).
  const Case cases[] = {
      {1, 0, 0, 30, 100},      {1, 10000, 10000, 2000, 10000}, {10, 10000, 5365, 575, 5365},
      {-5, 400, 400, 80, 400}, {1, -3000, -3000, 30, 100},     {std::numeric_limits<int>::max(), 50, 20, 30, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offices) + " offices, " + std::to_string(c.earned) + " points");
    const RivalsMonthly::MonthFactors f = RivalsMonthly::Factors(c.offices, c.earned);
    EXPECT_EQ(f.points, c.points);
    EXPECT_EQ(f.floor, c.floor);
    EXPECT_EQ(f.ceiling, c.ceiling);
    EXPECT_LE(f.floor, f.ceiling);
  }
}

TEST_F(RivalsMonth, RevenueValueIsTheMeanOfTheProductsOnSale) {
  OnSale(0, 0, 100, 50, 6.9f);  // 100 x 50 x 6
  OnSale(0, 0, 0, 20, 5.0f);    // a free product counts at price 1: 1 x 20 x 5
  // A number the catalogue does not hold is no product.
  Data::SetIntArray("Company0CpuOnSale", {0, 1, 7});
  RivalsMonthly::MonthlyCompaniesUpdate();
  EXPECT_EQ(Data::GetInt("Company0RevenueValue"), (30000 + 100) / 2);
  // A rival without products keeps the value 1.
  EXPECT_EQ(Data::GetInt("Company3RevenueValue"), 1);
}

TEST_F(RivalsMonth, ValueAndRevenueNeverFallBelowTheStartAndKeepAYear) {
  // A rival whose sales collapse each month shrinks as fast as it can.
  for (int month = 0; month < 36; ++month) {
    Data::SetInt("Company4RevenueValue", 1000000);
    RivalsMonthly::MonthlyCompaniesUpdate();
    EXPECT_GE(Data::GetLong("CompanyPrice4"), Data::GetLong("CompanyStartPrice4"));
    const std::vector<int64_t> revenue = Data::GetLongArray("CompanyMonthlyRevenue4");
    ASSERT_EQ(revenue.size(), 12u);
    EXPECT_GE(revenue.back(), Data::GetLong("CompanyStartMonthlyRevenue4"));
  }
  // A history longer than a year (a damaged save) is cut back to one.
  Data::SetLongArray("CompanyMonthlyRevenue4", std::vector<int64_t>(30, 1));
  RivalsMonthly::MonthlyCompaniesUpdate();
  EXPECT_EQ(Data::GetLongArray("CompanyMonthlyRevenue4").size(), 12u);
}

TEST_F(RivalsMonth, DecadesOfGrowthSaturateInsteadOfWrappingOrStartingOver) {
  // The largest rival near the 64-bit end: every month of growth would pass it.
  Data::SetLong("CompanyPrice16", kLongMax / 2);
  Data::SetLongArray("CompanyMonthlyRevenue16", {kLongMax / 2});
  Data::SetLong("Company16Fans", kLongMax - 10);
  Data::SetLong("Company16AddFans", kLongMax / 2);
  Data::SetLong("Company16QuarterRevenue", kLongMax - 1000);
  for (int month = 0; month < 120; ++month) RivalsMonthly::MonthlyCompaniesUpdate();
  // g is at least 0.99, so a month takes at most a hundredth off what it holds.
  EXPECT_GT(Data::GetLong("CompanyPrice16"), kLongMax / 4);
  EXPECT_GT(Data::GetLongArray("CompanyMonthlyRevenue16").back(), kLongMax / 4);
  EXPECT_EQ(Data::GetLong("Company16Fans"), kLongMax);
  EXPECT_GE(Data::GetLong("Company16AddFans"), kLongMax / 4);
  EXPECT_EQ(Data::GetLong("Company16QuarterRevenue"), kLongMax);
}

TEST_F(RivalsMonth, EarnedPointsStayWithinThePacesBoundsBeforeBoosts) {
  // No market best yet: no boost; the player earned nothing: 30 .. 100 points.
  struct Case {
    int32_t gain, earned;
    int32_t lo, hi;
  };
  const Case cases[] = {{5, 0, 30, 30}, {60, 0, 59, 63}, {100000, 0, 100, 100}, {5, 5000, 1000, 5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.gain) + " own, " + std::to_string(c.earned) + " earned by the player");
    Data::SetInt("Company0CpuAmount", 1);
    Data::SetInt("Company0CpuAddResearchPoints", c.gain);
    Data::SetInt("MonthlyRPEarned", c.earned);
    RivalsMonthly::MonthlyCompaniesUpdate();
    EXPECT_GE(Data::GetInt("Company0CpuAddResearchPoints"), c.lo);
    EXPECT_LE(Data::GetInt("Company0CpuAddResearchPoints"), c.hi);
  }
}

TEST_F(RivalsMonth, ARivalCloseToTheBestSpendsAboutWhatThePlayerSpends) {
  // Rival 1 makes graphics cards; the market's best is its own rate.
  const std::vector<int32_t> start = Data::GetIntArray("Company1GpuValues");
  Data::SetInt("GpuMaxTechRate", ProductFormulas::GetParametrs(start, 1, 1.0f).technologyRate);
  std::vector<int32_t> spent(10, 0);
  spent[1] = 400;
  for (int32_t saved : {0, 1000000}) {
    SCOPED_TRACE(std::to_string(saved) + " saved");
    Data::SetIntArray("Company1GpuValues", start);
    Data::SetInt("Company1GpuAmount", 1);
    Data::SetInt("Company1GpuResearchPoints", saved);
    Data::SetIntArray("MonthlyRPSpent", spent);
    RivalsMonthly::ResearchStep(1, 1, 1.0f, RivalsMonthly::Factors(1, 0));
    // The points of the month are at least half the player's spending.
    EXPECT_EQ(Data::GetInt("Company1GpuAddResearchPoints"), 100);
    // What it spent and what it kept add up to 200 .. 800 however much it held.
    int64_t paid = 0;
    const std::vector<int32_t> now = Data::GetIntArray("Company1GpuValues");
    for (size_t i = 0; i < now.size(); ++i)
      for (int32_t l = start[i] + 1; l <= now[i]; ++l) paid += Data::ComponentResearchPrice(1, static_cast<int>(i), l);
    const int64_t spendable = paid + Data::GetInt("Company1GpuResearchPoints");
    EXPECT_GE(spendable, 200);
    EXPECT_LE(spendable, 800);
    EXPECT_GT(TotalLevels(now), TotalLevels(start));
  }
}

TEST_F(RivalsMonth, ARivalFarBehindGetsABoost) {
  const std::vector<int32_t> start = Data::GetIntArray("Company1GpuValues");
  const int32_t rate = ProductFormulas::GetParametrs(start, 1, 1.0f).technologyRate;
  Data::SetInt("Company1GpuAmount", 1);
  Data::SetInt("Company1GpuAddResearchPoints", 100);
  Data::SetInt("GpuMaxTechRate", rate * 10);  // x = (0.9 - 0.1) x 2.5 = 2
  RivalsMonthly::ResearchStep(1, 1, 1.0f, RivalsMonthly::Factors(1, 0));
  // (int)(100 x 1.05) in single precision.
  EXPECT_EQ(Data::GetInt("Company1GpuAddResearchPoints"), 104);
}

TEST_F(RivalsMonth, ANewerMemoryTypeWaitsForTheCooldown) {
  // Rival 6 makes memory at type level 0, with points for far more.
  Data::SetInt("Company6RAMAmount", 1);
  Data::SetInt("Company6RAMResearchPoints", 1000000);
  Data::SetInt("GpuMaxTechRate", 1);
  Data::SetInt("RAMMaxTechRate", 1000000);  // far behind: no pace limit
  Data::SetInt("MaxResearchedRamType", 0);
  Data::SetInt("RamUpdateCooldown", 100);
  RivalsMonthly::ResearchStep(6, 3, 1.0f, RivalsMonthly::Factors(1, 0));
  EXPECT_EQ(Data::GetIntArray("Company6RAMValues")[0], 0);
  EXPECT_EQ(Data::GetInt("RamUpdateCooldown"), 100);

  Data::SetInt("RamUpdateCooldown", 0);
  RivalsMonthly::ResearchStep(6, 3, 1.0f, RivalsMonthly::Factors(1, 0));
  const int32_t type = Data::GetIntArray("Company6RAMValues")[0];
  EXPECT_EQ(type, 1);  // one type past the best, then the wait starts
  EXPECT_EQ(Data::GetInt("MaxResearchedRamType"), type);
  EXPECT_EQ(Data::GetInt("RamUpdateCooldown"), RivalsMonthly::kRamUpdateCooldown);
}

TEST_F(RivalsMonth, LevelsStayWithinTheirMaximumsAndEmptyLevelsAreReported) {
  // Rival 0's processors with more points than the whole tree costs.
  Data::SetInt("Company0CpuAmount", 1);
  Data::SetInt("Company0CpuResearchPoints", 100000000);
  Data::SetInt("CpuMaxTechRate", 100000000);
  Data::SetInt("MaxRamSize", 1000000);
  Data::SetInt("MaxRamClock", 1000000);
  TimeController::Year = 2020;
  for (int month = 0; month < 40; ++month) RivalsMonthly::ResearchStep(0, 0, 1.0f, RivalsMonthly::Factors(1, 0));
  const std::vector<int32_t> v = Data::GetIntArray("Company0CpuValues");
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_GE(v[i], 0) << i;
    EXPECT_LE(v[i], Data::ComponentMaxLevel(0, static_cast<int>(i))) << i;
  }
  EXPECT_GE(Data::GetInt("Company0CpuResearchPoints"), 0);

  // A kind without levels books its points and says so.
  std::vector<std::string> errors;
  CustomDebug::SetDevelopmentEnvironment(true);
  CustomDebug::Sink old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool error) {
    if (error) errors.emplace_back(line);
  });
  Data::SetIntArray("Company0CpuValues", {});
  Data::SetInt("Company0CpuResearchPoints", 0);
  Data::SetInt("Company0CpuAddResearchPoints", 0);
  Data::DeleteInt("CpuMaxTechRate");
  RivalsMonthly::ResearchStep(0, 0, 1.0f, RivalsMonthly::Factors(1, 0));
  CustomDebug::SetPlatformLogSink(old);
  CustomDebug::SetDevelopmentEnvironment(false);
  EXPECT_EQ(Data::GetInt("Company0CpuResearchPoints"), 30);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Company 0 Cpu values length == 0"), std::string::npos);
}

TEST_F(RivalsMonth, UpgradeLiftsTheRateTowardTheTargetAndMayOverspend) {
  const std::vector<int32_t> start = Data::GetIntArray("Company1GpuValues");
  const int32_t before = ProductFormulas::GetParametrs(start, 1, 1.0f).technologyRate;
  Data::SetInt("Company1GpuResearchPoints", 50);
  std::vector<std::string> log;
  CustomDebug::Sink old = CustomDebug::SetPlatformLogSink([&](std::string_view line, bool) { log.emplace_back(line); });
  const std::vector<int32_t> raised = RivalsMonthly::UpgradeCompaniesTechnologies(1, 1, start, before * 2);
  CustomDebug::SetPlatformLogSink(old);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("Company technologies upgraded: " + std::to_string(before) + " -> ", 0), 0u);
  EXPECT_NE(log[0].find("\nTarget tech rate: " + std::to_string(before * 2)), std::string::npos);
  const int32_t after = ProductFormulas::GetParametrs(raised, 1, 1.0f).technologyRate;
  EXPECT_GE(after, before * 2);
  for (size_t i = 0; i < raised.size(); ++i) {
    EXPECT_GE(raised[i], start[i]) << i;
    EXPECT_LE(raised[i], Data::ComponentMaxLevel(1, static_cast<int>(i))) << i;
  }
  EXPECT_EQ(Data::GetIntArray("Company1GpuValues"), raised);
  EXPECT_EQ(Data::GetInt("Company1GpuResearchPoints"), 0);  // overspent, kept at 0

  // Everything at its maximum: the levels come back and nothing is stored.
  std::vector<int32_t> top(start.size());
  for (size_t i = 0; i < top.size(); ++i) top[i] = Data::ComponentMaxLevel(1, static_cast<int>(i));
  Data::SetInt("Company1GpuResearchPoints", 77);
  EXPECT_EQ(RivalsMonthly::UpgradeCompaniesTechnologies(1, 1, top, 1000000000), top);
  EXPECT_EQ(Data::GetInt("Company1GpuResearchPoints"), 77);
  EXPECT_EQ(Data::GetIntArray("Company1GpuValues"), raised);
}

}  // namespace
