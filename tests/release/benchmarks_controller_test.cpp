// Benchmark scores and rankings: scores of fixed products against
// hand-computed values, the part rules of laptops and PCs, rankings that
// stay best first, the saved text, and lists that never grow by themselves.
#include "release/benchmarks_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "release/rating_test_support.h"
#include "state/data.h"

namespace {

class BenchmarksTest : public RatingFixture {
 protected:
  // A processor database: at level 1, 4 cores (rate 3), both clocks rate
  // 10, two memory channels and a memory clock of rate 5.
  void ProcessorDb(int cores) {
    db.Set(0, 0, 1, cores, 0, 0, 3);
    db.Set(0, 1, 1, 0, 0, 0, 10);
    db.Set(0, 2, 1, 0, 0, 0, 10);
    db.Set(0, 5, 1, 2, 0, 0, 0);
    db.Set(0, 7, 1, 0, 0, 0, 5);
  }
};

TEST_F(BenchmarksTest, SingleKindsMatchHandComputedScores) {
  ProcessorDb(4);
  // Disk: type rate 4; hard-disk characteristics rate 10, solid-state 20.
  db.Set(5, 0, 0, 0, 0, 0, 4).Set(5, 0, 1, 0, 0, 0, 4);
  for (int j = 1; j <= 3; ++j) db.Set(5, j, 1, 0, 0, 0, 10);
  for (int j = 4; j <= 6; ++j) db.Set(5, j, 1, 0, 0, 0, 20);
  // Memory: type rate 2, size rate 10.
  db.Set(3, 0, 1, 0, 0, 0, 2).Set(3, 1, 1, 0, 0, 0, 10);
  Install();
  const std::vector<int32_t> cpu(11, 1);
  // Terms: cores 5x3 = 15; clocks 4^0.9 x 10 x 2 = 69.64 -> 69 each; memory
  // clock 10 x (5 x 2) = 100. Sum 253; (3 x 253)^1.05 = 1057.4.
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(0, cpu), 1057);
  // Hard disk: 5 x 4 + 3 x (3 x 10) = 110 -> (1.55 x 110)^1.05 = 220.4;
  // solid-state: 20 + 3 x (3 x 20) = 200 -> 412.98.
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(5, {0, 1, 1, 1, 1, 1, 1}), 220);
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(5, {1, 1, 1, 1, 1, 1, 1}), 412);
  // Memory: 10 x 2 + 5 x 10 = 70 -> 179.2; ECC adds 5 % to the size term: 72 -> 184.6.
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(3, {1, 1, 0, 0}), 179);
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(3, {1, 1, 0, 1}), 184);
  // Kinds that need a characteristic they do not get score 0 rather than crash.
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(0, {}), 0);
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(1, {1}), 0);
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(4, {}), 0);
}

TEST_F(BenchmarksTest, ProcessorWithoutCoresGetsNothingFromItsClocks) {
  ProcessorDb(0);
  Install();
  // 15 + 0 + 0 + 100 = 115 -> (3 x 115)^1.05 = 462.07.
  EXPECT_EQ(BenchmarksController::GetBenchmarkPoints(0, std::vector<int32_t>(11, 1)), 462);
}

TEST_F(BenchmarksTest, GraphicsCardWithoutClockFiguresStaysFinite) {
  db.Set(1, 5, 1, 0, 0, 0, 10);  // no clock values anywhere: fbase = 0
  Install();
  const int score = BenchmarksController::GetBenchmarkPoints(1, std::vector<int32_t>(17, 1));
  EXPECT_EQ(score, BenchmarksController::GetBenchmarkPoints(1, std::vector<int32_t>(17, 1)));
  EXPECT_GT(score, 0);
}

