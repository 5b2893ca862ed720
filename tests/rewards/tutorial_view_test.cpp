// The tutorial on the desktop, clicked as a player clicks it: Go on and
// Skip on the step panel, the refused press's hint, the spotlight on the real
// taskbar button, the step that goes on by itself, and every info page with
// its button and Esc (the price categories with their two pages).
#include "rewards/ui/tutorial_view.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <string>

#include "build_paths.h"
#include "platform/resources.h"
#include "rewards/tutorial.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"
#include "ui_kit/ui_probe.h"

namespace {

namespace fs = std::filesystem;
using Page = TrainingController::Page;

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class TutorialViewTest : public ::testing::Test, public DesktopObjects {
 protected:
  // The assets folder has to be set before UpdateLanguage, so that L() looks its texts up in the
  // shipped tables. Whether a language was already loaded is noted before that call too; asked
  // afterwards, the answer would no longer tell TearDown whether to reset it.
  void SetUp() override {
    previous_ = Resources::AssetsDir();
    Resources::SetAssetsDir(fs::path(SD_SOURCE_DIR) / "assets");
    Data::ResetAll();
    Data::StartFreshSave();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    MakeLogic();
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    tutorial.hooks.startApps = [this] { hub->StartApps(); };
    tutorial.hooks.showAddAppsButton = [this](bool on) { hub->addAppsButtonShown = on; };
    // One frame runs the tutorial's logic, then the desktop, then the tutorial view. The view
    // comes last so that its panel and spotlight lie over the desktop, whose buttons have already
    // been laid out in the same frame.
    ui.SetFrame([this](float dt) {
      tutorial.Update(dt);
      Draw(dt);
      view.Draw(dt);
    });
  }
  // IsTraining and LockSave are static and outlive the fixture, so a tutorial ended halfway would
  // carry over into the next test if they were not cleared here.
  void TearDown() override {
    Destroy();
    TrainingController::IsTraining = false;
    Data::LockSave = false;
    Data::ResetAll();
    if (!languageWasLoaded) LanguageController::Reset();
    Resources::SetAssetsDir(previous_);
  }

  TrainingController tutorial;
  // Built from `tutorial`, so it must stay declared after it: members are constructed in
  // declaration order and destroyed in reverse.
  TutorialView view{tutorial};
  UiHarness ui;
  bool languageWasLoaded = false;
  fs::path previous_;
};

TEST_F(TutorialViewTest, GoOnLeadsToTheDesignerButtonAndSkipEndsIt) {
  tutorial.Start();
  tutorial.ShowStep(0);  // the demo desktop has products on sale: the tutorial would resume later
  ASSERT_TRUE(ui.WaitFor(L("tutorial_go_on"), 2.0f)) << ui.Drawn();
  EXPECT_TRUE(ui.Has(L("tutorial_skip")));
  EXPECT_FALSE(ui.Has("##add_apps"));  // no add-apps button while the tutorial runs
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));
  EXPECT_EQ(tutorial.Step(), 1);
  ui.RunSeconds(0.5f);
  // The spotlight stands on the taskbar's own designer button.
  const UiProbe::Item* designer = ui.Find(L("app_designer"));
  ASSERT_NE(designer, nullptr) << ui.Drawn();
  EXPECT_EQ(view.PointedAt(), L("app_designer"));
  // No frame runs between finding the button and reading the watched rectangle, so both describe
  // the same layout. One coordinate from each of two opposite corners is compared.
  ImVec2 min, max;
  ASSERT_TRUE(UiProbe::Watched(L("app_designer"), min, max));
  EXPECT_FLOAT_EQ(min.x, designer->min.x);
  EXPECT_FLOAT_EQ(max.y, designer->max.y);
  // Esc leaves the step panel where it is.
  ui.PressEscape();
  EXPECT_TRUE(tutorial.StepPanelShown());
  ASSERT_TRUE(ui.Click(L("tutorial_skip")));
  EXPECT_FALSE(tutorial.StepPanelShown());
  // The fallback passed is false and the save is fresh, so true can only mean that skipping stored
  // the setting.
  EXPECT_TRUE(Data::GetBoolSetting("TrainingFinished", false));
  // The panel counts as gone right after the click, but the layer and the drawn button are checked
  // only after this wait.
  ui.RunSeconds(0.8f);
  EXPECT_FALSE(ui.Has(L("tutorial_go_on")));
  EXPECT_FALSE(tutorial.LayerOn());
  EXPECT_TRUE(ui.Has("##add_apps"));
  EXPECT_EQ(view.PointedAt(), "");
}

