// The Employees and research windows: the card browser's rules (clamped
// pages, the two-press fire, the list moving up under the card after a hire
// or a firing), every section drawn headless with the gallery's company, and
// the office's point bubbles.
#include <gtest/gtest.h>
#include <imgui.h>

#include "management/employees.h"
#include "management/learning.h"
#include "management/ui/employees_app.h"
#include "management/ui/learning_app.h"
#include "management/ui/management_gallery.h"
#include "management/ui/office_view.h"
#include "management/ui/portrait.h"
#include "platform/ui/headless.h"
#include "simulation/finance_controller.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace {
class StaffAppsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    FinanceController::Difficulty = 0;
    ManagementGallery::PrepareEmployeesDemo();
  }
  void TearDown() override { Data::ResetAll(); }
  Employees staff;
  Learning research;
};
}  // namespace

TEST_F(StaffAppsTest, FiringShowsThePriceFirstAndTheNextPersonMovesUp) {
  EmployeesApp app(staff);
  app.Start();
  app._delay = 0;
  app._selectedEmployee = 2;
  app.ChangePage(0);
  const Employee next = EmployeeLists::MyEmployees[3];
  Data::SetLong("Balance", 100000000);
  app.FireEmployee();
  EXPECT_TRUE(app._fireCompensationShown);
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 4u);
  app.ChangePage(0);  // a page turn puts "fire" back
  EXPECT_FALSE(app._fireCompensationShown);
  app.FireEmployee();
  app.FireEmployee();
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 3u);
  ASSERT_TRUE(app._markedEmployee.has_value());
  app.ChangePage(1);
  EXPECT_EQ(app._selectedEmployee, 2);
  EXPECT_EQ(EmployeeLists::MyEmployees[2], next);
  app.ChangePage(1);  // the end of the list: no wrap-around
  EXPECT_EQ(app._selectedEmployee, 2);
}

TEST_F(StaffAppsTest, ThePagerCountsAnEmptyStaffAfterTheLastPersonIsFired) {
  EmployeesApp app(staff);
  app.Start();
  app._delay = 0;
  EmployeeLists::MyEmployees.resize(1);
  Data::SetLong("Balance", 100000000);
  app.ChangePage(0);
  EXPECT_EQ(app.PagerText(), "1 / 1");
  app.FireEmployee();
  app.FireEmployee();
  ASSERT_TRUE(EmployeeLists::MyEmployees.empty());
  ASSERT_TRUE(app._markedEmployee.has_value());  // the card still shows who left
  EXPECT_EQ(app.PagerText(), "0 / 0");
  app.ChangePage(-1);
  EXPECT_EQ(app.PagerText(), "0 / 0");
}

TEST_F(StaffAppsTest, HireIsOffWithTheReasonWhileTheOfficeIsFull) {
  LanguageController::UpdateLanguage();
  EmployeesApp app(staff);
  app.Start();
  app._delay = 0;
  app.SelectSection(1);
  const int staffCount = static_cast<int>(EmployeeLists::MyEmployees.size());
  Data::SetInt("OfficeCapacity", staffCount + 1);
  EXPECT_EQ(app.HireBlockedText(), "");
  Data::SetInt("OfficeCapacity", staffCount);
  EXPECT_EQ(app.HireBlockedText(), LanguageController::GetCapString("office_full_hire"));
  EXPECT_TRUE(LanguageController::HasKey("office_full_hire"));
  // The card with the greyed button and its reason draws.
  HeadlessImGui ui;
  for (int f = 0; f < 3; ++f) {
    ui.NewFrame(0.1f);
    ImGui::SetNextWindowSize(ImVec2(1200, 700));
    ImGui::Begin("app");
    app.Draw();
    ImGui::End();
    EXPECT_GT(ui.EndFrame(), 100);
  }
}

TEST_F(StaffAppsTest, HiringShowsTheMarkAndTheOfficeLimitHolds) {
  EmployeesApp app(staff);
  app.Start();
  app._delay = 0;
  app.SelectSection(1);
  app._delay = 0;
  app._selectedEmployee = 1;
  app.ChangePage(0);
  const size_t candidates = EmployeeLists::FreeSearchEmployees.size();
  app.HireEmployee();
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 5u);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), candidates - 1);
  ASSERT_TRUE(app._markedEmployee.has_value());
  EXPECT_TRUE(app._markedHired);
  // Pressing hire again on the marked card hires nobody else.
  Data::SetInt("OfficeCapacity", 5);
  app.ChangePage(1);
  app.HireEmployee();
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 5u);
}

