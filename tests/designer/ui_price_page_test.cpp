// The price page's category cards clicked as a player clicks them: each
// moves the price into its category, and a category no price of the range
// reaches cannot be clicked.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "designer/designer_test_support.h"
#include "designer/designer_ui_support.h"
#include "designer/ui/creation_app.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class PricePageTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    InstallPlayable();
    Data::SetBool("CpuUnlocked", true);
    ShowDesignerWindow(ui, creation, app);
    ASSERT_NO_FATAL_FAILURE(NameDesign(ui, creation, 0, "Zen", "1"));
    ASSERT_TRUE(ui.Click(L("designer.price"))) << ui.Drawn();
    ui.RunSeconds(0.6f);
    ASSERT_EQ(creation.Page(), creation.PricePage());
    ASSERT_GT(creation.ProductionCost(), 0);
  }

  UiHarness ui;
  Creation creation;
  CreationApp app{creation};
};

TEST_F(PricePageTest, ACategoryCardSetsAPriceInItsCategory) {
  // The best processor sells at four times this one's cost: every category
  // lies within one to five times the cost.
  const int cost = creation.ProductionCost();
  Data::SetInt("CpuMaxPrice", 4 * cost);
  for (const int c : {2, 0, 1}) {
    ASSERT_TRUE(ui.Click(L(Variables::PriceCategoryKeys[static_cast<size_t>(c)].c_str()))) << c;
    ui.RunFrames(2);
    EXPECT_EQ(creation.PriceCategory(), c);
    EXPECT_EQ(Variables::PriceCategory(0, creation.Price()), c);
    EXPECT_GE(creation.Price(), cost);
    EXPECT_LE(creation.Price(), 5 * cost);
  }
  // The middle of the medium prices: (2 cost + 1 + 3 cost) / 2.
  EXPECT_EQ(creation.Price(), (2 * cost + 1 + 3 * cost) / 2);
}

TEST_F(PricePageTest, ACategoryOutOfReachCannotBeClicked) {
  // The best processor sells below this one's cost: no price is cheap or medium.
  Data::SetInt("CpuMaxPrice", creation.ProductionCost() / 2);
  ui.RunFrames(2);
  const int before = creation.Price();
  EXPECT_FALSE(ui.Click(L("cheap")));
  EXPECT_FALSE(ui.Click(L("medium")));
  EXPECT_EQ(creation.Price(), before);
  EXPECT_TRUE(ui.Click(L("expensive")));
}

}  // namespace
