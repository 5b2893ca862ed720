// The rivals' looks: one readable look for every rival and kind it makes
// (every maker of the release calendar among them), nothing for the others,
// and the look values a rival product's picture takes from its levels.
#include "release/rival_designs.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "designer/ui/design_string.h"
#include "market/release_calendar.h"
#include "state/data.h"

namespace {

// Each pair is {kind, company}, the argument order of CompanyDesign and HasDesign. A company can
// stand under several kinds: 16 is listed for 6, 7 and 9. The first test walks the whole grid, so
// a look added or dropped in RivalDesigns fails until this table agrees.
const std::set<std::pair<int, int>> kMakers = {{0, 0},  {0, 1},  {1, 1},  {1, 2},  {2, 3},  {2, 4},  {2, 5},  {3, 6},
                                               {3, 7},  {3, 8},  {4, 9},  {4, 10}, {4, 11}, {5, 12}, {5, 13}, {5, 14},
                                               {6, 15}, {6, 16}, {6, 17}, {7, 16}, {7, 18}, {7, 19}, {7, 20}, {8, 18},
                                               {8, 20}, {8, 21}, {8, 22}, {9, 3},  {9, 16}, {9, 19}};

TEST(RivalDesigns, EveryMakerHasAReadableLookOfItsOwnAndNoOneElseHasOne) {
  // Equal texts collapse in the set, so its size matches the table only when all the looks differ.
  std::set<std::string> looks;
  for (int kind = 0; kind < 10; ++kind) {
    for (int company = 0; company < Data::COMPANY_COUNT; ++company) {
      const std::string& text = RivalDesigns::CompanyDesign(kind, company);
      if (kMakers.count({kind, company})) {
        EXPECT_TRUE(RivalDesigns::HasDesign(kind, company)) << kind << " " << company;
        EXPECT_TRUE(DesignString::IsValidForKind(kind, text)) << kind << " " << company << ": " << text;
        looks.insert(text);
      } else {
        EXPECT_FALSE(RivalDesigns::HasDesign(kind, company)) << kind << " " << company;
        // A placeholder is no look: a reader falls back to the built-in one.
        EXPECT_FALSE(DesignString::IsValidForKind(kind, text));
        EXPECT_EQ(DesignString::ParseForKind(kind, text), DesignString::ParseForKind(kind, "")) << kind;
      }
    }
  }
  EXPECT_EQ(looks.size(), kMakers.size());  // no two makers look alike
  // The calendar is checked on its own, because a maker missing from both kMakers and RivalDesigns
  // would pass the grid above. Only the first component of each presentation is asked for.
  for (const ComponentsPresentation& e : ReleaseCalendar::Presentations())
    EXPECT_TRUE(RivalDesigns::HasDesign(e.Components.front().OfficeID, e.CompanyID)) << e.Date;
  // One step past each end of both ranges: kinds run from 0 to 9, companies from 0 to
  // COMPANY_COUNT - 1.
  const std::vector<std::pair<int, int>> outside = {{-1, 0}, {10, 0}, {0, -1}, {0, Data::COMPANY_COUNT}};
  for (auto [kind, company] : outside) EXPECT_FALSE(RivalDesigns::HasDesign(kind, company));
}

class RivalLookValues : public ::testing::Test {
 protected:
  // Data is shared by the whole test program, so the components and keys a test stores are cleared
  // on both sides of it.
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
  // Level i holds 100 + i, so an expected value names the level it was read from: 114 is level 14.
  static std::vector<int32_t> Count(int n) {
    std::vector<int32_t> v;
    for (int i = 0; i < n; ++i) v.push_back(100 + i);
    return v;
  }
};

TEST_F(RivalLookValues, FollowTheKindsLevelsAndTheirParts) {
  NewsComponent gpu;
  gpu.values_arr.value = Count(17);
  const RivalDesigns::Look card = RivalDesigns::Of(1, 2, gpu);
  EXPECT_EQ(card.kind, 1);
  EXPECT_EQ(card.design, RivalDesigns::CompanyDesign(1, 2));
  EXPECT_EQ(card.values, (std::vector<int>{114}));

  NewsComponent monitor;
  monitor.values_arr.value = Count(16);
  // Levels 0 to 6 in order, then 15 before 12: the order of the result is part of what is checked.
  EXPECT_EQ(RivalDesigns::Of(8, 21, monitor).values, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 115, 112}));

  // A laptop takes its own levels, then four of its board's, then its border.
  NewsComponent board;
  board.values_arr.value = Count(20);
  // The board now holds 200 to 219, which cannot be mistaken for the laptop's own 100 to 126.
  for (int32_t& v : board.values_arr.value) v += 100;
  ASSERT_TRUE(Data::SetNewComponent(2, 3, 0, board));
  NewsComponent laptop;
  laptop.values_arr.value = Count(27);
  // Companies and ids are parallel lists. Entry 2 is the board: company 3 with id 0 finds the
  // record stored just above.
  laptop.laptop_component_companies.value = {0, 1, 3, 6, 12, 12, 12, 15};
  laptop.laptop_component_ids.value = {0, 0, 0, 0, 0, 0, 0, 0};
  // 22 values: 17 levels of the laptop, then levels 13, 14, 16 and 18 of the board (213 to 218),
  // then the laptop's level 8.
  EXPECT_EQ(RivalDesigns::Of(7, 19, laptop).values,
            (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 109, 110, 107, 112,
                              113, 115, 116, 117, 118, 119, 213, 214, 216, 218, 108}));
  // The player's board is read from its product keys.
  Data::SetIntArray("MotherboardValues4", Count(20));
  // Company -1 stands for the player, and the id then picks the product number, here the key
  // MotherboardValues4.
  laptop.laptop_component_companies.value[2] = -1;
  laptop.laptop_component_ids.value[2] = 4;
  const std::vector<int> own = RivalDesigns::Of(7, 19, laptop).values;
  ASSERT_EQ(own.size(), 22u);
  // Skips the laptop's own 17 values. The player's board counts from 100, so level 13 reads 113
  // where the rival's board gave 213.
  EXPECT_EQ(std::vector<int>(own.begin() + 17, own.end()), (std::vector<int>{113, 114, 116, 118, 108}));

  NewsComponent tower;
  tower.values_arr.value = Count(13);
  tower.add_values_arr.value = {1, 5, 100, 100};
  const RivalDesigns::Look pc = RivalDesigns::Of(9, 16, tower);
  EXPECT_EQ(pc.kind, 9);
  // The leading 1 is the first entry of add_values_arr; the others are levels 10, 11, 12 and 9 of
  // the tower itself.
  EXPECT_EQ(pc.values, (std::vector<int>{1, 110, 111, 112, 109}));
}

