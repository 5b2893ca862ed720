// The benchmarks' late game, built short: it is made by the game's own
// operations into the size it was asked for, saves a slot that loads back
// whole, and the same options always build the same slot.
#include "scenarios/late_game.h"

#include <gtest/gtest.h>

#include <string>

#include "management/employee_lists.h"
#include "platform/key_value_store.h"
#include "simulation/sellings_list.h"
#include "test_support/road_fixture.h"

namespace {

TEST(LateGame, GrowsToItsSizeAndLoadsBackTheSame) {
  RoadFixture game;
  LateGameOptions options;
  options.years = 1;
  options.staff = 6;
  options.productsOnSale = 8;
  const LateGameFacts facts = LateGame::Build(game, options);

  EXPECT_EQ(facts.days, 365);
  EXPECT_EQ(facts.staff, 6);
  // The first release and a year of the rivals' calendar.
  EXPECT_GT(facts.rivalProducts, 42 + 30);
  EXPECT_GT(facts.productsReleased, 0);
  EXPECT_GT(facts.productsOnSale, 0);
  EXPECT_LE(facts.productsOnSale, 8);
  EXPECT_EQ(TimeController::GetDateString(), "01.01.2013");
  const std::string slot = KeyValueStore::Instance().GetString("save-0", "");
  EXPECT_EQ(slot.size(), facts.slotBytes);
  // The month backups are the game's own again once built.
  game.clock->steps.monthBackup();
  EXPECT_TRUE(Data::LastMonthBackupAvailable());

  // Loaded again as the menu's continue does: the same company.
  game.CloseScreen();
  Data::ResetAll();
  Data::LoadSave(0);
  EXPECT_TRUE(Data::LoadError().empty());
  EXPECT_EQ(LateGame::RivalProducts(), facts.rivalProducts);
  EXPECT_EQ(SellingsList::Count(), facts.productsOnSale);
  EXPECT_EQ(static_cast<int>(EmployeeLists::MyEmployees.size()), 6);
  EXPECT_EQ(Data::GetString("CompanyName"), options.company);

  // Built again from the same seed: the same slot, byte for byte.
  RoadFixture second;
  LateGame::Build(second, options);
  EXPECT_EQ(KeyValueStore::Instance().GetString("save-0", ""), slot);
}

}  // namespace
