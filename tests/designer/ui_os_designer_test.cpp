// The operating-system path and the locked looks clicked as a player clicks
// them: a new system named, designed, its requirements read, its licence
// chosen and its development started; an update of a series; the unlock
// panel of a locked look bought with gems or left by its button and Esc.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>

#include "designer/designer_test_support.h"
#include "designer/designer_ui_support.h"
#include "designer/ui/creation_app.h"
#include "state/custom_math.h"
#include "state/gem_wallet.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class OsDesignerUiTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    for (const std::string& K : Variables::OfficeKeys) {
      Data::SetBool(K + "Unlocked", true);
      for (int i = 0; i < 29; ++i) Data::SetInt(K + "CharLevel" + std::to_string(i), 2);
    }
    Data::SetInt("OfficesUnlocked", 2);
    creation.hooks.payOsDevelopment = [this](int64_t price) {
      paid += price;
      return true;
    };
    creation.hooks.closeApp = [this] { ++closed; };
    app.uiHooks.drawOsPreview = [this](const OsLook& look, ImVec2, ImVec2) { drawnTitle = look.title; };
    app.uiHooks.osPreviewChanged = [this](const OsLook&) { ++changes; };
    ShowDesignerWindow(ui, creation, app);
  }
  // Presses Next until `done` holds.
  bool NextUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 20 && !done(); ++i) {
      if (!ui.Click(L("designer.next"))) return false;
      ui.RunSeconds(0.3f);
    }
    return done();
  }
  void NameNewSystem(const char* name, const char* version) {
    ASSERT_TRUE(ui.Click(Variables::OfficeTitle(6, true)));
    ASSERT_TRUE(ui.Click(L("designer.os_new"))) << ui.Drawn();
    ASSERT_TRUE(ui.Click("##os_name"));
    ui.Type(name);
    ASSERT_TRUE(ui.Click("##os_version"));
    ui.Type(version);
  }

  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
  int64_t paid = 0;
  int closed = 0;
  int changes = 0;
  std::string drawnTitle;
};

TEST_F(OsDesignerUiTest, ANewSystemIsNamedDesignedLicensedAndStarted) {
  ASSERT_NO_FATAL_FAILURE(NameNewSystem("Horizon", "1"));
  // Without a system yet only the new path is offered.
  EXPECT_FALSE(ui.Has(L("designer.os_update")));
  ASSERT_TRUE(ui.Click(creation.OsConfirmButtonText())) << ui.Drawn();
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(creation.InCreation());
  EXPECT_EQ(drawnTitle, "Horizon 1");  // the desktop draws the system being designed
  EXPECT_GT(changes, 0);
  // The look pages lead to the requirements, and those to the licence.
  ASSERT_TRUE(NextUntil([&] { return creation.InSystemRequirements(); })) << ui.Drawn();
  ASSERT_TRUE(NextUntil([&] { return creation.Page() == creation.PricePage(); }));
  ASSERT_TRUE(ui.Click(L("designer.os_paid")));
  EXPECT_EQ(creation.OsLicenseType(), 2);
  const int price = creation.Price();
  ASSERT_TRUE(ui.Click("+10$")) << ui.Drawn();
  EXPECT_EQ(creation.Price(), price + 10);
  ASSERT_TRUE(ui.Click(L("private")));
  EXPECT_FALSE(ui.Has("+10$"));  // a private system has no price
  EXPECT_FALSE(creation.NegotiationButtonShown());
  ASSERT_TRUE(ui.Click(L("free")));
  EXPECT_TRUE(ui.Has(L("designer.negotiation_settings")));
  const std::string create = L("create") + " (-" + CustomMath::FormatInt(creation.OsDevelopmentPrice()) + "$)";
  ASSERT_TRUE(ui.Click(create)) << ui.Drawn();
  EXPECT_EQ(Data::GetInt("OSAmount"), 1);
  EXPECT_EQ(Data::GetString("OSName0"), "Horizon 1");
  EXPECT_EQ(Data::GetInt("OSLicenseType0"), 1);
  EXPECT_EQ(paid, creation.OsDevelopmentPrice());
}

