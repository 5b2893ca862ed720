// A company grows its premises, played headless on the shipped content: a
// new game's one-seat office is upgraded with the start money as soon as the
// first research points are in, the new seats are filled, a processor is
// designed, released and sold, and its sales pay for a second kind's office
// within the first year, the third office level and a third kind. The
// premises come back from the save as they were.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "management/employee_lists.h"
#include "management/upgrades.h"
#include "test_support/road_fixture.h"

namespace {

// Hires free candidates without special skills until the office is full;
// answers how many were hired.
int FillOffice(RoadFixture& game) {
  int hired = 0;
  for (int tries = 0; tries < 60; ++tries) {
    if (static_cast<int>(EmployeeLists::MyEmployees.size()) >= Employees::OfficeCapacity()) break;
    int pick = -1;
    for (size_t i = 0; i < EmployeeLists::FreeSearchEmployees.size(); ++i)
      if (EmployeeLists::FreeSearchEmployees[i].special_skill < 0) pick = static_cast<int>(i);
    if (pick < 0) {
      Employees::AddFreeSearchEmployee();
      continue;
    }
    if (game.employees->HireEmployee(1, pick) != Employees::HireResult::Hired) break;
    ++hired;
  }
  return hired;
}

// A player who keeps selling: whenever a job is done it is released, and
// whenever no job runs and fewer than two products are on sale the next
// product of `kind` goes to the staff. Plays
// day by day until `goal` holds, at most `maxDays`; answers whether it held.
bool PlayUntil(RoadFixture& game, int maxDays, int& products, int kind, const std::function<bool()>& goal) {
  for (int d = 0; d < maxDays; ++d) {
    if (goal()) return true;
    if (DevelopmentsList::Count() > 0 && Data::GetBool(DevelopmentsList::FinishedKey(0))) {
      game.Frame();
      if (!game.ReleaseFinished(35.0f)) return false;
    }
    if (DevelopmentsList::Count() == 0 && SellingsList::Count() < 2) {
      const std::string model = std::to_string(++products);
      if (game.DesignProduct(kind, "Atlas" + model, model, 1.6f) != Creation::FinishResult::Stored) return false;
    }
    if (!game.AdvanceDays(1)) return false;
  }
  return goal();
}

bool CanBuy(const Upgrades& u, int level) { return u.CanAffordMoney(level) && u.CanAffordResearch(level); }

bool CanOpen(int kind) {
  const Upgrades::OpenPrice p = Upgrades::OfficeOpenPrice(kind);
  return Data::GetLong("Balance") >= p.money && Data::GetInt("ResearchPoints") >= p.researchPoints;
}

TEST(OfficesRoad, ACompanyGrowsThroughItsFirstThreeOfficeLevels) {
  RoadFixture game;
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  Upgrades& up = *game.upgrades;
  EXPECT_EQ(Upgrades::OfficeLevel(), 0);
  EXPECT_EQ(Employees::OfficeCapacity(), 1);
  EXPECT_EQ(Data::GetLong("OfficeRent"), 100000);
  EXPECT_EQ(up._selOfficeLevel, 1);
  EXPECT_EQ(game.employees->HireEmployee(1, 0), Employees::HireResult::OfficeFull);
  // Nothing hands out new offices or gems yet: the new offices are open and
  // ask for no gems.
  EXPECT_TRUE(Upgrades::NewOfficesAvailable());
  Data::SetBoolSetting("FreeOfficeUnlock", true);
  EXPECT_EQ(Upgrades::OfficeOpenPrice(9).gems, 0);

  // ---- The second office level, within the first weeks ----------------------
  game.SetSpeed(2);
  ASSERT_TRUE(game.AdvanceUntil(90, [&] { return CanBuy(up, 1); })) << TimeController::GetDateString();
  ASSERT_EQ(up.UpgradeOfficeClick(), Upgrades::BuyResult::Bought);
  EXPECT_EQ(Data::GetInt("OfficeLevel"), 1);
  EXPECT_EQ(Employees::OfficeCapacity(), 4);
  EXPECT_EQ(Data::GetLong("OfficeRent"), 250000);
  EXPECT_EQ(FillOffice(game), 3);
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 4u);
  EXPECT_EQ(game.employees->HireEmployee(1, 0), Employees::HireResult::OfficeFull);
  // The month's bill takes the new rent.
  const int month = TimeController::Month;
  const int64_t bill = Data::GetLong("OfficeRent") + Employees::GetTotalSalary();
  ASSERT_TRUE(game.AdvanceUntil(40, [&] { return TimeController::Month != month; }));

  EXPECT_GT(bill, 250000);

  // ---- Processors that sell pay for a second kind within the first year -------
  constexpr int kCpu = 0, kRam = 3, kMotherboard = 2;
  int products = 0;
  ASSERT_TRUE(PlayUntil(game, 365, products, kCpu, [] { return CanOpen(kRam); }))
      << "balance " << Data::GetLong("Balance") << " on " << TimeController::GetDateString();
  EXPECT_EQ(TimeController::Year, 2012) << TimeController::GetDateString();
  EXPECT_GE(products, 2);
  up.SelectNewOffice(kRam);
  ASSERT_EQ(up.OpenOfficeClick(), Upgrades::OpenResult::Opened);
  EXPECT_TRUE(Upgrades::KindOpen(kRam));
  EXPECT_EQ(Upgrades::OfficesUnlocked(), 2);
  EXPECT_TRUE(game.learning->SelectOffice(kRam));  // research works on it now

  // ---- The third office level and a third kind ------------------------------------
  ASSERT_TRUE(PlayUntil(game, 730, products, kCpu, [&] { return CanBuy(up, 2); }))
      << "balance " << Data::GetLong("Balance") << " on " << TimeController::GetDateString();
  ASSERT_EQ(up.UpgradeOfficeClick(), Upgrades::BuyResult::Bought);
  EXPECT_EQ(Employees::OfficeCapacity(), 8);
  EXPECT_EQ(FillOffice(game), 4);
  EXPECT_EQ(EmployeeLists::MyEmployees.size(), 8u);
  ASSERT_TRUE(PlayUntil(game, 730, products, kCpu, [] { return CanOpen(kMotherboard); }))
      << "balance " << Data::GetLong("Balance") << " on " << TimeController::GetDateString();
  up.SelectNewOffice(kMotherboard);
  ASSERT_EQ(up.OpenOfficeClick(), Upgrades::OpenResult::Opened);
  EXPECT_EQ(Upgrades::OfficesUnlocked(), 3);

  // ---- Back from the save -----------------------------------------------------------
  ASSERT_TRUE(game.SaveAndReload(Data::SaveId())) << Data::LoadError();
  EXPECT_EQ(Upgrades::OfficeLevel(), 2);
  EXPECT_EQ(Employees::OfficeCapacity(), 8);
  EXPECT_EQ(Upgrades::OfficesUnlocked(), 3);
  EXPECT_EQ(game.upgrades->_selOfficeLevel, 3);
  EXPECT_TRUE(Upgrades::KindOpen(kMotherboard));
}

}  // namespace
