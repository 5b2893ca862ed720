// Marketing: the weekly cap from the revenue, the regions' effectiveness,
// the saved record (and what a damaged one turns into), channel purchases,
// and a campaign run through the week's charge into popularity and fans.
#include "management/marketing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numbers.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/game_fixture.h"

namespace {

class MarketingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    FinanceController::Difficulty = 0;
  }
  void TearDown() override {
    FinanceController::Difficulty = 0;
    Data::ResetAll();
  }
};

TEST_F(MarketingTest, TheCapFollowsTheRevenueWithinItsRange) {
  struct Case {
    std::vector<int64_t> revenue;
    int difficulty;
    int64_t cap;
  };
  const std::vector<Case> cases = {
      {{}, 0, 1000000},
      {{}, 2, 2000000},
      {{300000000, 300000000}, 0, 5000000},
      {{30000000, 0, 0}, 0, 1000000},           // a third of 30m is 10m; 5% is below the floor
      {{4000000000, 4000000000}, 0, 15000000},  // the top
      {{4000000000, 4000000000}, 2, 30000000},  // doubled in hard mode
      {{12345678, 98765432}, 0, 1646000},       // whole thousands: min(32.92m, 55.56m) / 20,000 x 1,000
  };
  for (const Case& c : cases) {
    Data::SetLongArray("MonthlyRevenue", c.revenue);
    FinanceController::Difficulty = c.difficulty;
    EXPECT_EQ(Marketing::GetMaxExpenses(), c.cap) << c.revenue.size() << " months, mode " << c.difficulty;
  }
  FinanceController::Difficulty = 0;
  Data::SetLongArray("MonthlyRevenue", {});
  const int64_t regions[] = {250000, 200000, 150000, 150000, 150000, 100000};
  for (int r = 0; r < Marketing::kRegions; ++r) EXPECT_EQ(Marketing::GetMaxExpenses(r), regions[r]) << r;
  EXPECT_EQ(Marketing::GetMaxExpenses(6), 0);
  EXPECT_EQ(Marketing::GetMaxExpenses(-1), 0);
}

TEST_F(MarketingTest, RegionEffectivenessBySliderAndChannels) {
  struct Case {
    int percent, levelsAtZero, withFullBonus;
  };
  // Every channel at level 0 (bonus 25), and the bonus at 100 or more.
  const std::vector<Case> cases = {{0, 0, 0},    {10, 9, 20},    {25, 18, 40},  {50, 30, 68},
                                   {75, 41, 93}, {100, 51, 100}, {83, 44, 100}, {82, 44, 99}};
  for (const Case& c : cases) {
    Marketing::marketingData.upgradeLevels = {0, 0, 0, 0, 0};
    EXPECT_EQ(Marketing::GetMarketingBonus(), 25);
    EXPECT_EQ(Marketing::GetRegionEffectiveness(static_cast<float>(c.percent) / 100.0f), c.levelsAtZero) << c.percent;
    Marketing::marketingData.upgradeLevels = {5, 0, 0, 0, 0};  // 100 + 4 x 5
    EXPECT_EQ(Marketing::GetRegionEffectiveness(static_cast<float>(c.percent) / 100.0f), c.withFullBonus) << c.percent;
  }
  Marketing::marketingData = MarketingData{};
}

TEST_F(MarketingTest, TheTotalIsWeightedAndTruncated) {
  Marketing m;
  m.Start();
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 100);
  EXPECT_EQ(Marketing::marketingData.totalEffectiveness, 51);
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 1000000);
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 0);
  m.SliderValueChanged(5, 1);  // Australia at 1%: 1% effectiveness x 10 / 100
  EXPECT_EQ(Marketing::marketingData.regionExpenses[5], 1000);
  EXPECT_EQ(Marketing::marketingData.regionEffectiveness[5], 1);
  EXPECT_EQ(Marketing::marketingData.totalEffectiveness, 0);
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 1000);
  m.SliderValueChanged(0, 250);  // a slider never goes past its top
  EXPECT_EQ(Marketing::marketingData.regionExpenses[0], 250000);
}

