// A processor's look pages clicked as a player clicks them: the chip-look
// choice the tutorial holds at its first look, and the one-time design tip,
// closed by its button or by Esc and never shown in the tutorial.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "designer/designer_test_support.h"
#include "designer/designer_ui_support.h"
#include "designer/ui/creation_app.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

class DesignPageTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    Data::SetBool("CpuUnlocked", true);
    Data::SetBool("GpuUnlocked", true);
    creation.hooks.isTraining = [this] { return training; };
  }
  // Names a processor and opens its first design page.
  void OpenDesignPage(int kind = 0) {
    ShowDesignerWindow(ui, creation, app);
    ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, kind, "Zen", "1"));
    ASSERT_TRUE(ui.Click(LanguageController::GetCapString("designer.design"))) << ui.Drawn();
    ui.RunSeconds(0.6f);
    ASSERT_EQ(creation.Page(), creation.CharacteristicPagesCount() + 1);
  }

  bool training = false;
  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
};

TEST_F(DesignPageTest, TheTutorialKeepsTheProcessorAtItsFirstChipLook) {
  for (const bool tutorial : {true, false}) {
    training = tutorial;
    ASSERT_NO_FATAL_FAILURE(OpenDesignPage());
    ASSERT_EQ(creation.DesignValues()[0], 0);
    ui.Click("##up 0");  // refused while it is disabled
    ui.RunFrames(2);
    EXPECT_EQ(creation.DesignValues()[0], tutorial ? 0 : 1) << "tutorial " << tutorial;
    EXPECT_EQ(creation.DesignMaxValues()[0] == 0, tutorial);
    app.Close();
  }
}

TEST_F(DesignPageTest, TheDesignTipShowsOnceOnAProcessorsLookPages) {
  const std::string title = LanguageController::GetCapString("designer.design_tip_title");
  ASSERT_NO_FATAL_FAILURE(OpenDesignPage());
  EXPECT_TRUE(ui.Has(title)) << ui.Drawn();
  EXPECT_TRUE(Data::GetBoolSetting("DesignTip"));
  ASSERT_TRUE(ui.Click(LanguageController::GetCapString("close")));
  EXPECT_FALSE(ui.Has(title));
  EXPECT_TRUE(creation.InCreation());
  // The second look page, and the next design, go without it.
  ASSERT_TRUE(ui.Click(LanguageController::GetCapString("designer.next")));
  ui.RunSeconds(0.6f);
  EXPECT_EQ(creation.Page(), creation.CharacteristicPagesCount() + 2);
  EXPECT_FALSE(ui.Has(title));
  app.Close();
  Creation again;
  CreationApp againApp{again};
  ShowDesignerWindow(ui, again, againApp);
  ASSERT_NO_FATAL_FAILURE(NameDesign(ui, again, 0, "Zen", "2"));
  ASSERT_TRUE(ui.Click(LanguageController::GetCapString("designer.design")));
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(ui.Has(title));
}

TEST_F(DesignPageTest, EscClosesTheDesignTipAndKeepsTheDesign) {
  ASSERT_NO_FATAL_FAILURE(OpenDesignPage());
  ASSERT_TRUE(ui.Has(LanguageController::GetCapString("designer.design_tip_title")));
  ui.PressEscape();
  EXPECT_FALSE(ui.Has(LanguageController::GetCapString("designer.design_tip_title")));
  EXPECT_TRUE(creation.InCreation());
  EXPECT_NE(creation.Page(), 0);
}

TEST_F(DesignPageTest, NoDesignTipInTheTutorialOrForOtherKinds) {
  struct Case {
    bool tutorial;
    int kind;
  };
  for (const Case c : {Case{true, 0}, Case{false, 1}}) {
    training = c.tutorial;
    ASSERT_NO_FATAL_FAILURE(OpenDesignPage(c.kind));
    EXPECT_FALSE(ui.Has(LanguageController::GetCapString("designer.design_tip_title"))) << c.kind;
    EXPECT_FALSE(Data::GetBoolSetting("DesignTip")) << c.kind;
    app.Close();
  }
}

}  // namespace
