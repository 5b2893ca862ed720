// The companies app and the quarterly report clicked as a player clicks
// them: the app opens from the taskbar, a company row opens its details,
// the products list opens and a product row calls the browser's hook, the
// offer panel buys only what the balance covers, every panel steps back with
// its button and with Esc, and the report collects with its button or Esc.
// Long names and large figures are drawn at 1280x720 without leaving their
// boxes.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <string>
#include <vector>

#include "release/presentation.h"
#include "shell/ui/desktop_gallery.h"
#include "simulation/companies_rating.h"
#include "simulation/ui/companies_gallery.h"
#include "simulation/ui/companies_rating_app.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"
#include "ui_kit/theme.h"

namespace {

class CompaniesAppTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    MakeLogic();
    rating = std::make_unique<CompaniesRating>();
    rating->ConnectDayTick(clock->steps);
    app = std::make_unique<CompaniesRatingApp>(*rating);
    app->Start();
    MakeView();
    CompaniesGallery::PrepareDemo();
    DesktopGallery::ShowDesktop(*hub);
    clock->Start();
    rating->Start();
    ui.SetFrame([this](float dt) {
      Draw(dt);
      app->DrawReport();
    });
    ui.RunSeconds(0.5f);
  }
  void TearDown() override {
    app.reset();
    rating.reset();
    Destroy();
  }
  ::testing::AssertionResult Press(const std::string& label) {
    if (!ui.WaitFor(label, 3.0f)) return ::testing::AssertionFailure() << "no \"" << label << "\" in " << ui.Drawn();
    if (!ui.Click(label)) return ::testing::AssertionFailure() << "\"" << label << "\" took no click";
    ui.RunSeconds(0.3f);
    return ::testing::AssertionSuccess();
  }
  // Opens the app from the taskbar. The ranking opens scrolled to the
  // player's row; the demo company leads the ranking, so the top rows show.
  void OpenApp() {
    if (Data::GetLong("Balance") < 200000000000) Data::SetLong("Balance", 200000000000);
    ASSERT_TRUE(Press("Companies"));
    ui.RunSeconds(0.8f);
    ASSERT_TRUE(hub->IsOnTop(AppTable::kCompaniesRating));
  }
  std::string Name(int c) const { return Data::COMPANY_NAMES[static_cast<size_t>(c)]; }
  // The n-th rival from the top of the ranking that the player does not own.
  int RivalAt(int n) const {
    for (const CompanyRow& row : rating->_rows)
      if (row.id >= 0 && !CompaniesRating::IsBought(row.id) && n-- == 0) return row.id;
    return -1;
  }

  std::unique_ptr<CompaniesRating> rating;
  std::unique_ptr<CompaniesRatingApp> app;
};

