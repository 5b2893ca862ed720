// The staff window's confirmations clicked as a player clicks them: the
// two-press fire (the price first, a page turn takes it back) and the study
// list with its way back.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "management/employees.h"
#include "management/ui/employees_app.h"
#include "management/ui/management_gallery.h"
#include "staff_fixture.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"

namespace {

std::string L(const char* key) { return LanguageController::GetCapString(key); }

class StaffDialogsTest : public StaffTest {
 protected:
  void SetUp() override {
    StaffTest::SetUp();
    ManagementGallery::PrepareEmployeesDemo();
    Data::SetLong("Balance", 100000000);
  }
  // Draws `app` in a window as the desktop does.
  void Show(App& app) {
    ui.SetFrame([&app](float) {
      ImGui::SetNextWindowPos(ImVec2(0, 0));
      ImGui::SetNextWindowSize(ImVec2(1200, 700));
      ImGui::Begin("app");
      app.Draw();
      ImGui::End();
    });
    ui.RunSeconds(0.6f);
  }

  UiHarness ui;
  Employees staff;
};

TEST_F(StaffDialogsTest, FiringAsksFirstAndAPageTurnTakesTheQuestionBack) {
  EmployeesApp app(staff);
  app.Start();
  app.Open();
  Show(app);
  const size_t before = EmployeeLists::MyEmployees.size();
  ASSERT_TRUE(ui.Click(L("fire"))) << ui.Drawn();
  EXPECT_TRUE(app._fireCompensationShown);
  EXPECT_FALSE(ui.Has(L("fire")));  // the button shows the compensation now
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), before);
  ASSERT_TRUE(ui.Click("##next")) << ui.Drawn();
  ui.RunSeconds(0.6f);
  EXPECT_FALSE(app._fireCompensationShown);
  ASSERT_TRUE(ui.Click(L("fire")));
  ui.RunSeconds(0.6f);
  const std::string price = "-" +
                            CustomMath::FormatInt3Symbols(Employees::FireCompensation(
                                EmployeeLists::MyEmployees[static_cast<size_t>(app._selectedEmployee)])) +
                            "$";
  ASSERT_TRUE(ui.Click(price)) << ui.Drawn();
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), before - 1);
}

TEST_F(StaffDialogsTest, TheStudyListGoesBackByItsButton) {
  EmployeesApp app(staff);
  app.Start();
  app.Open();
  Show(app);
  // The first person who may study.
  while (!Employees::CanStudy(EmployeeLists::MyEmployees[static_cast<size_t>(app._selectedEmployee)])) {
    ASSERT_TRUE(ui.Click("##next")) << ui.Drawn();
    ui.RunSeconds(0.6f);
  }
  ASSERT_TRUE(ui.Click(L("study"))) << ui.Drawn();
  EXPECT_TRUE(app._studyOpen);
  ui.RunSeconds(0.6f);
  ASSERT_TRUE(ui.Click(L("back"))) << ui.Drawn();
  EXPECT_FALSE(app._studyOpen);
}

}  // namespace
