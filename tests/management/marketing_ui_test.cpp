// The marketing window on the desktop and the factory and shop sections,
// clicked as a player clicks them: budgets by the sliders' step buttons, the
// two sections, a channel's price view opened, bought, closed by its button,
// by the row and by Esc, and the window left by Esc and by its close button;
// the factory built and its upgrade offer left again; the shops unlocked,
// opened and closed.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <string>

#include "management/factory.h"
#include "management/marketing.h"
#include "management/shops.h"
#include "management/ui/factory_shops_view.h"
#include "management/ui/marketing_app.h"
#include "release/presentation.h"
#include "shell/ui/desktop_gallery.h"
#include "simulation/sellings_list.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"
#include "ui_kit/rich_text.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class MarketingWindowTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    MakeLogic();
    marketing = std::make_unique<Marketing>();
    marketing->Start();
    app = std::make_unique<MarketingApp>(*marketing);
    app->Start();
    Data::SetBoolSetting("AppUnlocked4", true);
    Data::SetBoolSetting("AppAdded4", true);
    MakeView();
    DesktopGallery::ShowAppWindow(*hub, Marketing::kAppId);
    ShowFrames();
  }
  void TearDown() override {
    Destroy();
    app.reset();
    marketing.reset();
  }

  std::unique_ptr<Marketing> marketing;
  std::unique_ptr<MarketingApp> app;
};

TEST_F(MarketingWindowTest, BudgetsChannelsAndEveryWayOut) {
  ASSERT_TRUE(hub->IsOnTop(Marketing::kAppId));
  EXPECT_TRUE(ui.Has(L("regions"))) << ui.Drawn();

  // Three steps up in North America: 3% of 250,000 a week.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui.Click("##region0##up")) << ui.Drawn();
  EXPECT_EQ(Marketing::marketingData.regionExpenses[0], 7500);
  EXPECT_EQ(app->TotalExpensesText(), "7,500$/week");
  ASSERT_TRUE(ui.Click("##region0##down"));
  EXPECT_EQ(Marketing::marketingData.regionExpenses[0], 5000);

  // The channels: the price view opens, then the purchase takes what it showed.
  ASSERT_TRUE(ui.Click(L("channels"))) << ui.Drawn();
  EXPECT_EQ(marketing->_selSection, 1);
  Data::SetInt("ResearchPoints", 60);
  Data::SetLong("Balance", 12000000);
  ASSERT_TRUE(ui.Click("Upgrade##upgrade1")) << ui.Drawn();
  EXPECT_TRUE(marketing->upgradeOpened[1]);
  EXPECT_EQ(app->ChannelLevelText(1), "Level 1 > 2  |  +10%");
  ASSERT_TRUE(ui.Click("Upgrade##upgrade1"));
  EXPECT_EQ(Marketing::ChannelLevel(1), 1);
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 10);
  EXPECT_EQ(Data::GetLong("Balance"), 2000000);
  // Not enough left for the next level: refused, nothing taken.
  ASSERT_TRUE(ui.Click("Upgrade##upgrade1"));
  ASSERT_TRUE(ui.Click("Upgrade##upgrade1"));
  EXPECT_EQ(Marketing::ChannelLevel(1), 1);
  EXPECT_EQ(Data::GetLong("Balance"), 2000000);
  // Closed by its button, by the row, and by Esc, which leaves the window open.
  ASSERT_TRUE(ui.Click("##close_upgrade1")) << ui.Drawn();
  EXPECT_FALSE(marketing->upgradeOpened[1]);
  ASSERT_TRUE(ui.Click("##channel2"));
  EXPECT_TRUE(marketing->upgradeOpened[2]);
  ASSERT_TRUE(ui.Click("##channel2"));
  EXPECT_FALSE(marketing->upgradeOpened[2]);
  ASSERT_TRUE(ui.Click("Upgrade##upgrade4"));
  ui.PressEscape();
  ui.RunFrames(2);
  EXPECT_FALSE(marketing->upgradeOpened[4]);
  EXPECT_TRUE(hub->IsOnTop(Marketing::kAppId));
  ASSERT_TRUE(ui.Click(L("regions")));
  EXPECT_EQ(marketing->_selSection, 0);

  // Esc with nothing open leaves the window; so does its close button.
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  hub->_appDelay = 0;
  hub->OpenApp(Marketing::kAppId);
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(hub->IsOnTop(Marketing::kAppId));
  ASSERT_TRUE(ui.Click("##close " + L("app_marketing"))) << ui.Drawn();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  app->OpenInfo();
  EXPECT_EQ(app->infoText, "5k$/week  |  0%");
}