class DeviceBenchmarksTest : public BenchmarksTest {
 protected:
  void SetUp() override {
    BenchmarksTest::SetUp();
    ProcessorDb(4);
    db.Set(1, 0, 1, 0, 0, 0, 40);                               // graphics card memory
    db.Set(3, 1, 1, 0, 0, 0, 10).Set(3, 2, 1, 0, 0, 0, 30);     // memory size and clock
    db.Set(5, 0, 0, 0, 0, 0, 50);                               // disk type
    db.Set(2, 0, 1, 0, 0, 0, 20);                               // motherboard form factor
    db.Set(6, 0, 1, 0, 0, 0, 20);                               // OS
    db.Set(8, 0, 1, 0, 0, 0, 30);                               // monitor
    db.Set(4, 0, 1, 0, 0, 0, 30);                               // power supply
    db.Set(7, 0, 1, 0, 0, 0, 40);                               // laptop body
    for (int j = 0; j < 13; ++j) db.Set(9, j, 1, 0, 0, 0, 10);  // PC body
    Install();
    Data::SetIntArray("CpuValues0", std::vector<int32_t>(11, 1));
    Data::SetIntArray("GpuValues0", std::vector<int32_t>(17, 1));
    Data::SetIntArray("RAMValues0", {0, 1, 1, 0});
    Data::SetIntArray("DiskValues0", std::vector<int32_t>(7, 0));
    Data::SetIntArray("MotherboardValues0", std::vector<int32_t>(21, 1));
    Data::SetIntArray("OSValues0", std::vector<int32_t>(28, 1));
    Data::SetIntArray("MonitorValues0", std::vector<int32_t>(17, 1));
    Data::SetIntArray("PowerSupplyValues0", std::vector<int32_t>(7, 1));
  }
  static int P(int kind) {
    return BenchmarksController::GetBenchmarkPoints(
        kind, Data::GetIntArray(Variables::OfficeKeys[static_cast<size_t>(kind)] + "Values0"));
  }
  static int G(float w, int points) { return static_cast<int>(w * static_cast<float>(points)); }
  static int Laptop(int ram, int disks, int clockCap, int cpu, int gpu) {
    return BenchmarksController::GetLaptopBenchmarkPoints(std::vector<int32_t>(29, 1), std::vector<int32_t>(8, -1),
                                                          std::vector<int32_t>(8, 0), ram, disks, clockCap, cpu, gpu);
  }
};

TEST_F(DeviceBenchmarksTest, LaptopAddsWeightedPartsAndHeatLimits) {
  const auto& w = BenchmarksController::LaptopComponentWeights;
  const int body = static_cast<int>(std::pow(0.75f * 40.0f, 1.05f));
  const int cpu = G(w[0], P(0)), gpu = G(w[1], P(1)), mb = G(w[2], P(2)), ram = G(w[3], P(3)), disk = G(w[4], P(5)),
            os = G(w[7], P(6));
  ASSERT_GT(cpu, 0);
  ASSERT_GT(gpu, 0);
  ASSERT_GT(disk, 0);
  EXPECT_EQ(Laptop(1, 1, -1, 100, 100), body + cpu + gpu + mb + ram + disk + os);
  EXPECT_EQ(Laptop(2, 1, -1, 100, 100) - Laptop(1, 1, -1, 100, 100), ram);   // per memory module
  EXPECT_EQ(Laptop(1, 2, -1, 100, 100) - Laptop(1, 1, -1, 100, 100), disk);  // second disk slot
  EXPECT_EQ(Laptop(1, 3, -1, 100, 100) - Laptop(1, 1, -1, 100, 100), 2 * disk);
  // A limit of 0 removes a part, 100 (or more) keeps it whole.
  EXPECT_EQ(Laptop(1, 1, -1, 0, 100), body + gpu + mb + ram + disk + os);
  EXPECT_EQ(Laptop(1, 1, -1, 100, 0), body + cpu + mb + ram + disk + os);
  EXPECT_EQ(Laptop(1, 1, -1, 150, 100), Laptop(1, 1, -1, 100, 100));
  const int half = Laptop(1, 1, -1, 50, 100);
  EXPECT_EQ(half, body + (cpu - static_cast<int>(std::pow(0.5f, 1.5f) * static_cast<float>(cpu))) + gpu + mb + ram +
                      disk + os);
  // Memory faster than the device allows is scored at the cap.
  const int capped = G(w[3], BenchmarksController::GetBenchmarkPoints(3, {0, 1, 0, 0}));
  EXPECT_EQ(Laptop(1, 1, 0, 100, 100) - Laptop(1, 1, -1, 100, 100), capped - ram);
}

