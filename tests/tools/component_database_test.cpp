// The shipped component database, both game lengths: its shape matches the
// characteristic keys, every level the new game hands the rivals exists, and
// the levels other rules index across kinds line up.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "state/custom_debug.h"
#include "state/data.h"
#include "state/variables.h"

namespace {

class ComponentDatabaseTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Data::ResetAll();
    CustomDebug::Reset();
    Data::InitializeComponentsDatabase(GetParam());
  }
  void TearDown() override { Data::ResetAll(); }
  static int Levels(int kind, int id) { return Data::ComponentMaxLevel(kind, id) + 1; }
};

TEST_P(ComponentDatabaseTest, EveryKindHasOneRecordPerCharacteristicKey) {
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    const auto& keys = Variables::CHAR_KEYS[k];
    ASSERT_EQ(Data::ComponentCharsNumber(k), static_cast<int>(keys.size())) << Variables::OfficeKeys[k];
    for (size_t i = 0; i < keys.size(); ++i) {
      SCOPED_TRACE(Variables::OfficeKeys[k] + "." + keys[i]);
      const Data::Characteristic* c = Data::FindCharacteristic(k, static_cast<int>(i));
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->key, keys[i]);
      const size_t n = static_cast<size_t>(c->max_level) + 1;
      ASSERT_GE(c->max_level, 1);
      EXPECT_EQ(c->string_values.size(), n);
      EXPECT_EQ(c->values.size(), n);
      EXPECT_EQ(c->prices.size(), n);
      EXPECT_EQ(c->research_prices.size(), n);
      EXPECT_EQ(c->heat_release.size(), n);
      EXPECT_EQ(c->technology_rate.size(), n);
      EXPECT_EQ(c->research_money.size(), n);
      // Level 0 is where everyone starts; every further level costs something
      // to research, and nothing gets cheaper or worse as it advances.
      EXPECT_EQ(c->research_prices[0], 0);
      EXPECT_EQ(c->research_money[0], 0);
      for (size_t l = 1; l < n; ++l) {
        EXPECT_GT(c->research_prices[l], 0) << "level " << l;
        EXPECT_GT(c->research_money[l], 0) << "level " << l;
        EXPECT_GE(c->prices[l], c->prices[l - 1]) << "level " << l;
        EXPECT_GE(c->technology_rate[l], c->technology_rate[l - 1]) << "level " << l;
        EXPECT_GE(c->research_prices[l], c->research_prices[l - 1]) << "level " << l;
        EXPECT_GE(c->research_money[l], c->research_money[l - 1]) << "level " << l;
      }
      // A ladder's values run one way with distinct texts, so each level is
      // a step (a level "X", none, may stand outside the order: no curve
      // before 3000R).
      const size_t from = c->string_values[0] == "X" && n > 2 ? 1 : 0;
      const bool rising = c->values[from + 1] > c->values[from];
      for (size_t l = from + 1; l < n; ++l) {
        EXPECT_TRUE(rising ? c->values[l] > c->values[l - 1] : c->values[l] < c->values[l - 1])
            << "level " << l << " (" << c->string_values[l] << ")";
        EXPECT_NE(c->string_values[l], c->string_values[l - 1]) << "level " << l;
      }
      // An on/off characteristic ("X" then "V") has exactly those two levels.
      if (c->string_values[0] == "X" && c->string_values[1] == "V") {
        EXPECT_EQ(n, 2u);
      }
      for (const auto& text : c->string_values) EXPECT_FALSE(text.empty());
    }
  }
}