// The window says what a budget will do before it is charged, and its results
// page shows each week's charge and what it brought: the popularity every
// product on sale gained and the fans the effectiveness added.
TEST_F(MarketingWindowTest, TheResultsShowWhatEachWeekOfMarketingDid) {
  Marketing::ConnectFinance(finance->hooks);
  Data::SetLong("Balance", 10'000'000);
  const auto startsWith = [](const std::string& text, const std::string& key) {
    const std::string head = L(key.c_str()).substr(0, L(key.c_str()).find("{0}"));
    return text.rfind(head, 0) == 0;
  };
  while (SellingsList::Count() > 0) SellingsList::Remove(0);
  ASSERT_TRUE(ui.Click("##region0##up"));
  EXPECT_EQ(app->ForecastText(), L("marketing_nothing_on_sale"));

  Data::SetInt("CpuAmount", 1);
  Data::SetFloat("CpuRating0", 5.0f);
  Data::SetInt("CpuPopularity0", 30);
  Data::SetInt("CpuSellingWeeks0", 3);
  SellingsList::Add(0, 0);
  // 1 % in one region is charged and rated 0.
  EXPECT_EQ(app->ForecastText(), L("marketing_no_effect"));
  // A small budget brings fans only, and says so.
  for (int i = 0; i < 19; ++i) ASSERT_TRUE(ui.Click("##region0##up"));
  ASSERT_GT(Marketing::marketingData.totalEffectiveness, 0);
  ASSERT_LT(Marketing::marketingData.totalEffectiveness, 10);
  EXPECT_TRUE(startsWith(app->ForecastText(), "marketing_fans_only")) << app->ForecastText();

  for (int r = 0; r < Marketing::kRegions; ++r) marketing->SliderValueChanged(r, 60);
  const int e = Marketing::marketingData.totalEffectiveness;
  const int64_t spend = Marketing::marketingData.totalExpenses;
  ASSERT_GE(e, 30);
  EXPECT_TRUE(startsWith(app->ForecastText(), "marketing_forecast")) << app->ForecastText();

  // A week runs as the day tick runs it: the weekly step, then the charge.
  ASSERT_TRUE(ui.Click(L("marketing_results"))) << ui.Drawn();
  EXPECT_EQ(marketing->_selSection, 2);
  EXPECT_TRUE(app->WeekRows().empty());
  marketing->WeekPassed();
  finance->UpdatePlayerPopularities();
  EXPECT_EQ(Data::GetLong("Balance"), 10'000'000 - spend);
  Data::SetLong("Fans", Data::GetLong("Fans", 0) + 1170);
  // The next week begins, and the charge cannot be paid: marketing stops.
  Data::SetLong("Balance", 0);
  marketing->WeekPassed();
  finance->UpdatePlayerPopularities();
  EXPECT_EQ(Marketing::marketingData.totalExpenses, 0);
  ui.RunFrames(3);

  const auto rows = app->WeekRows();
  ASSERT_EQ(rows.size(), 2u);
  const std::string popularity = rows[1][3];
  EXPECT_EQ(rows[1][1], CustomMath::FormatInt(spend) + "$");
  EXPECT_EQ(rows[1][2], std::to_string(e) + "%");
  ASSERT_EQ(popularity[0], '+');
  EXPECT_NEAR(std::stof(popularity.substr(1)), std::pow(static_cast<float>(e / 10), 0.75f), 0.051f);
  // 1,170 fans at 1 + e/200: the effectiveness brought e/200 of 1 + e/200 of them.
  const int64_t fromMarketing = static_cast<int64_t>(1170.0 * (e / 200.0) / (1.0 + e / 200.0));
  EXPECT_EQ(rows[1][4], "+" + CustomMath::FormatInt(fromMarketing) + " / 1,170");
  EXPECT_EQ(rows[0][1], "0$");
  EXPECT_EQ(rows[0][3], L("marketing_week_stopped"));

  // The results survive a save and a new game screen.
  Marketing::SaveMarketingData();
  Marketing::weeks.clear();
  Marketing::LoadMarketingData();
  EXPECT_EQ(app->WeekRows(), rows);
  ASSERT_TRUE(ui.Click(L("regions")));
}