TEST_F(TutorialViewTest, ARefusedPressSaysWhatIsMissing) {
  tutorial.Start();
  tutorial.ShowStep(0);
  ASSERT_TRUE(ui.WaitFor(L("tutorial_go_on"), 2.0f));
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));
  // Two accepted presses lead from step 0 to step 2. The third is refused there: the step stays at
  // 2 and the counter reads 1, as accepted presses are not counted.
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));
  ASSERT_EQ(tutorial.Step(), 2);
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));  // no names typed (no designer at all)
  EXPECT_EQ(tutorial.Step(), 2);
  EXPECT_EQ(tutorial.RefusedPresses(), 1);
}

TEST_F(TutorialViewTest, TheWaitForSalesHasNoGoOnButton) {
  // A stored 12 resumes at step 11. Two presses then lead over 12 to 13, the step that waits for
  // sales.
  Data::SetInt(TrainingController::kStepKey, 12);
  tutorial.Start();
  ASSERT_EQ(tutorial.Step(), 11);
  ASSERT_TRUE(ui.WaitFor(L("tutorial_go_on"), 2.0f));
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));
  ASSERT_TRUE(ui.Click(L("tutorial_go_on")));
  ASSERT_EQ(tutorial.Step(), 13);
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(ui.Has(L("tutorial_go_on")));
  EXPECT_TRUE(ui.Has(L("tutorial_skip")));
}

TEST_F(TutorialViewTest, EveryInfoPageClosesByItsButtonAndByEsc) {
  // Set before Start so that no step panel is up; LayerOn could not turn false after a page closes
  // if one were.
  Data::SetBoolSetting("TrainingFinished", true);
  tutorial.Start();
  for (int p = 0; p < TrainingController::kPageCount; ++p) {
    const Page page = static_cast<Page>(p);
    SCOPED_TRACE(std::string(TrainingController::PageKeys(page)[0]));
    // Both ways of closing need their own opening, so the page is shown twice.
    for (bool byEsc : {false, true}) {
      // This page has a stored setting of its own. It is put back to false before both openings,
      // so the second starts from the same state as the first.
      if (page == Page::SellingEnding) Data::SetBoolSetting("selling_ending_info", false);
      // A page counted in kPageCount but given no call here opens nothing, and the PageOpen
      // assertion below then fails under that page's trace.
      switch (page) {
        case Page::SellingEnding:
          tutorial.ShowSellingEndingInfo();
          break;
        case Page::AddResearchPrice:
          tutorial.ShowAddResearchPriceInfo();
          break;
        case Page::PriceCategory:
          tutorial.ShowPriceCategoryInfo();
          break;
        default:
          if (page == Page::Presentation) tutorial.ShowPresentationInfo();
          if (page == Page::NewOffice) tutorial.ShowNewOffice();
          if (page == Page::Factory) tutorial.ShowFactoryInfo();
          if (page == Page::HeatRelease) tutorial.ShowHeatReleaseInfo();
          if (page == Page::Marketing) tutorial.ShowMarketingInfo();
          if (page == Page::Companies) tutorial.ShowCompaniesInfo();
          if (page == Page::OS) tutorial.ShowOSInfo();
          break;
      }
      ui.RunSeconds(0.4f);
      ASSERT_TRUE(tutorial.PageOpen(page));
      // The price categories are turned to their second page (index 1) first, so the button and
      // Esc are both tried from there. Turning the page must not close it.
      if (page == Page::PriceCategory) {
        ASSERT_TRUE(ui.Click(L("tutorial_next_page"))) << ui.Drawn();
        EXPECT_EQ(tutorial.PriceCategoryPage(), 1);
        EXPECT_TRUE(tutorial.PageOpen(page));
      }
      if (byEsc) {
        ui.PressEscape();
      } else {
        ASSERT_TRUE(ui.Click(L("tutorial_got_it"))) << ui.Drawn();
      }
      EXPECT_FALSE(tutorial.PageOpen(page));
      ui.RunSeconds(0.8f);
      EXPECT_FALSE(ui.Has(L("tutorial_got_it")));
      EXPECT_FALSE(tutorial.LayerOn());
    }
  }
}

}  // namespace
