// The upgrades window and the research app's closed-office panel on the
// desktop, clicked as a player clicks them: every button of both sections,
// the arrows, Esc and the window's close button, and the way from a closed
// kind in the research app to its office and back.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "management/learning.h"
#include "management/ui/learning_app.h"
#include "management/ui/upgrades_app.h"
#include "management/upgrades.h"
#include "shell/ui/desktop_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/fresh_game.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class UpgradesAppTest : public DesktopUiTest {
 protected:
  void SetUp() override {
    // A new game's premises, and the new offices earned.
    Data::SetInt("OfficeLevel", 0);
    Data::SetInt("OfficeCapacity", 1);
    Data::SetInt("OfficesUnlocked", 1);
    Data::SetBool("CpuUnlocked", true);
    Data::SetInt("FirstComponent", 0);
    Data::SetBoolSetting("NewOfficesUnlocked", true);
    Upgrades::levelTrackInGame = true;
    Upgrades::gemsInGame = true;
    MakeLogic();
    app.Start();
    upgrades.Start();
    learningApp.Start();
    research.Start();
    MakeView();
    DesktopGallery::ShowDesktop(*hub);
    Data::SetLong("Balance", 100'000'000);
    Data::SetInt("ResearchPoints", 500);
    ShowFrames();
  }
  void TearDown() override {
    Destroy();
    Upgrades::levelTrackInGame = false;
    Upgrades::gemsInGame = false;
  }

  Upgrades upgrades;
  UpgradesApp app{upgrades};
  Learning research;
  LearningApp learningApp{research};
};

TEST_F(UpgradesAppTest, TheOfficeSectionBuysTheNextLevelAndTheArrowsBrowse) {
  OpenApp(Upgrades::kAppId);
  // Short of points the buy button answers with nothing.
  Data::SetInt("ResearchPoints", 0);
  ASSERT_TRUE(ui.Click(L("buy"))) << ui.Drawn();
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 0);
  EXPECT_EQ(Data::GetLong("Balance"), 100'000'000);

  Data::SetInt("ResearchPoints", 500);
  ASSERT_TRUE(ui.Click(L("buy")));
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 1);
  EXPECT_EQ(Data::GetInt("OfficeCapacity"), 4);
  EXPECT_EQ(Data::GetLong("Balance"), 100'000'000 - Upgrades::kOfficeMoney[1]);
  EXPECT_EQ(upgrades._selOfficeLevel, 2);
  // A second level in one sitting.
  ASSERT_TRUE(ui.Click(L("buy")));
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 2);

  // Back to a bought level: it is not for sale.
  ASSERT_TRUE(ui.Click("##office_previous"));
  EXPECT_EQ(upgrades._selOfficeLevel, 2);
  EXPECT_TRUE(ui.Has(L("bought")));
  EXPECT_FALSE(ui.Has(L("buy")));
  // Two ahead: locked.
  ASSERT_TRUE(ui.Click("##office_next"));
  ASSERT_TRUE(ui.Click("##office_next"));
  EXPECT_EQ(upgrades._selOfficeLevel, 4);
  EXPECT_TRUE(ui.Has(L("locked")));
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 2);

  // Esc closes the window; the close button too.
  ui.PressEscape();
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(hub->appOpened);
  OpenApp(Upgrades::kAppId);
  ASSERT_TRUE(ui.Click("##close " + L("upgrades"))) << ui.Drawn();
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(UpgradesAppTest, TheNewOfficesSectionOpensTheSelectedKindOnce) {
  OpenApp(Upgrades::kAppId);
  ASSERT_TRUE(ui.Click(L("new_offices"))) << ui.Drawn();
  EXPECT_EQ(upgrades._selSection, Upgrades::kNewOfficesSection);
  ASSERT_TRUE(ui.Click("##open_kind1"));
  EXPECT_EQ(upgrades._selOpenOffice, 1);
  ASSERT_TRUE(ui.Click(L("open")));
  EXPECT_TRUE(Data::GetBool("GpuUnlocked"));
  EXPECT_EQ(Data::GetInt("OfficesUnlocked"), 2);
  EXPECT_EQ(Data::GetLong("Balance"), 100'000'000 - 30'000'000);
  EXPECT_TRUE(ui.Has(L("opened")));
  EXPECT_FALSE(ui.Has(L("open")));
  // The open kind (processors) offers nothing to buy either.
  ASSERT_TRUE(ui.Click("##open_kind0"));
  EXPECT_TRUE(ui.Has(L("opened")));
  // Back to the office section.
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click(L("office")));
  EXPECT_EQ(upgrades._selSection, Upgrades::kOfficeSection);
  EXPECT_TRUE(ui.Has(L("buy")));

  // Without the level-track reward the section is behind glass.
  Data::SetBoolSetting("NewOfficesUnlocked", false);
  ui.RunSeconds(0.3f);
  ASSERT_TRUE(ui.Click(L("new_offices")));
  EXPECT_FALSE(ui.Click("##open_kind5"));
  EXPECT_FALSE(ui.Click(L("open")));
  EXPECT_FALSE(Data::GetBool("DiskUnlocked"));
  ui.PressEscape();
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(hub->appOpened);
}

TEST_F(UpgradesAppTest, AClosedKindInTheResearchAppLeadsToItsOfficeAndBack) {
  OpenApp(Learning::kAppId);
  ASSERT_TRUE(ui.Click("##kind9")) << ui.Drawn();
  ASSERT_TRUE(ui.Has(L("open_upgrades"))) << ui.Drawn();
  EXPECT_EQ(research._selectedOffice, 0);
  // The panel holds the clicks meant for the kinds under it.
  EXPECT_TRUE(ui.Click("##kind9"));
  EXPECT_EQ(learningApp.closedKind, 9);
  ui.PressEscape();
  EXPECT_EQ(learningApp.closedKind, -1);
  ASSERT_TRUE(ui.Click("##kind9"));
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_EQ(learningApp.closedKind, -1);
  EXPECT_TRUE(hub->IsOnTop(Learning::kAppId));

  ASSERT_TRUE(ui.Click("##kind9"));
  ASSERT_TRUE(ui.Click(L("open_upgrades")));
  ui.RunSeconds(0.7f);
  ASSERT_TRUE(hub->IsOnTop(Upgrades::kAppId));
  EXPECT_EQ(upgrades._selSection, Upgrades::kNewOfficesSection);
  EXPECT_EQ(upgrades._selOpenOffice, 9);
  ASSERT_TRUE(ui.Click(L("open"))) << ui.Drawn();
  EXPECT_TRUE(Data::GetBool("PCUnlocked"));
  // Closing the upgrades goes back to the research, where the kind now opens.
  ui.PressEscape();
  ui.RunSeconds(0.7f);
  ASSERT_TRUE(hub->IsOnTop(Learning::kAppId));
  ASSERT_TRUE(ui.Click("##kind9"));
  ui.RunSeconds(0.3f);
  EXPECT_EQ(research._selectedOffice, 9);
  EXPECT_EQ(learningApp.closedKind, -1);
}

TEST_F(UpgradesAppTest, BeforeNewOfficesAreEarnedThePanelPointsToTheLevelTrack) {
  Data::SetBoolSetting("NewOfficesUnlocked", false);
  OpenApp(Learning::kAppId);
  ASSERT_TRUE(ui.Click("##kind3"));
  EXPECT_TRUE(ui.Has(L("open_level_track"))) << ui.Drawn();
  EXPECT_FALSE(ui.Has(L("open_upgrades")));
  ASSERT_TRUE(ui.Click(L("close")));
  EXPECT_EQ(learningApp.closedKind, -1);
}

}  // namespace