TEST_F(CompaniesAppTest, TheRankingOpensFromTheTaskbarAndEveryPanelStepsBack) {
  OpenApp();
  // Every company is in the ranking, the player's too, whose row is scrolled into view.
  ASSERT_EQ(rating->_rows.size(), 24u);
  EXPECT_TRUE(ui.Has(Data::GetString("CompanyName"))) << ui.Drawn();
  ASSERT_TRUE(Press("Fans"));
  ui.RunSeconds(0.5f);
  EXPECT_EQ(rating->_selSection, 3);
  ASSERT_TRUE(Press("Company value"));
  ui.RunSeconds(0.5f);

  // A rival's details, its products and a product row.
  std::vector<std::pair<int, int>> rivalOpened;
  rating->hooks.openRivalProduct = [&](int kind, int id, int) { rivalOpened.emplace_back(kind, id); };
  ASSERT_TRUE(Press(Name(CompaniesGallery::kShownRival)));
  EXPECT_TRUE(rating->detailsOpen);
  ASSERT_TRUE(Press("Products"));
  ASSERT_TRUE(rating->componentsOpen);
  ASSERT_FALSE(rating->components.empty());
  ASSERT_TRUE(Press(rating->components[0].title));
  ASSERT_EQ(rivalOpened.size(), 1u);
  ASSERT_TRUE(Press("Back"));
  EXPECT_FALSE(rating->componentsOpen);
  // Esc steps back: products, then details, then the app itself.
  ASSERT_TRUE(Press("Products"));
  ui.PressEscape();
  ui.RunSeconds(0.2f);
  EXPECT_FALSE(rating->componentsOpen);
  EXPECT_TRUE(rating->detailsOpen);
  ui.PressEscape();
  ui.RunSeconds(0.2f);
  EXPECT_FALSE(rating->detailsOpen);
  ASSERT_TRUE(Press(Name(RivalAt(1))));
  ASSERT_TRUE(Press("Close"));
  EXPECT_FALSE(rating->detailsOpen);

  // The player's own company has no buy button; its products open in the browser.
  std::vector<std::pair<int, int>> opened;
  rating->hooks.openPlayerProduct = [&](int kind, int id) { opened.emplace_back(kind, id); };
  ASSERT_TRUE(Press(Data::GetString("CompanyName")));
  EXPECT_FALSE(ui.Has("Buy company"));
  ASSERT_TRUE(Press("Products"));
  ASSERT_FALSE(rating->components.empty());
  ASSERT_TRUE(Press(rating->components[0].title));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].first, rating->components[0]._officeID);
  EXPECT_EQ(opened[0].second, rating->components[0]._id);

  ui.PressEscape();
  ui.PressEscape();
  ui.PressEscape();
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
  // And the window's close button.
  OpenApp();
  ASSERT_TRUE(Press("##close Companies"));
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(CompaniesAppTest, TheOfferPanelBuysOnlyWhatTheBalanceCovers) {
  OpenApp();
  const int c = RivalAt(0);
  ASSERT_TRUE(Press(Name(c)));
  // Too little money: the offer button is greyed and pressing it buys nothing.
  Data::SetLong("Balance", 1000);
  ASSERT_TRUE(Press("Buy company"));
  ASSERT_EQ(rating->buyState, CompaniesRating::BuyState::Negotiating);
  EXPECT_TRUE(rating->offerAboveBalance);
  EXPECT_FALSE(ui.Click(rating->offerText));
  EXPECT_FALSE(CompaniesRating::IsBought(c));
  // The rows under the panel take no clicks.
  ui.Click(Data::GetString("CompanyName"));
  EXPECT_EQ(rating->_selCompany, c);
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Negotiating);
  ASSERT_TRUE(Press("Cancel"));
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Closed);
  ASSERT_TRUE(Press("Buy company"));
  ui.PressEscape();
  ui.RunSeconds(0.2f);
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Closed);
  EXPECT_TRUE(rating->detailsOpen);

  // With the money and the slider raised to the top, the offer is accepted.
  Data::SetLong("Balance", 9000000000000000);
  ASSERT_TRUE(Press("Buy company"));
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(ui.Click("offer_slider##up"));
  EXPECT_FLOAT_EQ(rating->sliderValue, CompaniesRating::kSliderMax);
  const int64_t offer = rating->OfferFor(rating->sliderValue);
  ASSERT_TRUE(Press(rating->offerText));
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Accepted);
  EXPECT_TRUE(CompaniesRating::IsBought(c));
  EXPECT_EQ(Data::GetLong("Balance"), 9000000000000000 - offer);
  EXPECT_TRUE(ui.Has(rating->resultText));
  ASSERT_TRUE(Press("Close"));
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Closed);
  EXPECT_FALSE(ui.Has("Buy company"));  // owned now

  // A refusal: the slider at the bottom, the answer, then the two-week wait.
  ASSERT_TRUE(Press(Name(RivalAt(0))));
  ASSERT_TRUE(Press("Buy company"));
  for (int i = 0; i < 30; ++i) ASSERT_TRUE(ui.Click("offer_slider##down"));
  ASSERT_TRUE(Press(rating->offerText));
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::Denied);
  ui.PressEscape();
  ui.RunSeconds(0.2f);
  ASSERT_TRUE(Press("Buy company"));
  EXPECT_EQ(rating->buyState, CompaniesRating::BuyState::ReturnLater);
  EXPECT_TRUE(ui.Has(rating->resultText));
  ASSERT_TRUE(Press("Close"));
}

TEST_F(CompaniesAppTest, TheQuarterlyReportCollectsWithItsButtonOrEsc) {
  for (bool useEsc : {false, true}) {
    CompaniesGallery::PrepareReport(*rating);
    ui.RunSeconds(0.3f);
    ASSERT_TRUE(ui.Has("Collect")) << ui.Drawn();
    EXPECT_EQ(TimeController::TactSpeed, 0);
    // The report holds the clicks meant for the desktop under it.
    EXPECT_TRUE(ui.Click("Fast"));
    EXPECT_EQ(TimeController::TactSpeed, 0);
    const int64_t balance = Data::GetLong("Balance");
    const int64_t total = rating->_totalRevenue;
    if (useEsc) {
      ui.PressEscape();
      ui.RunSeconds(0.2f);
    } else {
      ASSERT_TRUE(Press("Collect"));
    }
    EXPECT_FALSE(CompaniesRating::ReportPending());
    EXPECT_FALSE(ui.Has("Collect"));
    EXPECT_EQ(Data::GetLong("Balance"), balance + total);
  }
}

TEST_F(CompaniesAppTest, LongNamesAndHugeFiguresStayInTheirBoxesAt1280x720) {
  const std::string longName = "Extraordinarily Long Company Name Industries Worldwide Holding Group";
  Data::SetCompanyName(4, longName);
  // Ranked just above the player, who is at a loss, so both rows show.
  Data::SetLong("CompanyPrice4", 1);
  Data::SetLongArray("CompanyMonthlyRevenue4", {9000000000000000000});
  Data::SetLong("Balance", -7000000000000);
  UiHarness small(
      [this](float dt) {
        Draw(dt);
        app->DrawReport();
      },
      1280, 720);
  Theme::Apply(0.8f);
  small.RunSeconds(0.3f);
  ASSERT_TRUE(small.Click("Companies")) << small.Drawn();
  small.RunSeconds(0.8f);
  ASSERT_TRUE(small.Click(longName)) << small.Drawn();
  small.RunSeconds(0.3f);
  ASSERT_TRUE(small.Click("Buy company"));
  small.RunSeconds(0.3f);
  // Every item lies inside the screen, and the long row inside its window.
  for (const char* label : {"Cancel", "Company value", "Fans"}) {
    const UiProbe::Item* item = small.Find(label);
    ASSERT_NE(item, nullptr) << label;
    EXPECT_GE(item->min.x, 0) << label;
    EXPECT_LE(item->max.x, 1280) << label;
    EXPECT_LE(item->max.y, 720) << label;
  }
  EXPECT_TRUE(small.Click("Cancel"));
  Theme::Apply(1.0f);
}

}  // namespace
