// The product formulas on a made-up database whose every figure is set by the
// test, so each expectation is a worked number (single precision, each term
// truncated on its own).
#include "designer/product_formulas.h"

#include "designer/designer_test_support.h"
#include "state/data.h"

namespace {

// These numbers index Variables::CHAR_KEYS and go to both the test database and the formulas, so
// the gaps between them must stay.
constexpr int CPU = 0, GPU = 1, MB = 2, RAM = 3, DISK = 5, OS = 6, LAPTOP = 7, PC = 9;

std::vector<int32_t> Zeros(int kind) { return std::vector<int32_t>(Variables::CHAR_KEYS[kind].size(), 0); }

// An own product of the player as the designer stores it.
void StoreOwn(const std::string& K, int n, int cost, int price, int heat, int rate, std::vector<int32_t> values = {}) {
  // The id is appended after the field name, as in "CpuPrice0". A graphics card going into a
  // laptop also needs its NoCooling figures, which this helper does not write.
  const std::string s = std::to_string(n);
  Data::SetInt(K + "ProductionCost" + s, cost);
  Data::SetInt(K + "Price" + s, price);
  Data::SetInt(K + "HeatRelease" + s, heat);
  Data::SetInt(K + "TechnologyRate" + s, rate);
  Data::SetIntArray(K + "Values" + s, values);
}

class ProductFormulasTest : public DesignerTest {};

TEST_F(ProductFormulasTest, EmptyLevelsGiveNothing) {
  Install();
  EXPECT_EQ(ProductFormulas::GetParametrs({}, CPU, 1.0f), (ProductParametrs{0, 0, 0}));
  EXPECT_EQ(ProductFormulas::GetParametrs({}, GPU, 1.0f), (ProductParametrs{0, 0, 0}));
  EXPECT_EQ(ProductFormulas::GetComponentTechRate(RAM, {}), 0);
}

TEST_F(ProductFormulasTest, ProcessorWeighsFrequenciesByCoresAndScalesHeatByTechProcess) {
  // After kind, characteristic and level, Set takes the value, then price, heat and rate; figures
  // left out count as 0.
  db.Set(CPU, 0, 1, 4, 50, 10, 20)     // 4 cores: weight 4^0.9 = 3.4822
      .Set(CPU, 1, 1, 0, 100, 30, 40)  // base frequency: 348, 104, 139
      .Set(CPU, 2, 0, 0, 10, 5, 7)     // max frequency: 34, 17, 24
      .Set(CPU, 3, 0, 28)              // oldest process 28
      .Set(CPU, 3, 1, 14, 5, 0, 3)     // this one 14: heat halves
      .Set(CPU, 5, 0, 2, 1, 0, 1)      // two memory channels
      .Set(CPU, 7, 1, 0, 6, 4, 3);     // memory clock: x2 price and rate, plain heat
  Install();
  // Level 1 is chosen for characteristics 0, 1, 3 and 7, level 0 for the others. The price terms
  // are 50 + 348 + 34 + 5 + 1 + 12 = 450, the 12 being the memory clock's 6 taken twice.
  std::vector<int32_t> v = {1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0};
  // P = 450, H = 135 -> 135 * 14 / 28 = 67 -> 67^0.95 = 54, T = 193 -> 193^1.1 = 326.
  EXPECT_EQ(ProductFormulas::GetParametrs(v, CPU, 1.0f), (ProductParametrs{450, 54, 326}));
  // The last argument multiplies the cost, and the result is truncated: 450 * 1.25 = 562.5 gives
  // 562.
  EXPECT_EQ(ProductFormulas::GetParametrs(v, CPU, 1.25f).cost, 562);
}

TEST_F(ProductFormulasTest, GraphicsCardWeightIsFormedAsWrittenAndTruncatedPerTerm) {
  // Core clock 100 at level 0 and 254 at the top: (100/254) * (254/100) is
  // 0.99999994 in single precision, so a weighted price of 100 gives 99.
  db.Values(GPU, 4, {100, 150, 200, 254}).Set(GPU, 5, 0, 0, 100, 0, 0).Set(GPU, 16, 0, 1);
  Install();
  std::vector<int32_t> v = Zeros(GPU);
  // Simplifying the weight to clock over lowest clock would give exactly 1 and a cost of 100, so
  // 99 pins the order of the divisions.
  EXPECT_EQ(ProductFormulas::GetParametrs(v, GPU, 1.0f).cost, 99);
  v[4] = 3;  // top clock: weight 2.54^0.75 = 2.0119874
  EXPECT_EQ(ProductFormulas::GetParametrs(v, GPU, 1.0f).cost, 201);
}

TEST_F(ProductFormulasTest, GraphicsCardWithoutClockRangeUsesNeutralWeight) {
  db.Set(GPU, 5, 0, 0, 100, 0, 0);  // every clock value 0: no 0/0 weight
  Install();
  EXPECT_EQ(ProductFormulas::GetParametrs(Zeros(GPU), GPU, 1.0f).cost, 100);
}

TEST_F(ProductFormulasTest, DiskCountsOnlyTheCharacteristicsOfItsType) {
  // Characteristics 1 to 3 cost 10 each and 4 to 6 cost 1000 each at every level, so a term from
  // the wrong disk type shows at once. The type's own price is added too: 5 + 3 * 1000 = 3005.
  for (int i = 1; i <= 6; ++i)
    for (int l = 0; l <= 3; ++l) db.Set(DISK, i, l, 0, i <= 3 ? 10 : 1000);
  db.Set(DISK, 0, 1, 1, 5);
  Install();
  std::vector<int32_t> v = {0, 3, 3, 3, 3, 3, 3};
  EXPECT_EQ(ProductFormulas::GetParametrs(v, DISK, 1.0f).cost, 30);  // HDD: SSD levels ignored
  v[0] = 1;
  EXPECT_EQ(ProductFormulas::GetParametrs(v, DISK, 1.0f).cost, 3005);  // SSD: HDD levels ignored
}

TEST_F(ProductFormulasTest, EccMemoryAddsFifteenPercentOfItsSizeAndNoHeatForIt) {
  db.Set(RAM, 1, 2, 16, 200, 50, 40).Set(RAM, 3, 1, 1, 7, 0, 0);
  Install();
  std::vector<int32_t> v = {0, 2, 0, 0};
  EXPECT_EQ(ProductFormulas::GetParametrs(v, RAM, 1.0f).cost, 200);
  EXPECT_GT(ProductFormulas::GetParametrs(v, RAM, 1.0f).heat, 0);
  // Level 1 of characteristic 3 switches ECC on. The size's price becomes 200 * 1.15 = 230 and the
  // 7 is added unscaled; the size still has 50 heat in the table, yet none of it is counted.
  v[3] = 1;
  const ProductParametrs ecc = ProductFormulas::GetParametrs(v, RAM, 1.0f);
  EXPECT_EQ(ecc.cost, 230 + 7);
  EXPECT_EQ(ecc.heat, 0);
}

TEST_F(ProductFormulasTest, MotherboardMultipliesByItsPortCounts) {
  // Level 0 is a real choice with its own value, not an absent part, so an all-zero board still
  // has slots and ports to multiply by. The memory type gives 10 * 4 = 40.
  db.Set(MB, 1, 0, 4)               // four memory slots
      .Set(MB, 2, 0, 0, 10, 0, 2)   // memory type x4
      .Set(MB, 10, 0, 2)            // two x16 slots
      .Set(MB, 11, 0, 3)            // three x1 slots
      .Set(MB, 12, 0, 0, 10, 0, 0)  // (3 / 1.5 + 2) * 10 = 40
      .Set(MB, 13, 0, 4)
      .Set(MB, 14, 0, 2)
      .Set(MB, 15, 0, 0, 3, 0, 0);  // 3 * (4 + 2) = 18
  Install();
  EXPECT_EQ(ProductFormulas::GetParametrs(Zeros(MB), MB, 1.0f).cost, 40 + 40 + 18);
}

TEST_F(ProductFormulasTest, HeatCapCostsAShareOfTheRate) {
  // The result is the amount to subtract, not the rate that remains, and it is truncated. A cap of
  // 100 takes nothing, and a motherboard loses nothing under any cap tried here.
  EXPECT_EQ(ProductFormulas::GetLockedProductTechnologyRateDecrease(CPU, {}, 50, 10000), 3535);  // 35.36 %
  EXPECT_EQ(ProductFormulas::GetLockedProductTechnologyRateDecrease(GPU, {}, 50, 10000), 3298);  // 32.99 %
  EXPECT_EQ(ProductFormulas::GetLockedProductTechnologyRateDecrease(CPU, {}, 100, 10000), 0);
  EXPECT_EQ(ProductFormulas::GetLockedProductTechnologyRateDecrease(MB, {}, 50, 10000), 0);
}

TEST_F(ProductFormulasTest, MemoryRateFollowsTheLoweredClock) {
  // Level 2 has a different rate, so reading the wrong level would give 11 instead of 8.
  db.Set(RAM, 2, 1, 0, 0, 0, 7).Set(RAM, 2, 2, 0, 0, 0, 9);
  Install();
  EXPECT_EQ(ProductFormulas::GetComponentTechRate(RAM, {0, 0, 1, 0}), 8);  // 7^1.1
}

class DeviceFormulasTest : public DesignerTest {
 protected:
  // The figures are chosen to expose a wrong pick: the card costs 180 with its cooler and 150
  // without, the board has 99 heat that a laptop must not count, and the system costs 0 but sells
  // for 99.
  void StoreLaptopParts() {
    StoreOwn("Cpu", 0, 200, 400, 60, 100);
    StoreOwn("Gpu", 0, 180, 360, 80, 120);
    Data::SetInt("GpuProductionCostNoCooling0", 150);
    Data::SetInt("GpuPriceNoCooling0", 300);
    StoreOwn("Motherboard", 0, 70, 140, 99, 30, Zeros(MB));
    StoreOwn("RAM", 0, 25, 50, 2, 10, {0, 0, 2, 0});
    StoreOwn("Disk", 0, 40, 80, 0, 8);
    StoreOwn("OS", 0, 0, 99, 0, 12);
  }
  // Eight slots per laptop, where company -1 means the player's own product. Slots 0 to 3 are
  // processor, graphics card, motherboard and memory, 4 and 5 the disks, and 7 the operating
  // system.
  const std::vector<int32_t> own = std::vector<int32_t>(8, -1);
  const std::vector<int32_t> ids = std::vector<int32_t>(8, 0);
};

TEST_F(DeviceFormulasTest, LaptopAddsItsPartsToThePlainChassisSums) {
  db.Set(LAPTOP, 0, 0, 0, 100, 30, 50).Set(LAPTOP, 26, 0, 0, 20, 15, 10);
  Install();
  StoreLaptopParts();
  // The motherboard's "memory_slots" level 0 takes one module of the two asked.
  AssembledParametrs r =
      ProductFormulas::GetLaptopParametrs(-1, Zeros(LAPTOP), own, ids, 2, 1, 1.0f, false, {}, -1, 100, 100);
  EXPECT_EQ(r.chassisTechnologyRate, 90);             // 60^1.1
  EXPECT_EQ(r.cost, 120 + 200 + 150 + 70 + 25 + 40);  // the own OS costs the player nothing
  EXPECT_EQ(r.heat, 45 + 60 + 80 + 2);                // chassis heat not raised to 0.95; no board heat
  EXPECT_EQ(r.technologyRate, 90 + 100 + 120 + 30 + 10 + 8 + 12);
  ASSERT_TRUE(r.partLevels[3].has_value());
  EXPECT_FALSE(r.partLevels[5].has_value());  // second disk skipped

  // The last two arguments are the processor's and graphics card's heat caps in percent. At 50
  // their heat halves, 60 to 30 and 80 to 40, and their rates lose 35.35 and 39.58, each truncated
  // before it is subtracted.
  r = ProductFormulas::GetLaptopParametrs(-1, Zeros(LAPTOP), own, ids, 2, 1, 1.0f, false, {}, -1, 50, 50);
  EXPECT_EQ(r.heat, 45 + 30 + 40 + 2);
  EXPECT_EQ(r.technologyRate, 90 + 280 - 35 - 39);
}

TEST_F(DeviceFormulasTest, RivalPaysForThePlayersOperatingSystemUnlessItIsFree) {
  Install();
  StoreLaptopParts();
  std::vector<bool> onlyOs(8, false);
  onlyOs[7] = true;
  // Contract multipliers, one per slot. They apply to the selling price of 99, since the system's
  // production cost is 0.
  const std::vector<float> half(8, 0.5f);
  const auto cost = [&](int manufacturer) {
    return ProductFormulas::GetLaptopParametrs(manufacturer, Zeros(LAPTOP), own, ids, 1, 1, 1.0f, true, half, -1, 100,
                                               100, onlyOs)
        .cost;
  };
  EXPECT_EQ(cost(-1), 0);
  EXPECT_EQ(cost(4), 49);  // (int)(0.5 * 99)
  // License type 1 makes the system free to rivals as well.
  Data::SetInt("OSLicenseType0", 1);
  EXPECT_EQ(cost(4), 0);
}

TEST_F(DeviceFormulasTest, SelectionSkipsSlotsAndEmptyMotherboardBecomesZeros) {
  Install();
  StoreLaptopParts();
  std::vector<bool> none(8, false);
  AssembledParametrs r =
      ProductFormulas::GetLaptopParametrs(-1, Zeros(LAPTOP), own, ids, 1, 1, 1.0f, true, {}, -1, 100, 100, none);
  EXPECT_EQ(r.cost, 0);
  // The motherboard slot returns levels even when it is not selected, one zero per characteristic,
  // whereas the processor slot stays empty.
  ASSERT_TRUE(r.partLevels[2].has_value());
  EXPECT_EQ(*r.partLevels[2], Zeros(MB));
  EXPECT_FALSE(r.partLevels[0].has_value());
}

TEST_F(DeviceFormulasTest, LaptopMemoryRateDropsWithTheAllowedClock) {
  db.Set(RAM, 2, 1, 0, 0, 0, 7);
  Install();
  StoreLaptopParts();
  std::vector<bool> ram(8, false);
  ram[3] = true;
  const auto rate = [&](int clock) {
    return ProductFormulas::GetLaptopParametrs(-1, Zeros(LAPTOP), own, ids, 1, 1, 1.0f, true, {}, clock, 100, 100, ram)
        .technologyRate;
  };
  // The stored memory runs at clock level 2. No limit (-1) or a limit of 2 keeps its stored rate
  // of 10; the rate is worked out from the table only when the limit is lower, here 7^1.1 = 8.
  EXPECT_EQ(rate(-1), 10);
  EXPECT_EQ(rate(2), 10);
  EXPECT_EQ(rate(1), 8);
}

TEST_F(DeviceFormulasTest, PcGraphicsCardsScaleByCountOwnAndRival) {
  Install();
  StoreOwn("Gpu", 0, 1000, 2000, 0, 0);
  NewsComponent rival;
  rival.price = 1500;
  // The first added value is the rival card's price without its cooler, which the cost uses
  // instead of 1500.
  rival.add_values_arr.value = {1000};
  ASSERT_TRUE(Data::SetNewComponent(GPU, 5, 0, rival));
  std::vector<bool> gpuOnly(10, false);
  gpuOnly[3] = true;
  std::vector<int32_t> companies(10, -1), pcIds(10, 0);
  const auto cost = [&](int gpus) {
    return ProductFormulas::GetPcParametrs(0, -1, Zeros(PC), companies, pcIds, gpus, 1, 1, 1.0f, true, {}, -1, 100, 100,
                                           gpuOnly)
        .cost;
  };
  EXPECT_EQ(cost(1), 1000);
  // 1000 * 2^0.75 = 1681.79, truncated.
  EXPECT_EQ(cost(2), 1681);  // 2^0.75
  companies[3] = 5;
  EXPECT_EQ(cost(1), 1000);  // the rival card's price without its cooler
  EXPECT_EQ(cost(2), 2000);  // rivals' cards: linear in the count
}

TEST_F(DeviceFormulasTest, PcChassisHasNoHeatAndMonitorCountsOnlyForAllInOne) {
  db.Set(PC, 0, 0, 0, 10, 500, 0);
  Install();
  StoreOwn("Monitor", 0, 300, 600, 0, 0);
  StoreOwn("Disk", 0, 40, 80, 0, 0);
  StoreOwn("Disk", 1, 1000, 2000, 0, 0);
  std::vector<int32_t> companies(10, -1), pcIds(10, 0);
  // Slots 6 and 7 hold the further disks. With three disks asked, the first costs 40 and these two
  // cost 1000 each.
  pcIds[6] = pcIds[7] = 1;
  const auto run = [&](int type, int disks) {
    return ProductFormulas::GetPcParametrs(type, -1, Zeros(PC), companies, pcIds, 1, 1, disks, 1.0f, false, {}, -1, 100,
                                           100);
  };
  // The chassis row holds 500 heat, so 0 shows that it is left out rather than missing from the
  // table.
  EXPECT_EQ(run(0, 1).heat, 0);
  EXPECT_EQ(run(0, 1).cost, 10 + 40);
  EXPECT_EQ(run(1, 1).cost, 10 + 40);
  EXPECT_EQ(run(2, 1).cost, 10 + 300 + 40);
  EXPECT_EQ(run(0, 3).cost, 10 + 40 + 2000);
}

TEST_F(DeviceFormulasTest, PcProcessorCoolerFactorByCoolerType) {
  db.Set(PC, 1, 0, 0, 1000, 0, 0);
  Install();
  std::vector<int32_t> levels = Zeros(PC);
  std::vector<bool> none(10, false);
  const auto cost = [&] {
    return ProductFormulas::GetPcParametrs(0, -1, levels, {}, {}, 1, 1, 1, 1.0f, true, {}, -1, 100, 100, none).cost;
  };
  // No slot is selected, so the cost is the cooler's 1000 times its factor: 0.3 for type 0 and
  // 1.75 for type 2.
  EXPECT_EQ(cost(), 300);
  levels[0] = 2;
  EXPECT_EQ(cost(), 1750);
  levels[0] = 3;  // past the table: the water loop's factor
  EXPECT_EQ(cost(), 1750);
}

TEST(ProductFormulasText, FloatTextIsShortestAndLocaleFree) {
  EXPECT_EQ(ProductFormulas::FloatText(0.5f), "0.5");
  EXPECT_EQ(ProductFormulas::FloatText(0.75f), "0.75");
  // A whole number gets no trailing ".0".
  EXPECT_EQ(ProductFormulas::FloatText(1.0f), "1");
}

}  // namespace