TEST_F(DeviceBenchmarksTest, PcTypesGpuCountAndMonitor) {
  const auto& w = BenchmarksController::PCComponentWeights;
  auto pc = [](int type, int gpus) {
    return BenchmarksController::GetPCBenchmarkPoints(type, std::vector<int32_t>(13, 1), std::vector<int32_t>(10, -1),
                                                      std::vector<int32_t>(10, 0), gpus, 1, 1, -1, 100, 100);
  };
  // Body, every characteristic rate 10: 5x10 four times (the tower cooler
  // counts 1), fans and USB terms 0 (no fans or ports), 3x10 four times,
  // 1x10 three times = 350; type 1 leaves out the last three (320), type 2
  // the last four (290).
  auto body = [](int sum) { return static_cast<int>(std::pow(0.75f * static_cast<float>(sum), 1.05f)); };
  const int parts = G(w[1], P(2)) + G(w[2], P(0)) + G(w[4], P(3)) + G(w[5], P(5)) + G(w[8], P(4)) + G(w[9], P(6));
  const int gpu = G(w[3], P(1));
  const int monitor = G(w[0], P(8));
  ASSERT_GT(gpu, 0);
  ASSERT_GT(monitor, 0);
  EXPECT_EQ(pc(0, 1), body(350) + parts + gpu);
  EXPECT_EQ(pc(0, 2), body(350) + parts + 2 * gpu);  // every graphics card counts
  EXPECT_EQ(pc(1, 1), body(320) + parts + gpu);
  EXPECT_EQ(pc(2, 1), body(290) + parts + gpu + monitor);  // the all-in-one adds its screen
}

TEST_F(DeviceBenchmarksTest, RivalLaptopUsesOneHeatLimitForBoth) {
  NewsComponent laptop;
  laptop.values_arr.value = std::vector<int32_t>(29, 1);
  laptop.laptop_component_companies.value = std::vector<int32_t>(8, -1);
  laptop.laptop_component_ids.value = std::vector<int32_t>(8, 0);
  laptop.ram_number = 1;
  laptop.disks_number = 1;
  laptop.add_values_arr.value = {-1, 0};
  EXPECT_EQ(BenchmarksController::GetComponentBenchmarkPoints(7, laptop), Laptop(1, 1, -1, 0, 0));
  // A rival part that is not in the catalogue is left out, not a crash.
  laptop.laptop_component_companies.value[0] = 5;
  laptop.laptop_component_ids.value[0] = 3;
  laptop.add_values_arr.value = {-1, 100};
  EXPECT_EQ(BenchmarksController::GetComponentBenchmarkPoints(7, laptop),
            Laptop(1, 1, -1, 100, 100) - G(BenchmarksController::LaptopComponentWeights[0], P(0)));
}

TEST_F(DeviceBenchmarksTest, PlayerDeviceWithoutStoredLimitsIsNotZeroed) {
  Data::SetIntArray("LaptopValues0", std::vector<int32_t>(29, 1));
  Data::SetIntArray("LaptopComponentCompanies0", std::vector<int32_t>(8, -1));
  Data::SetIntArray("LaptopComponentIDs0", std::vector<int32_t>(8, 0));
  EXPECT_EQ(BenchmarksController::GetPlayerBenchmarkPoints(7, 0), Laptop(1, 1, -1, 100, 100));
  Data::SetInt("LaptopMaxCpuHeatRelease0", 0);
  EXPECT_EQ(BenchmarksController::GetPlayerBenchmarkPoints(7, 0), Laptop(1, 1, -1, 0, 100));
}