TEST_F(RivalLookValues, AnAllInOneIsItsMonitorAndBrokenRecordsGiveZeros) {
  NewsComponent monitor;
  monitor.values_arr.value = Count(16);
  ASSERT_TRUE(Data::SetNewComponent(8, 22, 0, monitor));
  NewsComponent allInOne;
  allInOne.add_values_arr.value = {2, 0, 100, 100};
  // Entry 0 is the monitor here: company 22 with id 0, the record stored above. The look therefore
  // comes back as kind 8 of company 22, although kind 9 of company 16 was asked for.
  allInOne.laptop_component_companies.value = {22, 4, 0, 1, 6, 12, 12, 12, 9, 16};
  allInOne.laptop_component_ids.value = std::vector<int32_t>(10, 0);
  const RivalDesigns::Look look = RivalDesigns::Of(9, 16, allInOne);
  EXPECT_EQ(look.kind, 8);
  EXPECT_EQ(look.design, RivalDesigns::CompanyDesign(8, 22));
  EXPECT_EQ(look.values, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 115, 112}));

  // A missing monitor record, empty levels and no part lists: zeros, no error.
  allInOne.laptop_component_ids.value[0] = 7;
  // No monitor is stored under id 7. The result keeps the nine places of a monitor's look, so a
  // reader can still index it.
  EXPECT_EQ(RivalDesigns::Of(9, 16, allInOne).values, std::vector<int>(9, 0));
  const NewsComponent empty;
  EXPECT_EQ(RivalDesigns::Of(7, 18, empty).values, std::vector<int>(22, 0));
  EXPECT_EQ(RivalDesigns::Of(9, 3, empty).values, std::vector<int>(5, 0));
  // Kind 0 takes no values from its levels, so its list is empty rather than filled with zeros.
  EXPECT_TRUE(RivalDesigns::Of(0, 0, empty).values.empty());
  EXPECT_EQ(RivalDesigns::Of(3, 99, empty).design, RivalDesigns::CompanyDesign(3, 99));
}

}  // namespace
