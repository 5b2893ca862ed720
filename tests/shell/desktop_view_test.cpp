// The game desktop drawn headless: the desktop, the add-apps list, an open
// window and the messages all build their frames; a window's contents are
// drawn only while it stands open; and no text the desktop shows is a raw key.
#include "shell/ui/desktop_view.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/routine.h"
#include "platform/ui/headless.h"
#include "release/presentation.h"
#include "release/selling_component.h"
#include "release/ui/release_gallery.h"
#include "shell/app.h"
#include "shell/app_table.h"
#include "shell/ui/desktop_common.h"
#include "shell/ui/desktop_gallery.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "test_support/desktop_fixture.h"
#include "ui_kit/animations.h"
#include "ui_kit/theme.h"

namespace {
class DesktopViewTest : public ::testing::Test, public DesktopObjects {
 protected:
  // InPresentation is static and may still be set by an earlier test, so it is cleared before the
  // desktop is built. The view is made after the logic objects it shows.
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    LanguageController::UpdateLanguage();
    Presentation::InPresentation = false;
    Theme::Apply(1.0f);
    MakeLogic();
    MakeView();
  }
  void TearDown() override {
    Destroy();
    Data::ResetAll();
  }
  // Returns the figure EndFrame reports for what was drawn, which the tests use as a measure of
  // how much is on screen. With the default step, 30 calls make half a second and 120 make two.
  int Frame(float dt = 1.0f / 60.0f) {
    imgui.NewFrame(dt);
    Draw(dt);
    return imgui.EndFrame();
  }

  // A member, so it is constructed before SetUp runs and Theme::Apply already has an ImGui context
  // to write its style to.
  HeadlessImGui imgui;
};

TEST_F(DesktopViewTest, EveryGalleryStateDrawsAndWindowContentsShowOnlyWhileOpen) {
  DesktopGallery::ShowDesktop(*hub);
  EXPECT_GT(Frame(), 1000);
  EXPECT_TRUE(hub->taskbarButtons[0].active);
  EXPECT_GT(view->ButtonCenter(0).x, 0);
  EXPECT_FALSE(hub->balanceText.empty());

  DesktopGallery::ShowAddApps(*hub);
  EXPECT_GT(Frame(), 1000);
  hub->ClickAddApps();

  DesktopGallery::ShowAppWindow(*hub, 1);
  ASSERT_TRUE(hub->IsOnTop(1));
  Frame();
  EXPECT_GT(research.draws, 0);
  EXPECT_EQ(designer.draws, 0);
  hub->CloseApp();
  // Half a second for the window to close, as its contents may still be drawn meanwhile. After
  // that, one more frame must leave the counter unchanged.
  for (int i = 0; i < 30; ++i) Frame();
  const int drawn = research.draws;
  Frame();
  EXPECT_EQ(research.draws, drawn);

  DesktopGallery::ShowNotification(*hub);
  EXPECT_TRUE(hub->notificationBanner.active);
  EXPECT_TRUE(hub->_expensesShown[0] || hub->_expensesShown[1] || hub->_expensesShown[2]);
  EXPECT_GT(Frame(), 1000);
}

TEST_F(DesktopViewTest, AFullScreenOpenDuringARunningBlackScreenStillShowsItsWindow) {
  DesktopGallery::ShowDesktop(*hub);
  hub->OpenMarketApp(1);
  Frame();
  // Only one frame has passed since the first opening, so its black screen is still running when
  // app 3 is asked for. Two seconds later app 3 must be the only one of the two left active, with
  // its contents drawn.
  hub->CloseApp();  // no lock after a full-screen open
  hub->OpenMarketApp(3);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_TRUE(hub->IsOnTop(3));
  EXPECT_TRUE(hub->windows[3].active);
  EXPECT_FALSE(hub->windows[1].active);
  EXPECT_GT(staff.draws, 0);
}

TEST_F(DesktopViewTest, TheFinancesReachTheReadoutsAndTheirPanelsDraw) {
  DesktopGallery::ShowDesktop(*hub);
  // Called through the finance controller's hook, not on the hub, so this also checks that the two
  // are connected. The first expense takes slot 0.
  finance->hooks.showExpenses("Rent", 500);
  EXPECT_TRUE(hub->_expensesShown[0]);
  // The panels' flags are set by hand, which spares the test from playing a company into debt. The
  // loan, bankruptcy and menu panels are then all drawn in one frame.
  finance->loanPanelOpen = true;
  finance->loanText = "text";
  finance->bankruptPanelOpen = true;
  finance->loadLastMonthButtonShown = true;
  hub->ClickMenuButton();
  EXPECT_GT(Frame(), 1000);
  hub->CloseMenuPanel();
}

