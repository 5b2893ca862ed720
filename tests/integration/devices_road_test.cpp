// The road to a laptop and a PC of the player's own, played headless on the
// shipped content: every part a device needs is designed, developed and
// released first (the operating system, which the designer does not make
// yet, comes from a rival); then a laptop and a PC are built from those
// parts in the designer's part picker, developed, released, sold, and run a
// game in the game tester, whose result is kept for each device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/creation_tables.h"
#include "designer/developments_list.h"
#include "os/game_testing.h"
#include "simulation/sellings_list.h"
#include "test_support/road_fixture.h"

namespace {

constexpr int kLaptop = 7, kPc = 9;

class DevicesRoadTest : public ::testing::Test {
 protected:
  // Hurries every job the staff work on and releases whatever is finished.
  void DevelopAndRelease() {
    for (int d = 0; d < DevelopmentsList::Count(); ++d) game.employees->FinishDevelopment(d);
    game.Frame(0.0f);
    for (int guard = 0; guard < 12 && DevelopmentsList::Count() > 0; ++guard)
      ASSERT_TRUE(game.ReleaseFinished(5.0f, {}, true));
    ASSERT_EQ(DevelopmentsList::Count(), 0);
    if (TimeController::TactSpeed == 0) game.SetSpeed(2);
  }
  // A device of `kind` named in a new series, each slot holding the player's
  // own part (the system a rival's), every characteristic at its researched best.
  Creation::FinishResult DesignDevice(int kind, int pcType) {
    Creation& c = *game.creation;
    c.Open();
    EXPECT_EQ(c.SelectOffice(kind), Creation::SelectResult::Selected);
    if (kind == kPc) c.SelectPCType(pcType);
    while (c.SeriesOrderID() < c.SeriesCount()) c.ChangeSeries(1);
    c.SetSeriesText(kind == kPc ? "Road Tower" : "Road Book");
    c.SetModelText("1");
    if (c.ConfirmName() != Creation::ConfirmResult::Started || !c.InComponents())
      return Creation::FinishResult::NotInCreation;
    const size_t slots = kind == kPc ? CreationTables::PC_COMPONENT_OFFICE_IDS.size()
                                     : CreationTables::LAPTOP_COMPONENT_OFFICE_IDS.size();
    for (size_t s = 0; s < slots; ++s) {
      c.Update(1.0f);
      c.SelectComponentSlot(static_cast<int>(s));
      const std::vector<int>& makers = c.ComponentTypeCompanies();
      for (size_t m = 0; m < makers.size(); ++m) {
        if (makers[m] != -1) continue;
        c.SelectComponentCompany(static_cast<int>(m));
        c.SelectComponent(0);
      }
    }
    for (int i = 0; i < 16 && c.InComponents(); ++i) {
      c.Update(1.0f);
      c.ClickNextPage();
    }
    EXPECT_FALSE(c.InComponents());
    EXPECT_TRUE(c.ComponentsSelected());
    for (int id = 0; id < static_cast<int>(c.Values().size()); ++id) c.SetValue(id, c.MaxLevel(id));
    // The best parts give off more heat than the first cooling takes: the
    // player caps the processor's and the card's heat until it fits.
    for (int cap = 100; cap >= 10 && !c.Errors().empty(); cap -= 10) {
      c.SetHeatCaps(cap, cap);
      c.Update(1.0f);
    }
    c.SetPriceSlider(1.5f);
    c.PriceSliderChanged();
    return c.FinishCreation();
  }
  std::string Errors() const {
    std::string all;
    for (const std::string& e : game.creation->Errors()) all += e + "; ";
    return all;
  }

  RoadFixture game;
};

TEST_F(DevicesRoadTest, ALaptopAndAPcFromOwnPartsAreReleasedSoldAndTested) {
  game.StartNewGame();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  Data::SetLong("Balance", 2'000'000'000);
  for (const std::string& K : Variables::OfficeKeys) Data::SetBool(K + "Unlocked", true);
  Data::SetInt("OfficesUnlocked", Variables::KIND_COUNT);
  Data::SetBoolSetting("PresentationsUnlocked", true);

  // ---- Every part a laptop or PC holds, of the player's own ------------------
  for (int kind : {0, 1, 2, 3, 4, 5, 8}) {
    ASSERT_EQ(game.DesignProduct(kind, "Road " + Variables::OfficeKeys[static_cast<size_t>(kind)], "1"),
              Creation::FinishResult::Stored)
        << kind << ": " << Errors();
  }
  DevelopAndRelease();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // A rival's system to install.
  for (int day = 0; day < 720 && Data::GetIntArray("OSCompanies").empty(); day += 10) ASSERT_TRUE(game.PassDays(10));
  ASSERT_FALSE(Data::GetIntArray("OSCompanies").empty());
  for (int kind : {0, 1, 2, 3, 4, 5, 8})
    EXPECT_TRUE(Data::GetBool(Variables::OfficeKeys[static_cast<size_t>(kind)] + "DevFinished0")) << kind;

  // ---- The devices ---------------------------------------------------------------
  ASSERT_EQ(DesignDevice(kLaptop, 0), Creation::FinishResult::Stored) << Errors();
  ASSERT_EQ(DesignDevice(kPc, 0), Creation::FinishResult::Stored) << Errors();
  for (const char* K : {"Laptop", "PC"}) {
    const std::vector<int32_t> companies = Data::GetIntArray(std::string(K) + "ComponentCompanies0");
    const size_t os = std::string(K) == "PC" ? CreationTables::PC_OS_SLOT : CreationTables::LAPTOP_OS_SLOT;
    ASSERT_GT(companies.size(), os) << K;
    for (size_t s = 0; s < companies.size(); ++s) EXPECT_EQ(companies[s] >= 0, s == os) << K << " slot " << s;
  }
  const int onSale = SellingsList::Count();
  DevelopAndRelease();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(SellingsList::Count(), onSale + 2);
  ASSERT_TRUE(game.PassDays(10));
  EXPECT_GT(Data::GetLong("LaptopCopiesSold0"), 0);
  EXPECT_GT(Data::GetLong("PCCopiesSold0"), 0);
  EXPECT_GT(Data::GetLong("LaptopRevenue0"), 0);
  EXPECT_GT(Data::GetLong("PCRevenue0"), 0);

  // ---- A game on each, from its power button ----------------------------------------
  GameTesting tester;
  tester.Start();
  for (int kind : {kLaptop, kPc}) {
    GameTesting::SetDeviceAssembly(kind, 0);
    ASSERT_EQ(tester.deviceAssembly.missingKind, -1) << kind;
    tester.ClickGame(0);
    tester.ClickRunButton();
    for (int f = 0; f < 30 * 9 && !(tester.gameRunning && tester._finishButtonShown); ++f) tester.Update(1.0f / 30.0f);
    ASSERT_TRUE(tester._finishButtonShown) << kind << ": " << tester.errorText;
    tester.FinishGameTesting();
    for (int f = 0; f < 15; ++f) tester.Update(1.0f / 30.0f);
    tester.CloseResults();
    const auto results = GameTestingUtility::GetGameTestResults(kind == kPc, -1, 0);
    ASSERT_EQ(results.size(), 1u) << kind;
    EXPECT_GE(results[0].fps, 3.0f) << kind;
  }
}

}  // namespace
