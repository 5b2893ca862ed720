// The statistics window on the desktop, clicked as a player clicks it: every
// graph type and every period of a company with three years of history, the
// placeholder of a type whose history is too short, and the window left by
// Esc and by its close button.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>

#include "management/statistic.h"
#include "management/ui/statistics_app.h"
#include "release/presentation.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(std::string_view key) { return LanguageController::GetCapString(key); }

class StatisticsWindowTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    // Three years of history, recorded by the statistics' own steps, except
    // the fans, whose weekly history is one entry short of a chart.
    for (int week = 0; week < 156; ++week) {
      Data::SetLong("TotalEarned", int64_t{week} * 250'000);
      Data::SetLong("WeekCopiesSold", 1000 + week);
      Data::SetLong("MonthCopiesSold", 4000 + week);
      Data::SetLong("YearCopiesSold", 50000 + week);
      Statistic::AppendHistory("WeeklyRevenue", week, 10);
      Statistic::AppendHistory("WeeklySpent", week, 10);
      Statistic::WeeklyUpdate();
      if (week % 4 == 3) Statistic::MonthlyUpdate();
      if (week % 52 == 51) Statistic::YearUpdate();
    }
    for (const char* key : {"MonthlyRevenue", "MonthlySpent"}) Data::SetLongArray(key, {1, 2, 3});
    Data::SetLongArray("FansWeek", {7});
    Data::SetLongArray("YearSpent", {});
    MakeLogic();
    app = std::make_unique<StatisticsApp>();
    app->Start();
    Data::SetBoolSetting("AppAdded8", true);
    MakeView();
    DesktopGallery::ShowAppWindow(*hub, Statistic::kAppId);
    ShowFrames();
  }
  void TearDown() override {
    Destroy();
    app.reset();
  }

  std::unique_ptr<StatisticsApp> app;
};

}  // namespace

TEST_F(StatisticsWindowTest, EveryTypeAndPeriodAndEveryWayOut) {
  // Unlocked while nothing else hands it out, and open on the company value.
  EXPECT_TRUE(Data::GetBoolSetting("AppUnlocked8", false));
  ASSERT_TRUE(hub->IsOnTop(Statistic::kAppId));
  EXPECT_EQ(app->valueTexts[7].rfind(L("game_progress"), 0), 0u);
  EXPECT_TRUE(app->graphShown);
  EXPECT_EQ(app->newGraph.values, Data::GetLongArray("CompanyPriceWeek"));

  for (int type = 0; type < Statistic::kGraphTypes; ++type) {
    ASSERT_TRUE(ui.Click(L(Statistic::GraphTypeKey(type)))) << ui.Drawn();
    EXPECT_EQ(app->graphType, type);
    if (type == 4) {
      // One weekly entry: the placeholder, and no period to choose.
      EXPECT_FALSE(app->graphShown);
      EXPECT_TRUE(app->periodOptions.empty());
      continue;
    }
    ASSERT_TRUE(app->graphShown) << type;
    ASSERT_FALSE(app->periodOptions.empty());
    for (size_t i = 0; i < app->periodOptions.size(); ++i) {
      const Statistic::PeriodOption option = app->periodOptions[i];
      ASSERT_TRUE(ui.Click(option.text)) << ui.Drawn();
      EXPECT_EQ(app->periodOption, static_cast<int>(i));
      EXPECT_EQ(app->newGraph.values, Statistic::GraphValues(type, option.period)) << type << " " << i;
      EXPECT_EQ(app->newGraph.Points().size(), app->newGraph.values.size());
    }
  }
  // The yearly copies keep the three years; spending has no years.
  EXPECT_EQ(Statistic::PeriodOptions(3).back().text, "Last 3 years");
  EXPECT_EQ(Statistic::PeriodOptions(2).size(), 2u);
  // A type with fewer periods falls back to its last one.
  ASSERT_TRUE(ui.Click(L("copies_sold")));
  ASSERT_TRUE(ui.Click("Last 3 years"));
  ASSERT_TRUE(ui.Click(L("spent")));
  EXPECT_EQ(app->periodOption, 1);
  EXPECT_EQ(app->newGraph.values, Data::GetLongArray("MonthlySpent"));

  // Esc leaves the window; so does its close button.
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  hub->_appDelay = 0;
  hub->OpenApp(Statistic::kAppId);
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(hub->IsOnTop(Statistic::kAppId));
  ASSERT_TRUE(ui.Click("##close " + L("app_statistics"))) << ui.Drawn();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  app->OpenInfo();
  EXPECT_FALSE(app->infoProgressText.empty());
  EXPECT_EQ(app->infoProgressText.back(), '%');
}

TEST_F(StatisticsWindowTest, AnEmptyHistoryShowsThePlaceholder) {
  for (const char* key : {"CompanyPriceWeek", "CompanyPriceMonth", "CompanyPriceYear"}) Data::SetLongArray(key, {});
  hub->CloseApp();
  ui.RunSeconds(0.8f);
  hub->_appDelay = 0;
  hub->OpenApp(Statistic::kAppId);
  ui.RunSeconds(0.8f);
  ASSERT_TRUE(ui.Click(L("company_price")));
  EXPECT_FALSE(app->graphShown);
  EXPECT_TRUE(hub->IsOnTop(Statistic::kAppId));
}
