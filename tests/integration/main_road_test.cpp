// The main road of a game, played headless on the shipped content: a new
// company from the main menu, a first hire, a processor designed, developed
// by the staff's daily points, released (presentation, production run,
// rating, reviews, benchmarks) and sold, then saved and loaded back. Each
// step checks what the player would see change, so a break in the wiring
// between the parts of the game shows up here even when each part passes
// its own tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "management/employee_lists.h"
#include "platform/key_value_store.h"
#include "test_support/road_fixture.h"

namespace {

constexpr int64_t kStartBalance = 15000000;

class MainRoadTest : public ::testing::Test {
 protected:
  RoadFixture game;
};

TEST_F(MainRoadTest, NewCompanyToProductOnSaleAndBackFromTheSave) {
  // ---- 1. A new game from the main menu ------------------------------------
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(game.scenesLoaded.back(), "MainScene");
  const int slot = Data::SaveId();
  EXPECT_EQ(slot, 0);
  EXPECT_TRUE(KeyValueStore::Instance().HasKey("save-" + std::to_string(slot)));
  EXPECT_EQ(Data::GetLong("Balance"), kStartBalance);
  EXPECT_EQ(Data::GetString("CompanyName"), "Road Works");
  EXPECT_EQ(Data::GetInt("GameMode"), 0);
  EXPECT_FALSE(Data::GetBool("IsLongMode"));
  EXPECT_EQ(TimeController::GetDateString(), "01.01.2012");
  EXPECT_EQ(TimeController::TotalDays, 1);
  ASSERT_TRUE(Data::IsDatabaseLoaded());
  EXPECT_GT(Data::ComponentCharsNumber(0), 0);
  // The 23 rivals: each with a value and fans, and makers of processors.
  for (int c = 0; c < Data::COMPANY_COUNT; ++c) {
    EXPECT_GT(Data::GetLong("CompanyPrice" + std::to_string(c)), 0) << c;
    EXPECT_FALSE(Data::COMPANY_NAMES[static_cast<size_t>(c)].empty()) << c;
  }
  EXPECT_FALSE(Data::GetIntArray("CpuCompanies").empty());

  // ---- 2. Staff -------------------------------------------------------------
  // The company starts with its first processor specialist and five free
  // candidates; the first office holds one person.
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 1u);
  ASSERT_GE(EmployeeLists::FreeSearchEmployees.size(), 5u);
  EXPECT_EQ(Employees::OfficeCapacity(), 1);
  const size_t candidates = EmployeeLists::FreeSearchEmployees.size();
  EXPECT_EQ(game.employees->HireEmployee(1, 0), Employees::HireResult::OfficeFull);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), candidates);
  // A bigger office (the office upgrade is not part of this road) makes room.
  Data::SetInt("OfficeCapacity", 2);
  int pick = 0;  // the first candidate that costs no gems
  while (pick < static_cast<int>(candidates) &&
         EmployeeLists::FreeSearchEmployees[static_cast<size_t>(pick)].special_skill >= 0)
    ++pick;
  ASSERT_LT(pick, static_cast<int>(candidates));
  const std::string hiredName = EmployeeLists::FreeSearchEmployees[static_cast<size_t>(pick)].name;
  ASSERT_EQ(game.employees->HireEmployee(1, pick), Employees::HireResult::Hired);
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 2u);
  EXPECT_EQ(EmployeeLists::MyEmployees.back().name, hiredName);
  EXPECT_EQ(EmployeeLists::FreeSearchEmployees.size(), candidates - 1);
  EXPECT_EQ(game.employees->HireEmployee(1, 0), Employees::HireResult::OfficeFull);
  const int64_t salaries = Employees::GetTotalSalary();
  EXPECT_GT(salaries, 0);

  // ---- 3. A processor on the designer ----------------------------------------
  ASSERT_EQ(game.DesignProcessor("Road", "1"), Creation::FinishResult::Stored)
      << (game.creation->Errors().empty() ? "" : game.creation->Errors().front());
  EXPECT_EQ(Data::GetInt("CpuAmount"), 1);
  EXPECT_EQ(Data::GetString("CpuName0"), "Road 1");
  const int32_t cost = Data::GetInt("CpuProductionCost0");
  const int32_t price = Data::GetInt("CpuPrice0");
  EXPECT_GT(cost, 0);
  EXPECT_GT(price, cost);
  ASSERT_EQ(DevelopmentsList::Count(), 1);
  EXPECT_EQ(Data::GetInt(DevelopmentsList::OfficeKey(0)), 0);
  EXPECT_EQ(Data::GetInt(DevelopmentsList::ComponentKey(0)), 0);
  const int32_t needed = Data::GetInt(DevelopmentsList::NeededKey(0));
  EXPECT_GT(needed, 0);
  game.Frame();  // the desktop's row follows the new job
  ASSERT_EQ(game.ui->developments->Rows().size(), 1u);
  EXPECT_FALSE(game.ui->developments->Rows()[0]->_devFinished);

  // ---- 4. Days pass: points, the month's bills -------------------------------
  game.SetSpeed(2);
  const int64_t rent = Data::GetLong("OfficeRent");
  int monthEnds = 0;
  bool finished = false;
  for (int day = 0; day < 400 && !(finished && monthEnds > 0); ++day) {
    const int month = TimeController::Month;
    const int64_t before = Data::GetLong("Balance");
    const int64_t bill = rent + Employees::GetTotalSalary();
    ASSERT_TRUE(game.AdvanceDays(1));
    if (TimeController::Month != month) {
      ++monthEnds;
      EXPECT_EQ(Data::GetLong("Balance"), before - bill) << "month end " << monthEnds;
    } else {
      EXPECT_EQ(Data::GetLong("Balance"), before) << TimeController::GetDateString();
    }
    finished = Data::GetBool(DevelopmentsList::FinishedKey(0));
  }
  ASSERT_TRUE(finished) << Data::GetInt(DevelopmentsList::GeneratedKey(0)) << " of " << needed;
  EXPECT_EQ(Data::GetInt(DevelopmentsList::GeneratedKey(0)), needed);
  EXPECT_EQ(game.finishedJobs, std::vector<int>{0});
  EXPECT_GT(monthEnds, 0);
  // A month whose bills were paid leaves its backup, the player's second copy.
  EXPECT_TRUE(Data::LastMonthBackupAvailable());
  // The desktop's row shows the job finished, so its click opens the release.
  game.Frame();
  ASSERT_EQ(game.ui->developments->Rows().size(), 1u);
  MenuDevelopment& row = *game.ui->developments->Rows()[0];
  EXPECT_TRUE(row._devFinished);
  EXPECT_EQ(row.progressText, "100%");

  // ---- 5. The release ----------------------------------------------------------
  Data::SetBoolSetting("PresentationsUnlocked", true);
  row.Click();
  ASSERT_EQ(game.presentation->page, Presentation::Page::Selection);
  EXPECT_EQ(TimeController::TactSpeed, 0);  // the release pauses the game
  ASSERT_EQ(game.presentation->_components.size(), 1u);
  EXPECT_EQ(game.presentation->_components[0].title, "Road 1");
  game.presentation->ClickCard(0);
  game.presentation->ContinueClick();
  ASSERT_EQ(game.presentation->page, Presentation::Page::Tiers);
  const int64_t beforeShow = Data::GetLong("Balance");
  ASSERT_TRUE(game.presentation->PresentationClick(0));  // the cheapest tier
  EXPECT_EQ(Data::GetLong("Balance"), beforeShow);
  EXPECT_TRUE(Data::LockSave);
  ASSERT_EQ(game.copies->stage, CopiesPanel::Stage::Production);

  ASSERT_EQ(game.copies->Components.size(), 1u);
  const int64_t beforeRun = Data::GetLong("Balance");
  game.copies->slots[0].slider = 40.0f;
  game.copies->SliderValueChanged();
  const int64_t copiesMade = game.copies->Components[0].Copies;
  EXPECT_GT(copiesMade, 0);
  EXPECT_EQ(game.copies->totalBudjetUsed, copiesMade * cost);
  ASSERT_TRUE(game.copies->ConfirmCopies());
  EXPECT_EQ(Data::GetLong("Balance"), beforeRun - copiesMade * cost);
  EXPECT_EQ(Data::GetLong("CpuCopiesMade0"), copiesMade);
  EXPECT_EQ(DevelopmentsList::Count(), 0);

  ASSERT_EQ(game.copies->stage, CopiesPanel::Stage::Rating);
  game.PlayRelease(10.0f);
  ASSERT_TRUE(game.copies->reveal.closeShown);
  const float rating = Data::GetFloat("CpuRating0", -1.0f);
  EXPECT_FALSE(std::isnan(rating));
  EXPECT_GE(rating, 1.0f);
  EXPECT_LE(rating, 10.0f);
  for (const ReviewSlot& review : game.copies->reveal.reviews) {
    EXPECT_FALSE(review.name.empty());
    EXPECT_FALSE(review.review.empty());
    // A phrase key or an unfilled place holder means the phrase table was
    // not read or a wording did not get its values.
    EXPECT_EQ(review.review.find("review_"), std::string::npos) << review.review;
    EXPECT_EQ(review.review.find('{'), std::string::npos) << review.review;
    EXPECT_GE(review.score, 1.0f);
    EXPECT_LE(review.score, 10.0f);
  }
  game.copies->CloseRating();
  ASSERT_EQ(game.copies->stage, CopiesPanel::Stage::Benchmarks);
  EXPECT_GT(game.copies->_benchmarkPoints[0], 0);
  EXPECT_GE(game.copies->benchmarkRows[0].place, 1);
  game.PlayRelease(1.0f);
  game.copies->SkipBenchmarks();
  game.PlayRelease(1.0f);
  game.copies->CloseBenchmarks();
  EXPECT_EQ(game.copies->stage, CopiesPanel::Stage::Closed);
  EXPECT_FALSE(Presentation::InPresentation);
  EXPECT_FALSE(Data::LockSave);
  EXPECT_EQ(TimeController::TactSpeed, 2);  // the pause is given back

  ASSERT_EQ(SellingsList::Count(), 1);
  EXPECT_EQ(SellingsList::Office(0), 0);
  EXPECT_EQ(SellingsList::Id(0), 0);
  ASSERT_EQ(game.ui->sellings->_sellingComponents.size(), 1u);
  EXPECT_EQ(game.ui->sellings->_sellingComponents[0].title, "Road 1");
  EXPECT_TRUE(game.ui->developments->Rows().empty());
  EXPECT_FALSE(game.benchmarks->GetBenchmarksList(0).empty());

  // ---- 6. On sale ----------------------------------------------------------------
  const int64_t fans = Data::GetLong("Fans");
  int64_t balance = Data::GetLong("Balance");
  int64_t revenue = Data::GetLong("CpuRevenue0");
  // A week and a half: the first run of copies is not sold out yet.
  for (int day = 0; day < 10; ++day) {
    const int month = TimeController::Month;
    const int64_t bill = rent + Employees::GetTotalSalary();
    ASSERT_TRUE(game.AdvanceDays(1));
    const int64_t earned = Data::GetLong("CpuRevenue0") - revenue;
    EXPECT_GE(earned, 0);
    EXPECT_EQ(Data::GetLong("Balance"), balance + earned - (TimeController::Month != month ? bill : 0))
        << TimeController::GetDateString();
    balance = Data::GetLong("Balance");
    revenue = Data::GetLong("CpuRevenue0");
  }
  const int64_t sold = Data::GetLong("CpuCopiesSold0");
  EXPECT_GT(sold, 0);
  EXPECT_LE(sold, copiesMade);
  EXPECT_GT(revenue, 0);
  EXPECT_EQ(revenue, sold * price);
  EXPECT_GT(Data::GetLong("Fans"), fans);
  ASSERT_EQ(SellingsList::Count(), 1);

  // ---- Saved and loaded back ---------------------------------------------------------
  const std::string date = TimeController::GetDateString();
  const int64_t savedBalance = Data::GetLong("Balance");
  ASSERT_TRUE(game.SaveAndReload(slot)) << Data::LoadError();
  EXPECT_EQ(TimeController::GetDateString(), date);
  EXPECT_EQ(Data::GetLong("Balance"), savedBalance);
  EXPECT_EQ(Data::GetString("CompanyName"), "Road Works");
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 2u);
  ASSERT_EQ(SellingsList::Count(), 1);
  EXPECT_EQ(SellingsList::Office(0), 0);
  EXPECT_EQ(Data::GetLong("CpuCopiesSold0"), sold);
  EXPECT_EQ(Data::GetFloat("CpuRating0"), rating);
  ASSERT_EQ(game.ui->sellings->_sellingComponents.size(), 1u);
  EXPECT_FALSE(game.benchmarks->GetBenchmarksList(0).empty());
  // And the loaded game goes on selling.
  game.SetSpeed(2);
  ASSERT_TRUE(game.AdvanceDays(7));
  EXPECT_GT(Data::GetLong("CpuCopiesSold0"), sold);
}

}  // namespace