// The start technology of the 23 rivals (a new game writes these levels).
TEST_P(ComponentDatabaseTest, EveryRivalStartLevelExists) {
  struct Start {
    int kind;
    std::vector<int> levels;
  };
  std::vector<int> zeros12(12, 0);
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  std::vector<int> laptop18(29, 0);
  laptop18[19] = 1;
  laptop18[25] = 2;
  laptop18[26] = 2;
  const std::vector<Start> starts = {
      {0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {0, {0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, std::vector<int>(17, 0)},
      {1, cat({1, 1, 0, 1, 1}, zeros12)},
      {2, {3, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 1, 1}},
      {2, {3, 1, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0}},
      {2, {3, 1, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1}},
      {3, {0, 2, 3, 0}},
      {3, {0, 4, 5, 0}},
      {3, {0, 0, 0, 0}},
      {4, {5, 1, 1, 1, 1, 0, 0}},
      {4, {4, 1, 1, 1, 1, 0, 0}},
      {4, {3, 0, 1, 1, 0, 0, 0}},
      {5, {2, 1, 1, 1, 1, 1, 1}},
      {5, {2, 2, 2, 2, 2, 2, 2}},
      {5, {2, 4, 4, 4, 4, 4, 4}},
      {6, cat({0, 1, 0, 0, 0, 5, 0, 0, 0, 3, 3, 3, 3, 3, 3, 3}, zeros12)},
      {6, cat({1, 1, 1, 1, 0, 5, 0, 0, 0, 3, 4, 4, 3, 3, 3, 3}, zeros12)},
      {6, cat({0, 0, 0, 0, 0, 3, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2}, zeros12)},
      {7, {0, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 5, 5, 1, 0}},
      {7, laptop18},
      {7, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 4, 4, 1, 0}},
      {7, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 2, 4, 4, 1, 0}},
      {8, cat({1, 1, 0, 0, 0}, zeros12)},
      {8, {1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {8, cat({1, 1, 1, 1, 1}, zeros12)},
      {8, {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {9, {1, 5, 0, 1, 5, 1, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Start& s : starts) {
    ASSERT_EQ(s.levels.size(), Variables::CHAR_KEYS[s.kind].size()) << Variables::OfficeKeys[s.kind];
    for (size_t i = 0; i < s.levels.size(); ++i) {
      EXPECT_LE(s.levels[i], Data::ComponentMaxLevel(s.kind, static_cast<int>(i)))
          << Variables::OfficeKeys[s.kind] << "." << Variables::CHAR_KEYS[s.kind][i];
    }
  }
}

TEST_P(ComponentDatabaseTest, LevelsThatOtherRulesIndexLineUp) {
  // Memory type levels are compared across processor, motherboard and module.
  for (int l = 0; l < Levels(3, 0); ++l) {
    EXPECT_EQ(Data::ComponentStringValue(0, 4, l), Data::ComponentStringValue(3, 0, l));
    EXPECT_EQ(Data::ComponentStringValue(2, 2, l), Data::ComponentStringValue(3, 0, l));
    EXPECT_EQ(Data::ComponentValue(0, 4, l), Data::ComponentValue(3, 0, l));
    EXPECT_EQ(Data::ComponentValue(2, 2, l), Data::ComponentValue(3, 0, l));
  }
  EXPECT_EQ(Levels(0, 4), Levels(3, 0));
  EXPECT_EQ(Levels(2, 2), Levels(3, 0));
  // Motherboard memory slots index the module-count tables (1, 2, 4, 8) and
  // the form factor the four-row limits table.
  EXPECT_EQ(Levels(2, 1), 4);
  for (int l = 0; l < 4; ++l) EXPECT_EQ(Data::ComponentValue(2, 1, l), 1 << l);
  EXPECT_EQ(Levels(2, 0), 4);
  // PC processor cooler type picks one of three cooler factors.
  EXPECT_EQ(Levels(9, 0), 3);
  // Laptop and monitor drawings know this many levels of their shape.
  const std::pair<int, int> laptopShape[] = {{0, 8}, {1, 8}, {2, 10}, {3, 10}, {4, 10}, {5, 10}, {6, 10}, {7, 10},
                                             {8, 5}, {9, 6}, {12, 3}, {13, 5}, {15, 5}, {16, 5}, {17, 3}};
  for (auto [id, n] : laptopShape) EXPECT_EQ(Levels(7, id), n) << Variables::CHAR_KEYS[7][id];
  EXPECT_EQ(Levels(8, 15), 3);  // monitor camera: none, single, dual
  // The operating system's desktop shows three app looks, seven taskbars,
  // three animation levels; apps 0-3 always exist (three versions), the
  // others are absent at level 0.
  EXPECT_EQ(Levels(6, 0), 3);
  EXPECT_EQ(Levels(6, 2), 7);
  EXPECT_EQ(Levels(6, 6), 3);
  for (int id = 16; id < 20; ++id) EXPECT_EQ(Levels(6, id), 3);
  for (int id = 20; id < 28; ++id) EXPECT_EQ(Levels(6, id), 4);
  EXPECT_EQ(Data::ComponentValue(6, 5, 0), 1);  // at least one built-in wallpaper
  // An HDD's and an SSD's capacities are compared with one another.
  EXPECT_EQ(Data::ComponentStringValue(5, 1, 4), "1 TB");
  EXPECT_EQ(Data::ComponentStringValue(5, 4, 5), "1 TB");
}

// The ladders keep to figures real parts had and plausibly will have.
TEST_P(ComponentDatabaseTest, LaddersKeepToRealFigures) {
  // Memory runs at the rates modules are sold at, never at made-up ones.
  const std::set<int> memoryRates = {800,  1066,  1333,  1600,  1866,  2133,  2400,  2666,  2933,  3200,  3600, 4000,
                                     4400, 4800,  5200,  5600,  6000,  6400,  6800,  7200,  7600,  8000,  8400, 8800,
                                     9600, 10400, 11200, 12000, 12800, 13600, 14400, 15200, 16000, 17600, 19200};
  // Past 16000 MT/s the rates go on in the 1600 MT/s steps of today's newest.
  const auto sold = [&](int rate) { return memoryRates.count(rate) == 1 || (rate > 16000 && rate % 1600 == 0); };
  for (auto [kind, id] : {std::pair{0, 7}, std::pair{2, 5}, std::pair{3, 2}})
    for (int l = 0; l < Levels(kind, id); ++l)
      EXPECT_TRUE(sold(Data::ComponentValue(kind, id, l))) << Variables::CHAR_KEYS[kind][id] << " " << l;
  // A normal game's graphics memory passes today's 28-32 Gbps GDDR7.
  EXPECT_GE(Data::ComponentValue(1, 1, Data::ComponentMaxLevel(1, 1)), 28000);
  // No hard disk spun faster than 15000 RPM; the first SSD speeds are SATA
  // III's (at most about 550 MB/s), an NVMe drive's come after.
  EXPECT_LE(Data::ComponentValue(5, 2, Data::ComponentMaxLevel(5, 2)), 15000);
  for (int id : {5, 6}) {
    for (int l = 0; l < 8; ++l) EXPECT_LE(Data::ComponentValue(5, id, l), 550) << id << " " << l;
    EXPECT_GT(Data::ComponentValue(5, id, 8), 550) << id;
  }
  // M.2 came after 2012: the first motherboards have no M.2 slot.
  EXPECT_EQ(Data::ComponentValue(2, 8, 0), 0);
  EXPECT_GE(Data::ComponentValue(2, 8, 1), 1);
  // A laptop's panel stops at 8K and its webcam (and a monitor's) at 24 MP.
  EXPECT_LE(std::stoi(Data::ComponentStringValue(7, 10, Data::ComponentMaxLevel(7, 10))), 7680);
  EXPECT_LE(Data::ComponentValue(7, 14, Data::ComponentMaxLevel(7, 14)), 240);
  EXPECT_LE(Data::ComponentValue(8, 16, Data::ComponentMaxLevel(8, 16)), 240);
}

INSTANTIATE_TEST_SUITE_P(BothLengths, ComponentDatabaseTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Long" : "Normal"; });

// A long game has every level of a normal one, never cheaper to research,
// and more levels on top.
TEST(ComponentDatabaseLengthsTest, LongGamesExtendTheNormalLevels) {
  std::vector<std::vector<Data::Characteristic>> normal(Variables::KIND_COUNT);
  Data::ResetAll();
  Data::InitializeComponentsDatabase(false);
  for (int k = 0; k < Variables::KIND_COUNT; ++k)
    for (int i = 0; i < Data::ComponentCharsNumber(k); ++i) normal[k].push_back(*Data::FindCharacteristic(k, i));
  Data::InitializeComponentsDatabase(true);
  int longer = 0;
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    for (int i = 0; i < static_cast<int>(normal[k].size()); ++i) {
      const Data::Characteristic& n = normal[k][i];
      const Data::Characteristic* l = Data::FindCharacteristic(k, i);
      ASSERT_NE(l, nullptr);
      ASSERT_GE(l->max_level, n.max_level) << n.key;
      if (l->max_level > n.max_level) ++longer;
      for (int lv = 0; lv <= n.max_level; ++lv) {
        EXPECT_EQ(l->string_values[lv], n.string_values[lv]) << n.key;
        EXPECT_EQ(l->values[lv], n.values[lv]) << n.key;
        EXPECT_EQ(l->prices[lv], n.prices[lv]) << n.key;
        // The long game is meant to be slower: never cheaper to research.
        EXPECT_GE(l->research_prices[lv], n.research_prices[lv]) << n.key << " level " << lv;
        EXPECT_GE(l->research_money[lv], n.research_money[lv]) << n.key << " level " << lv;
      }
    }
  }
  EXPECT_GT(longer, 60);
  Data::ResetAll();
}

}  // namespace
