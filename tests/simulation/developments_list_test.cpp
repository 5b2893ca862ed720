// The development jobs list: a removal moves every later job down one index
// and resets the freed last one.
#include "designer/developments_list.h"

#include <gtest/gtest.h>

#include "state/data.h"
#include "test_support/game_fixture.h"

namespace {

// Jobs sit at indices 0 to 2 and the middle one goes, so job 2's fields (6, 2, 300, 150 generated,
// paused) must all turn up at index 1. Finished is set on the removed job alone, so a shift that
// forgot that field would leave index 1 finished.
TEST(DevelopmentsList, RemovingShiftsTheLaterJobsAndResetsTheLast) {
  GameFixture game;
  game.StartNewGame();
  DevelopmentsList::Add(0, 3, 100);
  DevelopmentsList::Add(1, 7, 200);
  DevelopmentsList::Add(6, 2, 300);
  Data::SetInt("DevelopmentGenerated2", 150);
  Data::SetBool("DevelopmentPaused2", true);
  Data::SetBool("DevelopmentFinished1", true);

  EXPECT_TRUE(DevelopmentsList::Remove(1));
  EXPECT_EQ(DevelopmentsList::Count(), 2);
  EXPECT_EQ(Data::GetInt("DevelopmentOffice1"), 6);
  EXPECT_EQ(Data::GetInt("DevelopmentComponent1"), 2);
  EXPECT_EQ(Data::GetInt("DevelopmentNeeded1"), 300);
  EXPECT_EQ(Data::GetInt("DevelopmentGenerated1"), 150);
  EXPECT_TRUE(Data::GetBool("DevelopmentPaused1"));
  EXPECT_FALSE(Data::GetBool("DevelopmentFinished1"));
  EXPECT_EQ(Data::GetInt("DevelopmentOffice2"), -1);
  EXPECT_EQ(Data::GetInt("DevelopmentComponent2"), -1);
  // The fallbacks 9 and true differ from the expected values, so these checks pass only if the
  // reset really stored 0 and false.
  EXPECT_EQ(Data::GetInt("DevelopmentNeeded2", 9), 0);
  EXPECT_EQ(Data::GetInt("DevelopmentGenerated2", 9), 0);
  EXPECT_FALSE(Data::GetBool("DevelopmentPaused2", true));
  EXPECT_FALSE(Data::GetBool("DevelopmentFinished2", true));

  // Index 5 lies past the two remaining jobs: the call reports false and moves nothing.
  EXPECT_FALSE(DevelopmentsList::Remove(5));
  EXPECT_EQ(DevelopmentsList::Count(), 2);
  EXPECT_EQ(Data::GetInt("DevelopmentComponent0"), 3);
}

}  // namespace
