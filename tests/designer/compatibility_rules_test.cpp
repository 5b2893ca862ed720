// The compatibility rules of single components, with the boundary figures
// the players meet (equal clocks pass, one watt too much fails).
#include "designer/compatibility_rules.h"

#include "designer/designer_test_support.h"

namespace {

// Kind indices, used both as the kind argument of the rules and as the index into
// Variables::CHAR_KEYS.
constexpr int CPU = 0, GPU = 1, MB = 2, RAM = 3, PSU = 4, MONITOR = 8, PC = 9;

class CompatibilityRulesTest : public DesignerTest {
 protected:
  // The defaults stand for no heat, an available look and a compatible device, so a test that
  // passes only levels sees only what those levels cause.
  CompatibilityResult Check(int kind, const std::vector<int>& v, int heat = 0, bool available = true,
                            bool compatible = true) {
    return CompatibilityRules::CheckCompatibility(kind, v, heat, available, compatible);
  }
  static std::vector<int> Zeros(int kind) { return std::vector<int>(Variables::CHAR_KEYS[kind].size(), 0); }
};

// Level 0 of characteristic 1 gives a base of 3000. Level 1 of characteristic 2 gives a maximum of
// 3000 and passes; level 0 gives 2900 and fails.
TEST_F(CompatibilityRulesTest, ProcessorMaxFrequencyMayEqualButNotUndercutBase) {
  db.Values(CPU, 1, {3000, 3000, 3000, 3000}).Values(CPU, 2, {2900, 3000, 3100, 3200});
  Install();
  std::vector<int> v = Zeros(CPU);
  v[2] = 1;
  EXPECT_FALSE(Check(CPU, v).HasError());
  v[2] = 0;
  EXPECT_EQ(Check(CPU, v).errors, std::vector<std::string>{"incompatibility.cpu_frequency"});
}

TEST_F(CompatibilityRulesTest, GraphicsCardCoolingMustCarryItsHeat) {
  // The figures 2 and 100 at level 0 make a cooling capacity of 200 W, so 200 W of heat still
  // passes and 201 W does not.
  db.Set(GPU, 14, 0, 2).Set(GPU, 15, 0, 100);
  Install();
  EXPECT_FALSE(Check(GPU, Zeros(GPU), 200).HasError());
  EXPECT_EQ(Check(GPU, Zeros(GPU), 201).errors, std::vector<std::string>{"incompatibility.heat_release: 200 W/201 W"});
}

TEST_F(CompatibilityRulesTest, MotherboardPortsMustFitItsFormFactor) {
  db.Values(MB, 1, {4, 5, 8, 9}).Values(MB, 3, {1, 2, 4, 8}).Values(MB, 11, {0, 1, 2, 3});
  Install();
  std::vector<int> v = Zeros(MB);
  EXPECT_FALSE(Check(MB, v).HasError());
  v[1] = 1;  // 5 memory slots on form factor 0
  EXPECT_EQ(Check(MB, v).errors, std::vector<std::string>{"incompatibility.motherboard.memory_slots"});
  v[1] = 0;
  v[11] = 1;  // a PCIe x1 slot where form factor 0 has none
  EXPECT_EQ(Check(MB, v).errors, std::vector<std::string>{"incompatibility.motherboard.pcie_x1_ports"});
  // Form factor 1 allows one PCIe x1 slot, so the level that just failed now passes unchanged.
  v[0] = 1;
  EXPECT_FALSE(Check(MB, v).HasError());
  v[3] = 3;  // 8 channels on 4 slots
  EXPECT_EQ(Check(MB, v).errors, std::vector<std::string>{"incompatibility.motherboard.memory_channels"});
  // The 8 channels set above now fit on 9 slots, which leaves the slot count as the one error.
  v[0] = 3;
  v[1] = 3;  // 9 slots: beyond every form factor, and level 3 is the table's last row
  EXPECT_EQ(Check(MB, v).errors, std::vector<std::string>{"incompatibility.motherboard.memory_slots"});
}

// One type behind the newest warns only after more than 200 days, two behind warns from day 0, and
// the newest type gives no warning even at 999 days. An old type is never an error.
TEST_F(CompatibilityRulesTest, MemoryTypeWarningsFollowTheMarket) {
  Install();
  Data::SetInt("MaxRamType", 3);
  struct Case {
    int type, days;
    bool warns;
  } cases[] = {{2, 200, false}, {2, 201, true}, {1, 0, true}, {3, 999, false}};
  for (const Case& c : cases) {
    Data::SetInt("MaxRamTypeUpgradeDays", c.days);
    std::vector<int> v = {c.type, 0, 0, 0};
    EXPECT_EQ(Check(RAM, v).HasWarning(), c.warns) << "type " << c.type << " days " << c.days;
    EXPECT_FALSE(Check(RAM, v).HasError());
  }
}

TEST_F(CompatibilityRulesTest, LockedLookIsAnErrorForEveryKindButThePc) {
  Install();
  for (int kind : {CPU, GPU, MB, RAM, PSU, MONITOR}) {
    // Levels of zero may break other rules of a kind as well, so only the last error is compared.
    const CompatibilityResult r = Check(kind, Zeros(kind), 0, false);
    EXPECT_EQ(r.errors.back(), "incompatibility.design_unavailable") << kind;
  }
  EXPECT_FALSE(Check(PC, Zeros(PC), 0, false).HasError());
  EXPECT_EQ(Check(MONITOR, Zeros(MONITOR), 0, true, false).errors,
            std::vector<std::string>{"incompatibility.monitor_angles"});
}

TEST_F(CompatibilityRulesTest, ListsJoinForThePanels) {
  CompatibilityResult r;
  r.errors = {"a", "b"};
  EXPECT_EQ(r.ErrorText(), "a, b");
  EXPECT_EQ(r.WarningText(), "");
}

// An empty array and one with a single entry must both get through rules that read higher
// positions; the result itself is not compared.
TEST_F(CompatibilityRulesTest, ShortLevelArraysReadAsLevelZero) {
  Install();
  EXPECT_NO_FATAL_FAILURE(Check(MB, {}));
  EXPECT_NO_FATAL_FAILURE(Check(CPU, {1}));
}

}  // namespace
