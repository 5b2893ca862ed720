// Locked looks: which are free, what the others cost, the unlock test the
// designer runs on the look shown and the purchase with gems.
#include "designer/design_unlocks.h"

#include <gtest/gtest.h>

#include "designer/creation_tables.h"
#include "designer/design_string.h"
#include "designer/designer_test_support.h"

namespace {

using namespace DesignUnlocks;

class DesignUnlocksTest : public DesignerTest {
 protected:
  void TearDown() override {
    freeDesignUnlocked = false;
    DesignerTest::TearDown();
  }
};

TEST_F(DesignUnlocksTest, StoredPricesBecomeGemsInWholeFives) {
  const std::pair<int, int> cases[] = {{0, 100}, {-5, 100}, {1, 0}, {14, 0}, {15, 5}, {30, 10}, {44, 10}, {45, 15}};
  for (auto [raw, gems] : cases) EXPECT_EQ(ConvertPrice(raw), gems) << raw;
  // Free looks and looks past a list are not for sale; the monitor's
  // stands are priced in gems as they stand.
  EXPECT_EQ(Price(CpuDesign, 0), 0);
  EXPECT_EQ(Price(CpuDesign, 5), ConvertPrice(90));
  EXPECT_EQ(Price(CpuBox, 11), ConvertPrice(150));
  EXPECT_EQ(Price(MonitorStand, 4), 30);
  EXPECT_EQ(Price(CpuDesign, kChipDesigns), 0);
  EXPECT_EQ(Price(CpuDesign, -1), 0);
  EXPECT_EQ(SettingKey(GpuBox, 3), "GpuBoxUnlocked3");
}

TEST_F(DesignUnlocksTest, TheTestListsEveryLockedPartOfTheLook) {
  std::vector<Part> locked;
  // Processor: chip design 0, box design value 2.
  EXPECT_TRUE(Check(0, 0, {0, 0, 0, 0}, &locked));
  EXPECT_TRUE(locked.empty());
  EXPECT_FALSE(Check(0, 0, {6, 0, 10, 0}, &locked));
  EXPECT_EQ(locked, (std::vector<Part>{CpuDesign, CpuBox}));
  // Damaged values count as locked, never read past a list.
  EXPECT_FALSE(Check(1, 0, {-3, 0, 0, 0, 0, 999}, &locked));
  EXPECT_EQ(locked, (std::vector<Part>{GpuDesign, GpuBox}));
  // A PC is tested by its type's case only.
  EXPECT_FALSE(Check(9, 1, {5}, &locked));
  EXPECT_EQ(locked, std::vector<Part>{PcMiniCase});
  EXPECT_TRUE(Check(6, 0, {0, 0, 9, 0, 45, 0, 45, 0, 9}, &locked));  // an operating system locks nothing

  Data::SetBoolSetting("CpuDesignUnlocked6", true);
  EXPECT_FALSE(Check(0, 0, {6, 0, 10, 0}, &locked));
  EXPECT_EQ(locked, std::vector<Part>{CpuBox});
  freeDesignUnlocked = true;
  EXPECT_TRUE(Check(0, 0, {6, 0, 10, 0}, &locked));
  EXPECT_TRUE(locked.empty());
}

TEST_F(DesignUnlocksTest, EveryKindsBuiltInLookIsFree) {
  for (int kind = 0; kind < 10; ++kind) {
    const ProductDesign d = DesignString::ParseForKind(kind, CreationTables::DefaultDesignString(kind));
    for (int pcType : {0, 1}) EXPECT_TRUE(Check(kind, pcType, d.designValues)) << kind << " " << pcType;
  }
}

TEST_F(DesignUnlocksTest, ALookIsBoughtOnlyWhenItIsPaid) {
  int asked = 0;
  const auto refuse = [&](int gems) {
    asked = gems;
    return false;
  };
  const auto pay = [&](int gems) {
    asked = gems;
    return true;
  };
  EXPECT_EQ(Buy(RamBox, 10, refuse), BuyResult::NotPaid);
  EXPECT_EQ(asked, ConvertPrice(105));
  EXPECT_FALSE(IsUnlocked(RamBox, 10));
  EXPECT_EQ(Buy(RamBox, 10, pay), BuyResult::Bought);
  EXPECT_TRUE(Data::GetBoolSetting("RAMBoxUnlocked10"));
  EXPECT_TRUE(IsUnlocked(RamBox, 10));
  asked = 0;
  EXPECT_EQ(Buy(RamBox, 10, pay), BuyResult::AlreadyUnlocked);
  EXPECT_EQ(Buy(RamBox, 0, pay), BuyResult::AlreadyUnlocked);
  EXPECT_EQ(Buy(RamBox, 40, pay), BuyResult::NotForSale);
  EXPECT_EQ(asked, 0);
}

}  // namespace
