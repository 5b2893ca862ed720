// A processor's look pages clicked as a player clicks them: the chip-look
// choice the tutorial holds at its first look, and the one-time design tip.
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
    creation.hooks.isTraining = [this] { return training; };
  }
  // Names a processor and opens its first design page.
  void OpenDesignPage() {
    ShowDesignerWindow(ui, creation, app);
    ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, 0, "Zen", "1"));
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

}  // namespace