// The desktop hosts the release screens' sale dialog (product, prices and
// the discounted prices) over the sellings panel the controller owns now.
TEST_F(DesktopViewTest, TheSaleDialogOfTheOwnedSellingsPanelDrawsOverTheDesktop) {
  DesktopGallery::ShowDesktop(*hub);
  ASSERT_TRUE(hub->sellings);
  ReleaseGallery::PrepareSellingsDemo(*hub->sellings, false);
  for (int i = 0; i < 5; ++i) Frame();
  // Taken with the dialog closed, after five frames to settle. The open dialog is compared with
  // this figure, since the desktop alone already draws a lot.
  const int closed = Frame();
  ReleaseGallery::PrepareSellingsDemo(*hub->sellings, true);
  ASSERT_TRUE(hub->sellings->saleDialogOpen);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_GT(Frame(), closed);
  hub->sellings->CloseSaleDialog();
  EXPECT_FALSE(hub->sellings->saleDialogOpen);
  Frame();
}

TEST_F(DesktopViewTest, EveryTextKeyOfTheDesktopHasAnEnglishText) {
  // The list is kept by hand: a new text key of the desktop is checked only once it is added here.
  const char* keys[] = {"desktop_developments",
                        "desktop_points_left",
                        "desktop_no_developments",
                        "desktop_on_sale",
                        "desktop_no_sellings",
                        "desktop_os_patch",
                        "desktop_government_order",
                        "desktop_add_apps",
                        "desktop_add_apps_hint",
                        "desktop_locked",
                        "desktop_open",
                        "desktop_add",
                        "desktop_remove",
                        "desktop_balance",
                        "desktop_fans",
                        "desktop_research",
                        "desktop_pause",
                        "desktop_play",
                        "desktop_fast",
                        "desktop_menu",
                        "menu_title",
                        "menu_resume",
                        "menu_quit",
                        "game_main_menu",
                        "loan_title",
                        "loan_ok",
                        "bankrupt_title",
                        "bankrupt_text",
                        "bankrupt_main_menu",
                        "bankrupt_last_month",
                        "desktop_paused_dev",
                        "desktop_finished_dev",
                        "desktop_pause_dev",
                        "desktop_cancel_dev",
                        "desktop_stock",
                        "desktop_sale",
                        "sale_dialog_title",
                        "sale_dialog_text",
                        "cancel",
                        "monthly_expenses",
                        "gallery_app_notification",
                        "gallery_notification_title",
                        "gallery_notification_text"};
  for (const char* k : keys) EXPECT_TRUE(LanguageController::HasKey(k)) << k;
  // The weekday names are looked up by number, weekday_0 to weekday_6.
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(LanguageController::HasKey("weekday_" + std::to_string(i)));
}
}  // namespace

TEST(DesktopFit, KeepsTheLongestRunOfWholeLettersThatFitsBesideTheDots) {
  HeadlessImGui imgui;
  imgui.NewFrame();
  // The second text mixes letters of one, two and three bytes, so a cut in the middle of a letter
  // would show. Its first literal is split because a hex escape takes in every hex digit after it,
  // and the "be" of "ber" would be read as part of the number.
  for (const std::string text : {"Silicon Dynasty Holdings", "\xC3\x9C" "ber M\xC3\xBCller \xE2\x82\xAC Co"}) {
    SCOPED_TRACE(text);
    std::vector<size_t> ends;  // where each letter ends
    for (size_t i = 0; i < text.size(); i = Utf8::NextBoundary(text, i)) ends.push_back(Utf8::NextBoundary(text, i));
    // The last two letters are left out. With only the final letter dropped, the dots could be
    // wider than what they replace, and the whole text would fit. For the 24 letters of the first
    // text, the longest run tried keeps 22.
    for (size_t k = 0; k + 2 < ends.size(); ++k) {
      const std::string kept = text.substr(0, ends[k]) + "...";
      // The width given is exactly that of the expected result, so an equal width must count as
      // fitting, and a result one letter shorter fails as well.
      EXPECT_EQ(DesktopDraw::Fit(nullptr, 16, text, DesktopDraw::TextSize(nullptr, 16, kept).x), kept);
    }
  }
  imgui.EndFrame();
}