TEST_F(BenchmarksTest, RankingsStayBestFirstAndEntriesKeepTheirIdentity) {
  Install();
  BenchmarksController bc;
  bc.LoadBenchmarkData();
  bc.AddBenchmarkProduct(0, 3, 0, 500);
  auto first = bc.AddBenchmarkProduct(0, -1, 0, 300);
  auto second = bc.AddBenchmarkProduct(0, -1, 1, 900);
  auto list = bc.GetBenchmarksList(0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->score, 900);
  EXPECT_EQ(list[2]->score, 300);
  EXPECT_EQ(bc.GetPlace(0, second.get()), 1);
  EXPECT_EQ(bc.GetPlace(0, first.get()), 3);
  // A product scoring as well as others ranks after them, the newest last.
  auto tied = bc.AddBenchmarkProduct(0, 4, 0, 500);
  auto lastTied = bc.AddBenchmarkProduct(0, 5, 0, 500);
  EXPECT_EQ(bc.GetPlace(0, tied.get()), 3);
  EXPECT_EQ(bc.GetPlace(0, lastTied.get()), 4);
  EXPECT_EQ(bc.GetPlace(0, first.get()), 5);
  EXPECT_TRUE(bc.GetBenchmarksList(4).empty());
  EXPECT_EQ(BenchmarksController::Instance, &bc);
}

TEST_F(BenchmarksTest, SavedTextRoundTripsAndMergesEarlyEntries) {
  Install();
  {
    BenchmarksController bc;
    bc.LoadBenchmarkData();
    EXPECT_EQ(bc.ToJson(), R"({"lists":[{"value":[]},{"value":[]},{"value":[]},{"value":[]},{"value":[]},{"value":[]},)"
                           R"({"value":[]},{"value":[]},{"value":[]},{"value":[]}]})");
    bc.AddBenchmarkProduct(0, 3, 0, 1520);
    bc.AddBenchmarkProduct(0, -1, 2, 980);
    Data::ON_SAVE_ACTION.Invoke();  // what every save raises
  }
  EXPECT_EQ(
      Data::GetString("benchmarks_data")
          .rfind(R"({"lists":[{"value":[{"company":3,"id":0,"score":1520},{"company":-1,"id":2,"score":980}]},)", 0),
      0u);
  BenchmarksController again;
  again.AddBenchmarkProduct(0, 5, 7, 1200);  // entered before the load
  again.LoadBenchmarkData();
  auto list = again.GetBenchmarksList(0);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->score, 1520);
  EXPECT_EQ(list[1]->score, 1200);
  EXPECT_EQ(list[2]->company, -1);
  EXPECT_EQ(list[2]->id, 2);
}

TEST_F(BenchmarksTest, ListsDoNotGrowAtEveryStart) {
  Install();
  for (int start = 0; start < 3; ++start) {
    BenchmarksController bc;
    bc.addMinAndMaxValues = true;
    bc.Start();
    bc.AddMinAndMaxValues();  // a second call adds nothing either
    EXPECT_EQ(bc.GetBenchmarksList(2).size(), 2u) << start;
    EXPECT_TRUE(bc.GetBenchmarksList(2)[0]->calibration);
    EXPECT_EQ(bc.GetBenchmarksList(2)[0]->label + bc.GetBenchmarksList(2)[1]->label, "Min valueMax value");
    bc.SaveData();
  }
  EXPECT_EQ(Data::GetString("benchmarks_data").find("\"score\""), std::string::npos);
}

TEST_F(BenchmarksTest, UnreadableSavedTextIsKeptAside) {
  Install();
  // A wrong type, and numbers that do not fit an int (reading those must be
  // refused, not converted: the conversion is undefined).
  for (const std::string text : {"{\"lists\":[{\"value\":[{\"company\":\"x\"}]}",
                                 "{\"lists\":[{\"value\":[{\"company\":1e300,\"id\":0,\"score\":5}]}]}",
                                 "{\"lists\":[{\"value\":[{\"company\":1,\"id\":0,\"score\":4294967296}]}]}"}) {
    Data::SetString("benchmarks_data", text);
    BenchmarksController bc;
    bc.LoadBenchmarkData();
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(bc.GetBenchmarksList(k).empty()) << text;
    EXPECT_EQ(Data::GetString("benchmarks_data_unreadable"), text);
  }
}

}  // namespace
