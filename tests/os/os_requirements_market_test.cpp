// On the market a new game opens with (the shipped database, the rivals'
// first releases), an operating system of January 2012 at any research
// level asks only for hardware that some part on sale that year gives,
// every line of a kind by one and the same part, in both game lengths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "os/os_utility.h"
#include "state/data.h"
#include "state/news_component.h"
#include "test_support/road_fixture.h"

namespace {

class OSRequirementsOnTheMarket : public ::testing::TestWithParam<bool> {};

// Whether `part` (its levels) of requirement kind `k` gives what `need` asks.
bool Meets(size_t k, const std::vector<int32_t>& part, const std::vector<int32_t>& need) {
  const auto at = [&](int i) { return i < static_cast<int>(part.size()) ? part[static_cast<size_t>(i)] : 0; };
  if (OSUtility::RequirementKinds[k] == 5) {
    const int64_t capacity = at(0) == 0 ? Data::ComponentValue(5, 1, at(1)) : Data::ComponentValue(5, 4, at(4));
    return capacity >= Data::ComponentValue(5, 1, need[0]);
  }
  const std::vector<int>& chars = OSUtility::RequirementChars()[k];
  for (size_t j = 0; j < need.size(); ++j)
    if (at(chars[j]) < need[j]) return false;
  return true;
}

TEST_P(OSRequirementsOnTheMarket, ASystemOf2012AsksOnlyForPartsOnSaleThen) {
  RoadFixture game;
  RoadNewGame options;
  options.longGame = GetParam();
  game.StartNewGame(options);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(Data::GetBool("IsLongMode", false), GetParam());

  // The rivals' parts on the market in 2012, per required kind.
  std::vector<std::vector<std::vector<int32_t>>> onSale(OSUtility::RequirementKinds.size());
  for (size_t k = 0; k < onSale.size(); ++k) {
    const int kind = OSUtility::RequirementKinds[k];
    for (int c = 0; c < Data::COMPANY_COUNT; ++c)
      for (int n = 0; n < Data::GetComponentsNumber(kind, c); ++n) {
        const NewsComponent& r = Data::GetNewComponent(kind, c, n);
        if (OSUtility::YearOf(r.release_date, 0) <= 2012) onSale[k].push_back(r.values_arr.value);
      }
    ASSERT_FALSE(onSale[k].empty()) << kind;
  }

  int top = 0;
  for (int i = 0; i < OSUtility::kCharCount; ++i) top = std::max(top, Data::ComponentMaxLevel(6, i));
  for (int level = 0; level <= top; ++level) {
    for (bool tuned : {false, true}) {
      SCOPED_TRACE("research level " + std::to_string(level) + (tuned ? ", tuned" : ""));
      std::vector<int32_t> os(OSUtility::kCharCount);
      for (int i = 0; i < OSUtility::kCharCount; ++i)
        os[static_cast<size_t>(i)] = std::min(level, Data::ComponentMaxLevel(6, i));
      if (!tuned) os[9] = os[11] = os[12] = 0;
      const auto need = OSUtility::GetOsSystemRequirements(os, 2012);
      for (size_t k = 0; k < need.size(); ++k) {
        const bool met = std::any_of(onSale[k].begin(), onSale[k].end(),
                                     [&](const std::vector<int32_t>& part) { return Meets(k, part, need[k]); });
        EXPECT_TRUE(met) << "kind " << OSUtility::RequirementKinds[k];
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothLengths, OSRequirementsOnTheMarket, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Long" : "Normal"; });

}  // namespace