TEST_F(OsDesignerUiTest, AnUpdateStepsThroughTheSeriesAndRefusesAVersionItHas) {
  Data::SetStringArray("OSNames", {"Doors", "Gates"});
  Data::SetString("OSVersion0", "1");
  Data::SetString("OSVersion1", "7");
  Data::SetInt("OSAmount", 2);
  Data::SetString("OSName0", "Doors 1");
  Data::SetString("OSName1", "Gates 7");
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(6, true)));
  ASSERT_TRUE(ui.Click(L("designer.os_update"))) << ui.Drawn();
  EXPECT_TRUE(ui.Has(L("designer.os_update")));
  ASSERT_TRUE(ui.Click("##os_series_next"));
  EXPECT_EQ(creation.OsSeriesDisplay(), "Gates (7)");
  ASSERT_TRUE(ui.Click("##os_series_next"));
  EXPECT_EQ(creation.OsSelected(), 0);
  ASSERT_TRUE(ui.Click("##os_series_back"));
  ASSERT_TRUE(ui.Click("##os_version"));
  ui.Type("7");
  EXPECT_EQ(creation.OsNameMessage(), "version_name_used");
  EXPECT_FALSE(ui.Click(creation.OsConfirmButtonText()));  // shown but not pressable
  ui.Type("b");
  ASSERT_TRUE(ui.Click(creation.OsConfirmButtonText())) << ui.Drawn();
  EXPECT_TRUE(creation.InCreation());
  EXPECT_EQ(creation.OsSeriesName(), "Gates");
  // Esc steps out of the design, and on the name page closes the designer.
  ui.PressEscape();
  EXPECT_EQ(creation.Page(), 0);
  ui.PressEscape();
  EXPECT_EQ(closed, 1);
}

TEST_F(OsDesignerUiTest, TheRequirementsButtonOpensItsViewAndSectionsLeaveIt) {
  ASSERT_NO_FATAL_FAILURE(NameNewSystem("Horizon", "1"));
  ASSERT_TRUE(ui.Click(creation.OsConfirmButtonText()));
  ui.RunSeconds(0.5f);
  ASSERT_TRUE(ui.Click(L("designer.system_requirements"))) << ui.Drawn();
  EXPECT_TRUE(creation.InSystemRequirements());
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(ui.Click(L("designer.characteristics")));
  EXPECT_FALSE(creation.InSystemRequirements());
  EXPECT_EQ(creation.Page(), 1);
}

TEST_F(OsDesignerUiTest, ALockedLookIsBoughtWithGemsOrItsPanelLeft) {
  ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, 0, "Falcon", "X1"));
  ASSERT_TRUE(NextUntil([&] { return creation.Page() > creation.CharacteristicPagesCount(); }));
  app.SetDesignValue(0, 6);  // a chip look the profile does not own
  ui.RunFrames(2);
  EXPECT_FALSE(app.Preview().designAvailable);
  EXPECT_FALSE(creation.Errors().empty());
  ASSERT_TRUE(ui.Click(L("unlock"))) << ui.Drawn();
  ASSERT_TRUE(app.UnlockOpen());
  // Esc and the cancel button leave the panel; the look stays locked.
  ui.PressEscape();
  EXPECT_FALSE(app.UnlockOpen());
  EXPECT_GT(creation.Page(), 0);
  ASSERT_TRUE(ui.Click(L("unlock")));
  ASSERT_TRUE(ui.Click(L("cancel"))) << ui.Drawn();
  EXPECT_FALSE(app.UnlockOpen());
  // Without gems the purchase is refused.
  const std::string buy = L("unlock") + " (-" + std::to_string(DesignUnlocks::Price(DesignUnlocks::CpuDesign, 6)) +
                          " " + LanguageController::GetString("gems") + ")";
  ASSERT_TRUE(ui.Click(L("unlock")));
  ASSERT_TRUE(ui.Click(buy)) << ui.Drawn();
  EXPECT_TRUE(app.UnlockOpen());
  EXPECT_FALSE(Data::GetBoolSetting("CpuDesignUnlocked6"));
  GemWallet::Add(500);
  ASSERT_TRUE(ui.Click(buy));
  EXPECT_FALSE(app.UnlockOpen());
  EXPECT_TRUE(Data::GetBoolSetting("CpuDesignUnlocked6"));
  EXPECT_EQ(GemWallet::Balance(), 500 - DesignUnlocks::Price(DesignUnlocks::CpuDesign, 6));
  ui.RunFrames(2);
  EXPECT_TRUE(app.Preview().designAvailable);
  EXPECT_TRUE(creation.Errors().empty());
  EXPECT_FALSE(ui.Has(L("unlock")));
}

}  // namespace