// The line warning that a budget brings nothing has its room kept: the region
// rows stay under the cursor when it comes.
TEST_F(MarketingWindowTest, TheNoEffectWarningMovesNoRegionRow) {
  ASSERT_TRUE(ui.Has("##region3##up")) << ui.Drawn();
  const float top = ui.Find("##region3##up")->min.y;
  Marketing::marketingData.totalExpenses = 5000;
  Marketing::marketingData.totalEffectiveness = 0;
  ui.RunFrames(2);
  EXPECT_FLOAT_EQ(ui.Find("##region3##up")->min.y, top);
}

// The sections drawn in a window as the upgrades app places them.
class FactoryShopsViewTest : public ::testing::Test {
 protected:
  void SetUp() override { factory.StartFactories(); }
  void Show(bool factorySection) {
    ui.SetFrame([this, factorySection](float) {
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1000, 520));
      ImGui::Begin("upgrades");
      if (factorySection)
        view.DrawFactory(ImGui::GetContentRegionAvail());
      else
        view.DrawShops(ImGui::GetContentRegionAvail());
      ImGui::End();
    });
    ui.RunFrames(2);
  }
  std::string Button() const { return RichText::Strip(view.FactoryButtonText()); }

  UiHarness ui;
  FreshGame fresh;
  Factory factory;
  FactoryShopsView view{factory};
};

TEST_F(FactoryShopsViewTest, TheFactoryIsBuiltAndItsOfferLeftByBack) {
  Data::SetLong("Balance", 30000000);
  Show(true);
  EXPECT_EQ(Button(), "Build  |  25m$");
  ASSERT_TRUE(ui.Click(Button())) << ui.Drawn();
  EXPECT_EQ(Data::GetLong("Balance"), 5000000);
  EXPECT_EQ(factory.GetState(), Factory::State::Building);
  ui.RunFrames(1);
  EXPECT_EQ(Button(), "Finish now  |  16^");
  Data::SetIntSetting("Gems", 16);
  ASSERT_TRUE(ui.Click(Button())) << ui.Drawn();
  EXPECT_EQ(factory.GetState(), Factory::State::Built);
  ui.RunFrames(1);
  EXPECT_NE(view.FactoryDescription().find("-25%"), std::string::npos) << view.FactoryDescription();
  ASSERT_TRUE(ui.Click(Button())) << ui.Drawn();  // "Upgrade": the offer
  EXPECT_TRUE(factory._factoryUpgradeClicked);
  EXPECT_EQ(Button(), "Upgrade  |  35m$");  // what the upgrade takes
  EXPECT_NE(view.FactoryDescription().find("-28%"), std::string::npos) << view.FactoryDescription();
  ASSERT_TRUE(ui.Click(L("back"))) << ui.Drawn();
  EXPECT_FALSE(factory._factoryUpgradeClicked);
  EXPECT_EQ(Data::GetLong("Balance"), 5000000);
}

TEST_F(FactoryShopsViewTest, ShopsAreUnlockedOpenedAndClosed) {
  Data::SetLong("Balance", 111500000);
  Data::SetInt("ResearchPoints", 100);
  Show(false);
  ASSERT_TRUE(ui.Click(RichText::Strip(view.UnlockOfferText()))) << ui.Drawn();
  EXPECT_TRUE(Shops::Unlocked());
  EXPECT_EQ(Data::GetInt("ResearchPoints"), 0);
  ui.RunFrames(1);
  EXPECT_EQ(view.ShopsInfoText(), L("no_shops_opened"));
  EXPECT_FALSE(ui.Has(L("close_shop")));
  ASSERT_TRUE(ui.Click(L("open_shop") + "  |  -5,000,000$")) << ui.Drawn();
  ASSERT_TRUE(ui.Click(L("open_shop") + "  |  -6,500,000$")) << ui.Drawn();
  EXPECT_EQ(Data::GetLong("Balance"), 0);
  EXPECT_EQ(view.CloseOfferText(), "+600,000$ per month\n-1.6% sales");
  // Short of money: nothing happens.
  ASSERT_TRUE(ui.Click(L("open_shop") + "  |  -7,700,000$")) << ui.Drawn();
  EXPECT_EQ(Shops::ShopsNumber(), 2);
  ASSERT_TRUE(ui.Click(L("close_shop"))) << ui.Drawn();
  EXPECT_EQ(Shops::ShopsNumber(), 1);
  EXPECT_EQ(view.ShopsInfoText(), "Shops opened: x1\n\nSales: +2%\n\nFans: +1%\n\nMonthly expenses: 500,000$");
}

}  // namespace
