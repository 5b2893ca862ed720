// The designer's own dialogs clicked as a player clicks them: the colour
// picker of a look page and the negotiation settings of the price page each
// close by their button and by Esc, and an Esc that closes one of them does
// not also step out of the design.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>

#include "designer/designer_test_support.h"
#include "designer/designer_ui_support.h"
#include "designer/ui/creation_app.h"
#include "management/upgrades.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

// A button's label as the designer shows it (these tests run with or
// without the text table).
std::string L(const char* key) { return LanguageController::GetCapString(key); }

class DesignerDialogsTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    for (const std::string& K : Variables::OfficeKeys) Data::SetBool(K + "Unlocked", true);
    Data::SetInt("OfficesUnlocked", 2);       // a second office offers the negotiations
    Data::SetBoolSetting("DesignTip", true);  // the one-time design tip was read before
    ShowDesignerWindow(ui, creation, app);
    // A processor named and its design started.
    ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, 0, "Falcon", "X1"));
    ASSERT_TRUE(creation.InCreation());
  }
  // Presses Next until `done` holds (the designer ignores a second press
  // within a quarter of a second, so each page is read a moment).
  bool NextUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 12 && !done(); ++i) {
      if (!ui.Click(L("designer.next"))) return false;
      ui.RunSeconds(0.3f);
    }
    return done();
  }
  // The id of the first colour swatch on the page, or empty.
  std::string FirstSwatch() const {
    for (int slot = 0; slot < 16; ++slot)
      if (ui.Has("##swatch " + std::to_string(slot))) return "##swatch " + std::to_string(slot);
    return {};
  }

  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
};

TEST_F(DesignerDialogsTest, TheColourPickerClosesByDoneOrEscAndTheDesignStays) {
  ASSERT_TRUE(NextUntil([&] { return !FirstSwatch().empty(); })) << ui.Drawn();
  const std::string swatch = FirstSwatch();
  const int page = creation.Page();
  ASSERT_TRUE(ui.Click(swatch));
  ASSERT_TRUE(ui.Has(L("designer.done"))) << ui.Drawn();
  ASSERT_TRUE(ui.Click(L("designer.done")));
  EXPECT_FALSE(ui.Has(L("designer.done")));

  ASSERT_TRUE(ui.Click(swatch));
  ASSERT_TRUE(ui.Has(L("designer.done")));
  ui.PressEscape();
  EXPECT_FALSE(ui.Has(L("designer.done")));
  EXPECT_EQ(creation.Page(), page);
  // With the picker gone, Esc steps out of the design to the name page, as
  // the cancel button does.
  ui.PressEscape();
  EXPECT_EQ(creation.Page(), 0);
}

TEST_F(DesignerDialogsTest, TheNegotiationSettingsCloseByDoneOrEscAndTheDesignStays) {
  ASSERT_TRUE(NextUntil([&] { return ui.Has(L("designer.start_development")); })) << ui.Drawn();
  ASSERT_TRUE(creation.NegotiationButtonShown());
  ASSERT_TRUE(ui.Click(L("designer.negotiation_settings")));
  ASSERT_TRUE(ui.Has(L("designer.done"))) << ui.Drawn();
  // The settings are modal: the start button under them takes no click.
  ASSERT_TRUE(ui.Click(L("designer.start_development")));
  EXPECT_TRUE(creation.InCreation());
  EXPECT_TRUE(ui.Has(L("designer.done")));
  ASSERT_TRUE(ui.Click(L("designer.done")));
  EXPECT_FALSE(ui.Has(L("designer.done")));

  ASSERT_TRUE(ui.Click(L("designer.negotiation_settings")));
  const int page = creation.Page();
  ui.PressEscape();
  EXPECT_FALSE(ui.Has(L("designer.done")));
  EXPECT_EQ(creation.Page(), page);
}

// A kind whose office is closed: the designer shows where to open it, the
// level track until new offices can be bought, the upgrades app after, and
// the notice closes by its button or Esc without leaving the designer.
class ClosedOfficeNoticeTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    Data::SetBool("CpuUnlocked", true);
    Upgrades::levelTrackInGame = true;
    creation.hooks.closeApp = [this] { ++closed; };
    ShowDesignerWindow(ui, creation, app);
  }
  void TearDown() override { Upgrades::levelTrackInGame = false; }
  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
  int closed = 0;
};

TEST_F(ClosedOfficeNoticeTest, PointsToWhereTheOfficeOpensAndClosesByButtonOrEsc) {
  for (const bool newOffices : {false, true}) {
    SCOPED_TRACE(newOffices);
    Data::SetBoolSetting("NewOfficesUnlocked", newOffices);
    ASSERT_TRUE(ui.Click(Variables::OfficeTitle(5, true))) << ui.Drawn();
    ASSERT_TRUE(ui.Has(L(newOffices ? "open_upgrades" : "open_level_track"))) << ui.Drawn();
    EXPECT_FALSE(ui.Has(L(newOffices ? "open_level_track" : "open_upgrades")));
    EXPECT_EQ(creation.OfficeID(), 0);
    ASSERT_TRUE(ui.Click(L("close")));
    EXPECT_FALSE(ui.Has(L("close")));

    ASSERT_TRUE(ui.Click(Variables::OfficeTitle(5, true)));
    ASSERT_TRUE(ui.Has(L("close")));
    ui.PressEscape();
    EXPECT_FALSE(ui.Has(L("close")));
    EXPECT_EQ(closed, 0);  // that Esc was the notice's, not the designer's

    ASSERT_TRUE(ui.Click(Variables::OfficeTitle(5, true)));
    ASSERT_TRUE(ui.Click(L(newOffices ? "open_upgrades" : "open_level_track")));
    EXPECT_FALSE(ui.Has(L("close")));
  }
}

}  // namespace