TEST_F(StaffAppsTest, EverySectionAndTheResearchAppDraw) {
  HeadlessImGui ui;
  EmployeesApp employeesApp(staff);
  LearningApp learningApp(research);
  Data::SetBool("CpuUnlocked", true);
  employeesApp.Start();
  learningApp.Start();
  employeesApp.Open();
  learningApp.Open();
  auto frame = [&](App& app) {
    ui.NewFrame(0.1f);
    ImGui::SetNextWindowSize(ImVec2(1200, 700));
    ImGui::Begin("app");
    app.Draw();
    ImGui::End();
    return ui.EndFrame();
  };
  for (int section : {0, 1, 2}) {
    employeesApp._delay = 0;
    employeesApp.SelectSection(section);
    for (int i = 0; i < 3; ++i) EXPECT_GT(frame(employeesApp), 100) << "section " << section;
  }
  employeesApp.OpenPayedSearchEmployees();
  EXPECT_TRUE(employeesApp._payedSearchListOpened);
  EXPECT_GT(frame(employeesApp), 100);
  employeesApp._delay = 0;
  employeesApp.SelectSection(0);
  employeesApp._delay = 0;
  employeesApp.OpenStudy();
  EXPECT_GT(frame(employeesApp), 100);
  EmployeeLists::MyEmployees.clear();
  employeesApp.ChangePage(0);
  EXPECT_GT(frame(employeesApp), 100);  // the no-employees text
  EXPECT_GT(frame(learningApp), 100);
  employeesApp.OpenInfo();
  EXPECT_NE(employeesApp.infoText.find("0/8"), std::string::npos);
}

TEST_F(StaffAppsTest, OfficeBubblesFollowTheDaysPointsAndFade) {
  OfficeView office(staff);
  Data::SetInt("OfficeCapacity", 2);
  office.GeneratePoints(0, 5, 3);  // two bubbles drifting apart
  office.GeneratePoints(1, 4, 0);
  office.GeneratePoints(5, 4, 4);  // beyond the desks: points without bubbles
  office.GeneratePoints(1, 0, 0);
  EXPECT_EQ(office.BubbleCount(), 3u);
  HeadlessImGui ui;
  ui.NewFrame();
  ImGui::SetNextWindowSize(ImVec2(1000, 600));
  ImGui::Begin("office");
  office.Draw(ImGui::GetCursorScreenPos(), ImVec2(900, 400));
  ImGui::End();
  EXPECT_GT(ui.EndFrame(), 100);
  for (int i = 0; i < 30; ++i) office.Update(0.1f);  // the longest lives 1.2 x 1.75 s
  EXPECT_EQ(office.BubbleCount(), 0u);
  // The seat's holiday button rests the person.
  EmployeeLists::MyEmployees[1].energy = 20;
  office.HolidayClick(1);
  EXPECT_EQ(EmployeeLists::MyEmployees[1].energy, 100.0f);
  EXPECT_GT(EmployeeLists::MyEmployees[1].holiday_total, 0);
}

// An employee's kind badge reads in the player's language, as the research
// tiles do (a Spanish power-supply specialist's badge read "PSU").
TEST_F(StaffAppsTest, AKindBadgeReadsInThePlayersLanguage) {
  const bool wasLoaded = LanguageController::Inited();
  struct Case {
    int language;
    int kind;
    const char* badge;
  };
  for (const Case& c :
       {Case{0, 4, "PSU"}, Case{4, 4, "Fuente"}, Case{4, 7, "Portátil"}, Case{2, 4, "Netzteil"}, Case{1, 0, "ЦП"}}) {
    Data::Language = c.language;
    LanguageController::UpdateLanguage();
    EXPECT_EQ(Portrait::KindShortName(c.kind), c.badge) << c.language << " " << c.kind;
  }
  EXPECT_EQ(Portrait::KindShortName(10), "");
  Data::Language = 0;
  if (wasLoaded)
    LanguageController::UpdateLanguage();
  else
    LanguageController::Reset();
}
