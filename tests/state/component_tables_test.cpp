// The shipped component database of both game lengths, as the game reads it:
// every characteristic's arrays cover the same levels, each ladder's values
// climb (or fall) one way, and what a level costs never drops as the levels
// rise. A level added out of step would show one level's text with another's
// figures, or make research cheaper further up the ladder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

template <typename T>
bool NeverFalls(const std::vector<T>& a) {
  for (size_t i = 1; i < a.size(); ++i)
    if (a[i] < a[i - 1]) return false;
  return true;
}

class ComponentTables : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Data::InitializeComponentsDatabase(GetParam()); }
  void TearDown() override { Data::InitializeComponentsDatabase(false); }
};

TEST_P(ComponentTables, EveryLadderHasOneEntryPerLevelAndGrowsOneWay) {
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const int count = Data::ComponentCharsNumber(k);
    ASSERT_GT(count, 0) << Variables::OfficeKeys[static_cast<size_t>(k)] << " did not load";
    for (int id = 0; id < count; ++id) {
      const Data::Characteristic* c = Data::FindCharacteristic(k, id);
      ASSERT_NE(c, nullptr);
      SCOPED_TRACE(Variables::OfficeKeys[static_cast<size_t>(k)] + " " + c->key);
      const size_t levels = static_cast<size_t>(c->max_level) + 1;
      ASSERT_GE(c->max_level, 1);
      EXPECT_EQ(c->string_values.size(), levels);
      EXPECT_EQ(c->values.size(), levels);
      EXPECT_EQ(c->prices.size(), levels);
      EXPECT_EQ(c->research_prices.size(), levels);
      EXPECT_EQ(c->heat_release.size(), levels);
      EXPECT_EQ(c->technology_rate.size(), levels);
      EXPECT_EQ(c->research_money.size(), levels);
      if (c->values.size() != levels) continue;

      // The first level is owned from the start; a level "X" (none) may
      // stand outside the order of the others (no curve before 3000R).
      EXPECT_EQ(c->research_prices[0], 0);
      EXPECT_EQ(c->research_money[0], 0);
      const size_t from = c->string_values[0] == "X" && levels > 2 ? 1 : 0;
      const bool rising = c->values[from + 1] > c->values[from];
      for (size_t i = from + 1; i < levels; ++i) {
        EXPECT_TRUE(rising ? c->values[i] > c->values[i - 1] : c->values[i] < c->values[i - 1])
            << "level " << i << " (" << c->string_values[i] << ")";
        EXPECT_NE(c->string_values[i], c->string_values[i - 1]) << "level " << i;
      }
      EXPECT_TRUE(NeverFalls(c->prices));
      EXPECT_TRUE(NeverFalls(c->research_prices));
      EXPECT_TRUE(NeverFalls(c->research_money));
      EXPECT_TRUE(NeverFalls(c->technology_rate));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLengths, ComponentTables, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Long" : "Normal"; });

}  // namespace