TEST_F(MarketingTest, TheRecordSurvivesASaveAndADamagedOneStartsAfresh) {
  {
    Marketing m;
    m.Start();
    Marketing::marketingData.upgradeLevels = {1, 2, 3, 4, 8};
    m.SliderValueChanged(2, 40);
  }  // the screen's end writes the record and clears it
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 0);
  const std::string saved = Data::GetString("marketing_data", "");
  EXPECT_EQ(saved.rfind("{\"totalEffectiveness\":", 0), 0u) << saved;
  {
    Marketing m;
    m.Start();
    EXPECT_EQ(Marketing::marketingData.upgradeLevels, (std::vector<int32_t>{1, 2, 3, 4, 8}));
    EXPECT_EQ(Marketing::marketingData.regionExpenses[2], 60000);
    EXPECT_EQ(m.sliderValues[2], 40);  // placed from the record, changing nothing
  }

  struct Case {
    const char* text;
    bool fresh;
  };
  const std::vector<Case> cases = {
      {"{not json", true},
      {"[1,2,3]", true},
      {R"({"upgradeLevels":[0,0,0,0,0],"regionExpenses":[1,2,3,4],"regionEffectiveness":[0,0,0,0]})", true},
      {R"({"upgradeLevels":[0,0,0,0],"regionExpenses":[0,0,0,0,0,0],"regionEffectiveness":[0,0,0,0,0,0]})", true},
      {R"({"upgradeLevels":"x","regionExpenses":[0,0,0,0,0,0],"regionEffectiveness":[0,0,0,0,0,0]})", true},
      {R"({"totalExpenses":1e300,"upgradeLevels":[0,0,0,0,0],"regionExpenses":[0,0,0,0,0,0],"regionEffectiveness":[0,0,0,0,0,0]})",
       true},
      // Numbers out of their ranges are held to them.
      {R"({"totalEffectiveness":400,"totalExpenses":-5,"upgradeLevels":[99,-3,8,2,0],"regionExpenses":[-7,0,0,0,0,0],"regionEffectiveness":[250,0,0,0,0,-1]})",
       false},
  };
  for (const Case& c : cases) {
    Data::SetString("marketing_data", c.text);
    Data::DeleteString("marketing_data_unreadable");
    Marketing m;
    m.Start();
    const MarketingData& d = Marketing::marketingData;
    if (c.fresh) {
      EXPECT_EQ(d.upgradeLevels, std::vector<int32_t>(5, 0)) << c.text;
      EXPECT_EQ(d.regionExpenses, std::vector<int32_t>(6, 0)) << c.text;
      EXPECT_EQ(Data::GetString("marketing_data_unreadable", ""), c.text);  // kept, not lost
    } else {
      EXPECT_EQ(d.upgradeLevels, (std::vector<int32_t>{8, 0, 8, 2, 0}));
      EXPECT_EQ(d.regionExpenses[0], 0);
      EXPECT_EQ(d.regionEffectiveness[0], 100);
      EXPECT_EQ(d.regionEffectiveness[5], 0);
      EXPECT_EQ(d.totalEffectiveness, 100);
      EXPECT_EQ(d.totalExpenses, 0);
      EXPECT_EQ(Marketing::GetMarketingBonus(), 250 + 5 + 250 + 25 + 5);
    }
  }
}

TEST_F(MarketingTest, AChannelIsBoughtOnlyWhenBothPricesAreCovered) {
  Marketing m;
  m.Start();
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 50);
  const int before = Marketing::marketingData.totalEffectiveness;
  using R = Marketing::UpgradeResult;

  // Short of research points, then of money: nothing is taken.
  Data::SetInt("ResearchPoints", 49);
  Data::SetLong("Balance", 50000000);
  EXPECT_EQ(m.ClickUpgrade(1), R::Opened);
  EXPECT_EQ(m.ClickUpgrade(1), R::Refused);
  Data::SetInt("ResearchPoints", 500);
  Data::SetLong("Balance", 9999999);
  EXPECT_EQ(m.ClickUpgrade(1), R::Refused);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 500);
  EXPECT_EQ(Data::GetLong("Balance"), 9999999);
  EXPECT_EQ(Marketing::ChannelLevel(1), 0);

  // Covered: exactly the shown prices go, the level rises and every region
  // is rated again with the new bonus.
  Data::SetLong("Balance", 10000000);
  EXPECT_EQ(m.ClickUpgrade(1), R::Bought);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 450);
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  EXPECT_EQ(Marketing::ChannelLevel(1), 1);
  EXPECT_FALSE(m.upgradeOpened[1]);
  EXPECT_GT(Marketing::marketingData.totalEffectiveness, before);

  // The row's click closes an open view; a channel at the top never opens.
  EXPECT_EQ(m.Click(2), R::Opened);
  EXPECT_EQ(m.Click(2), R::Closed);
  Marketing::marketingData.upgradeLevels[3] = Marketing::kMaxLevel;
  EXPECT_EQ(m.Click(3), R::Nothing);
  EXPECT_FALSE(m.upgradeOpened[3]);
  EXPECT_EQ(m.Click(7), R::Nothing);
}

TEST_F(MarketingTest, TheWeeklyStepKeepsEachRegionsShareOfAMovingCap) {
  Marketing m;
  m.Start();
  m.SliderValueChanged(0, 60);  // 150,000 of 250,000
  Data::SetLongArray("MonthlyRevenue", {300000000, 300000000});
  m.WeeklyUpdate();  // cap 5m: North America's 1.25m
  EXPECT_EQ(m.sliderValues[0], 12);
  EXPECT_EQ(Marketing::marketingData.regionExpenses[0], 150000);
  m.SliderValueChanged(0, 100);  // 1,250,000
  Data::SetLongArray("MonthlyRevenue", {});
  m.WeeklyUpdate();  // the cap falls back to 1m: the budget is held to the new cap
  EXPECT_EQ(m.sliderValues[0], 100);
  EXPECT_EQ(Marketing::marketingData.regionExpenses[0], 250000);
  EXPECT_EQ(Marketing::marketingData.regionEffectiveness[0], 51);
}

