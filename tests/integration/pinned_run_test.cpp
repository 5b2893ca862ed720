// A seeded game run for three game years whose summary is pinned: a new
// company hires a second person, designs one processor, releases it and
// sells it while the years pass. The summary is a hash of the stored save
// text plus the balance, fans, date and copies sold, so any change to a rule
// of the game that touches the saved state (a formula, the order of the
// random draws, a key's name, the save format) changes it and fails here.
//
// When a change of the rules is intended, re-pin: run
//   build/<dir>/game_tests --gtest_filter='PinnedRun.*'
// read the "pinned run:" line it prints, check that the figures moved the
// way the change should move them (and that the run stays deterministic:
// two runs print the same line), and paste the line into kPinnedSummary
// below together with the change itself. The save text carries the
// application version, so a version bump re-pins as well. To see what moved,
// set SD_PINNED_SAVE_DUMP=<file> before and after the change and diff the
// two save texts it writes.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "management/employee_lists.h"
#include "platform/key_value_store.h"
#include "test_support/road_fixture.h"

namespace {

// The summary of the pinned run; see the file comment to re-pin.
constexpr const char* kPinnedSummary = "hash=9cd26813687b508f balance=6386170 fans=26137 date=01.01.2015 sold=409090";

// 64-bit FNV-1a: a stable hash of a text, the same on every platform.
uint64_t Fnv1a(const std::string& text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : text) {
    h ^= ch;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Summary(const std::string& saveText) {
  char buf[256];
  std::snprintf(buf, sizeof buf, "hash=%016" PRIx64 " balance=%" PRId64 " fans=%" PRId64 " date=%s sold=%" PRId64,
                Fnv1a(saveText), Data::GetLong("Balance"), Data::GetLong("Fans"),
                TimeController::GetDateString().c_str(), Data::GetLong("CopiesSold"));
  return buf;
}

TEST(PinnedRun, ThreeYearsOfOneProcessorMatchThePinnedSummary) {
  RoadFixture game;
  RoadFixture::NewGame options;
  options.company = "Pinned Parts";
  options.seed = 31337;
  game.StartNewGame(options);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());

  Data::SetInt("OfficeCapacity", 2);
  int pick = 0;
  while (pick < static_cast<int>(EmployeeLists::FreeSearchEmployees.size()) &&
         EmployeeLists::FreeSearchEmployees[static_cast<size_t>(pick)].special_skill >= 0)
    ++pick;
  ASSERT_EQ(game.employees->HireEmployee(1, pick), Employees::HireResult::Hired);
  ASSERT_EQ(EmployeeLists::MyEmployees.size(), 2u);

  ASSERT_EQ(game.DesignProcessor("Pin", "1", 1.6f), Creation::FinishResult::Stored);
  game.SetSpeed(2);
  ASSERT_TRUE(game.AdvanceUntil(400, [] { return Data::GetBool(DevelopmentsList::FinishedKey(0)); }));
  game.Frame();
  ASSERT_TRUE(game.ReleaseFinished(60.0f));
  ASSERT_EQ(SellingsList::Count(), 1);

  const int end = TimeController::GetTotalDays(1, 1, 2015);
  ASSERT_TRUE(game.AdvanceUntil(end, [end] { return TimeController::TotalDays >= end; }))
      << "stopped on " << TimeController::GetDateString();
  EXPECT_EQ(TimeController::GetDateString(), "01.01.2015");
  EXPECT_EQ(Data::GetInt("GameFinished"), 0);
  EXPECT_GT(Data::GetLong("CopiesSold"), 0);

  ASSERT_TRUE(Data::Save());
  const std::optional<std::string> text = KeyValueStore::Instance().GetString("save-" + std::to_string(Data::SaveId()));
  ASSERT_TRUE(text.has_value());
  const std::string summary = Summary(*text);
  std::cout << "pinned run: " << summary << std::endl;
  if (const char* dump = std::getenv("SD_PINNED_SAVE_DUMP")) std::ofstream(dump) << *text;
  EXPECT_EQ(summary, kPinnedSummary) << "a rule changed the pinned run; re-pin only if the change is intended";
}

}  // namespace
