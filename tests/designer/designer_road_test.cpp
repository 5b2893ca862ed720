// The designer in the whole game, played with the mouse from a new company:
// the ways a player leaves and reopens it must always bring its panels back.
#include <gtest/gtest.h>

#include <utility>

#include "designer/creation.h"
#include "designer/ui/creation_app.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/variables.h"
#include "test_support/clicking_game.h"

namespace {

class DesignerRoadTest : public ClickingGame {
 protected:
  // A new company past the tutorial, with laptops open to it.
  void SetUp() override {
    ClickingGame::SetUp();
    ASSERT_TRUE(FoundCompany("Road Works"));
    ASSERT_TRUE(Press("Skip tutorial"));
    Data::SetBool("LaptopUnlocked", true);
  }
  // Designer, Laptops, a name, and Next through every part slot to the
  // laptop's characteristics.
  void NameALaptopAndPickItsParts() {
    ASSERT_TRUE(Press("Designer")) << ui.Drawn();
    ASSERT_TRUE(Press(Variables::OfficeTitle(7, true)));
    for (const auto& [field, text] : {std::pair{"##series", "Aero"}, std::pair{"##model", "1"}}) {
      ASSERT_TRUE(Press(field));
      ui.Type(text);
    }
    ASSERT_NE(Creation::Instance, nullptr);
    Creation& designer = *Creation::Instance;
    ASSERT_TRUE(Press(designer.ConfirmButtonText()));
    ui.RunSeconds(0.3f);
    ASSERT_TRUE(designer.InComponents());
    for (int slot = 0; slot < 10 && designer.InComponents(); ++slot) {
      ASSERT_TRUE(Press("Next"));
      ui.RunSeconds(0.3f);
    }
    ASSERT_FALSE(designer.InComponents());
    ASSERT_TRUE(designer.ComponentsSelected());
  }
};

TEST_F(DesignerRoadTest, ClosingTheDesignerInFullScreenReopensItWithItsPanels) {
  NameALaptopAndPickItsParts();
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(Press("Design"));
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(Press("Full screen"));
  EXPECT_FALSE(ui.Has("Next"));  // the panels give way to the laptop
  ASSERT_TRUE(Press("##close Designer"));
  ui.RunSeconds(1.0f);
  ASSERT_TRUE(Press("Designer"));
  ui.RunSeconds(1.0f);
  // The name page again, with its kind buttons; Esc closes it as always.
  EXPECT_TRUE(ui.Has(Variables::OfficeTitle(0, true))) << ui.Drawn();
  EXPECT_FALSE(ui.Has("Leave full screen"));
  ui.PressEscape();
  ui.RunSeconds(1.0f);
  EXPECT_FALSE(UIController::Instance->IsOnTop(CreationApp::kAppId));
}

TEST_F(DesignerRoadTest, FullScreenIsLeftByItsButtonAndByEsc) {
  NameALaptopAndPickItsParts();
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(Press("Design"));
  for (const bool byEsc : {false, true}) {
    ui.RunSeconds(0.6f);
    ASSERT_TRUE(Press("Full screen"));
    ui.RunSeconds(0.6f);
    if (byEsc) {
      ui.PressEscape();
    } else {
      ASSERT_TRUE(Press("Leave full screen"));
    }
    ui.RunSeconds(0.3f);
    EXPECT_TRUE(ui.Has("Next")) << (byEsc ? "Esc" : "button") << ui.Drawn();
  }
}

TEST_F(DesignerRoadTest, TheDevelopmentNoticeIsGoneWhenTheDesignerOpensAgain) {
  ASSERT_TRUE(Press("Designer")) << ui.Drawn();
  ASSERT_TRUE(Press(Variables::OfficeTitle(0, true)));
  for (const auto& [field, text] : {std::pair{"##series", "Road"}, std::pair{"##model", "7"}}) {
    ASSERT_TRUE(Press(field));
    ui.Type(text);
  }
  ASSERT_TRUE(Press(Creation::Instance->ConfirmButtonText()));
  for (int page = 0; page < 12 && !ui.Has("Start development"); ++page) {
    ASSERT_TRUE(Press("Next"));
    ui.RunSeconds(0.3f);
  }
  ASSERT_TRUE(Press("Start development"));
  ui.RunSeconds(1.0f);
  ASSERT_FALSE(UIController::Instance->IsOnTop(CreationApp::kAppId));
  // Days later the designer opens on a fresh name page, without the notice.
  ui.RunSeconds(5.0f);
  ASSERT_TRUE(Press("Designer"));
  ui.RunSeconds(0.5f);
  EXPECT_FALSE(ui.Has("Development started: see the list on the left")) << ui.Drawn();
}

}  // namespace