// A campaign in a running game: the week charges the budget and shows it,
// the products on sale gain popularity, the day's sales bring more fans, and
// a week that cannot be paid stops the campaign with a notice.
TEST(MarketingCampaign, AWeekChargesTheBudgetAndRaisesPopularityAndFans) {
  GameFixture game;
  game.StartNewGame({.balance = 50000000, .categoryPopularity = {100, 100, 100}});
  Marketing m;
  m.Start();
  m.ConnectDayTick(game.clock->steps);
  Marketing::ConnectFinance(game.finance->hooks);
  std::vector<int64_t> charges;
  std::vector<std::string> notices;
  game.finance->hooks.showExpenses = [&](const std::string&, int64_t amount) { charges.push_back(amount); };
  game.finance->hooks.showNotification = [&](const std::string& title, const std::string&, int) {
    notices.push_back(title);
  };
  const int n = game.AddProductOnSale({.rating = 10.0f, .popularity = 40, .sellingWeeks = 2});
  const float fansBefore = game.finance->GetFansMultipliers();

  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 100);
  ASSERT_EQ(Marketing::marketingData.totalEffectiveness, 51);
  const int64_t balance = Data::GetLong("Balance");
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(Data::GetLong("Balance"), balance - 1000000);
  EXPECT_EQ(charges, std::vector<int64_t>{1000000});
  // (E / 10)^0.75 joins the product's drive: R^0.75 x g x f + p - 20.
  const float g = Num::Pow(100.0f, 0.3f);
  const int expected = Num::FloatToInt((Num::Pow(5.0f, 0.75f) + Num::Pow(10.0f, 0.75f)) * g + 40.0f - 20.0f);
  EXPECT_EQ(Data::GetInt("CpuPopularity" + std::to_string(n)), expected);
  EXPECT_FLOAT_EQ(game.finance->GetFansMultipliers(), fansBefore * (1.0f + 51.0f / 200.0f));

  // The day tick runs the week: the charge comes through the calendar too.
  charges.clear();
  ASSERT_TRUE(game.AdvanceUntil(8, [&] { return !charges.empty(); }));
  EXPECT_EQ(charges, std::vector<int64_t>{1000000});

  // A budget too small to have any effect is still shown when it is charged.
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 0);
  m.SliderValueChanged(5, 1);
  charges.clear();
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(charges, std::vector<int64_t>{1000});

  // A week that cannot be paid: every budget goes, the channels stay.
  Marketing::marketingData.upgradeLevels[0] = 3;
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 80);
  Data::SetLong("Balance", 1000);
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(Data::GetLong("Balance"), 1000);
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 0);
  EXPECT_EQ(Marketing::marketingData.totalEffectiveness, 0);
  EXPECT_EQ(m.sliderValues, (std::array<int, 6>{}));
  EXPECT_EQ(Marketing::ChannelLevel(0), 3);
  EXPECT_EQ(notices.size(), 1u);
}

// The bank's loan leaves the balance below zero, where the weekly marketing
// charge cannot be paid: the loan's text says so in every language, and the
// next charge stops the budget as it says.
TEST(MarketingCampaign, TheLoanSaysMarketingStopsAndTheNextChargeDoes) {
  GameFixture game;
  game.StartNewGame({.balance = 1000000, .officeRent = 5000000});
  Marketing m;
  m.Start();
  Marketing::ConnectFinance(game.finance->hooks);
  game.finance->hooks.totalSalary = [] { return int64_t{3000000}; };
  game.AddProductOnSale({.rating = 5.0f, .popularity = 40, .sellingWeeks = 2});
  for (int r = 0; r < Marketing::kRegions; ++r) m.SliderValueChanged(r, 50);
  ASSERT_GT(Marketing::marketingData.totalExpenses, 0);

  game.finance->MonthlyFinancesUpdate();
  ASSERT_TRUE(game.finance->loanPanelOpen);
  ASSERT_LT(Data::GetLong("Balance"), 0);
  for (int lang = 0; lang < 15; ++lang) {
    Data::Language = lang;
    LanguageController::UpdateLanguage();
    const std::string text = LanguageController::GetString("loan_text");
    EXPECT_NE(text.find(LanguageController::GetString("app_marketing")), std::string::npos) << lang << ": " << text;
    EXPECT_NE(text.find("{0}"), std::string::npos) << lang;
  }
  Data::Language = 0;
  LanguageController::UpdateLanguage();
  game.finance->CloseLoanPanel();

  m.WeekPassed();
  game.finance->UpdatePlayerPopularities();
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 0);
  EXPECT_EQ(Marketing::marketingData.totalEffectiveness, 0);
}

}  // namespace
