// The device buttons of the designer's preview, clicked as a player clicks
// them: a laptop's power button does nothing before every part is chosen,
// then lights and darkens its screen; full screen opens and closes by its
// button and by Esc (a zoom first), refuses a second switch within half a
// second, and a standard PC's power button boots its system over the view
// until its close button or Esc.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "designer/designer_test_support.h"
#include "designer/ui/creation_app.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class DevicePowerUiTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    LanguageController::UpdateLanguage();
    for (const std::string& K : Variables::OfficeKeys) Data::SetBool(K + "Unlocked", true);
    app.Start();
    app.Open();
    ui = std::make_unique<UiHarness>([this](float) {
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1500, 860));
      ImGui::Begin("Designer", nullptr, ImGuiWindowFlags_NoDecoration);
      app.Draw();
      ImGui::End();
    });
  }
  void TearDown() override {
    ui.reset();
    LanguageController::Reset();
    DesignerTest::TearDown();
  }
  // Names a device of `kind` and opens its characteristics.
  void Begin(int kind, int pcType = 0) {
    // The designer's name page offers devices once their parts pages exist;
    // the designer itself designs them already.
    creation.SelectOffice(kind);
    if (kind == 9) creation.SelectPCType(pcType);
    app.TypeSeries("Aero");
    app.TypeModel("X1");
    ASSERT_EQ(app.Confirm(), Creation::ConfirmResult::Started) << creation.NameMessage();
    creation.Update(1.0f);
    creation.ClickCreationSectionButton(Creation::SectionCharacteristics);
    ui->RunFrames(2);
  }
  void ChooseEveryPart() {
    for (size_t i = 0; i < creation.ComponentsSelectedArr().size(); ++i)
      creation.SetComponent(static_cast<int>(i), -1, 0);
    ASSERT_TRUE(creation.ComponentsSelected());
  }

  Creation creation;
  CreationApp app{creation};
  std::unique_ptr<UiHarness> ui;
};

TEST_F(DevicePowerUiTest, LaptopPowerAndFullScreenWithZoom) {
  Begin(7);
  DevicePower& power = app.Power();
  ASSERT_TRUE(ui->Click(L("browser_power"))) << ui->Drawn();
  EXPECT_FALSE(power.laptopOn);  // parts missing
  ChooseEveryPart();
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_TRUE(power.laptopOn);
  EXPECT_EQ(app.Preview().laptopView, ComponentDesigns::kFront);  // the screen faces the player
  ui->RunSeconds(3.0f);                                           // past the boot picture
  ASSERT_TRUE(ui->Click(L("browser_power")));
  EXPECT_FALSE(power.laptopOn);

  // The view tabs turn the laptop.
  ASSERT_TRUE(ui->Click(L("laptop_view_side")));
  EXPECT_EQ(app.Preview().laptopView, ComponentDesigns::kSide);

  ASSERT_TRUE(ui->Click(L("browser_full_screen")));
  EXPECT_TRUE(power.fullScreen);
  EXPECT_FALSE(ui->Has(L("designer.next")));  // the panels are hidden
  ASSERT_TRUE(ui->Click(L("browser_leave_full_screen")));
  EXPECT_TRUE(power.fullScreen);  // within the half second: refused
  ui->RunSeconds(0.6f);
  ASSERT_TRUE(ui->Click(L("browser_zoom")));
  EXPECT_TRUE(power.laptopFullScreen);
  EXPECT_TRUE(power.laptopOn);  // zooming switches the screen on
  ui->PressEscape();            // out of the zoom first
  EXPECT_FALSE(power.laptopFullScreen);
  EXPECT_TRUE(power.fullScreen);
  ui->PressEscape();
  EXPECT_FALSE(power.fullScreen);
  EXPECT_TRUE(ui->Has(L("designer.next")));
  ui->RunSeconds(0.6f);
  ASSERT_TRUE(ui->Click(L("browser_full_screen")));
  ui->RunSeconds(0.6f);
  ASSERT_TRUE(ui->Click(L("browser_leave_full_screen")));
  EXPECT_FALSE(power.fullScreen);
  // The zoom's screen stays on out of full screen; another page switches it off.
  ASSERT_TRUE(power.laptopOn);
  creation.Update(1.0f);
  creation.ClickCreationSectionButton(Creation::SectionDesign);
  ui->RunFrames(2);
  EXPECT_FALSE(power.laptopOn);
}

TEST_F(DevicePowerUiTest, FullScreenIsRefusedOnThePartsAndPricePages) {
  Begin(7);
  creation.Update(1.0f);
  creation.ClickCreationSectionButton(Creation::SectionPrice);
  ui->RunFrames(2);
  app.Power().FullScreen();
  EXPECT_FALSE(app.Power().fullScreen);
}

TEST_F(DevicePowerUiTest, ATowerBootsOverTheViewUntilClosed) {
  Begin(9, 0);
  ChooseEveryPart();
  DevicePower& power = app.Power();
  ASSERT_TRUE(ui->Click(L("browser_power"))) << ui->Drawn();
  EXPECT_TRUE(power.pcPreviewOn);
  ASSERT_TRUE(ui->Click(L("close")));
  EXPECT_FALSE(power.pcPreviewOn);
  ASSERT_TRUE(ui->Click(L("browser_power")));
  ui->PressEscape();
  EXPECT_FALSE(power.pcPreviewOn);
  EXPECT_TRUE(creation.CreationStarted());  // that Esc was the system's, not the designer's
}

}  // namespace
