// The constant tables and their lookups: kind keys, table shapes, price
// categories against the stored maxima, and localised titles.
#include "state/variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/temp_dir.h"

namespace {

// Lookup is an exact match: a change of case or a trailing space gives -1, the answer for an
// unknown kind.
TEST(VariablesTest, OfficeIdMatchesExactKindKeysOnly) {
  EXPECT_EQ(Variables::OfficeId("Cpu"), 0);
  EXPECT_EQ(Variables::OfficeId("Laptop"), 7);
  EXPECT_EQ(Variables::OfficeId("PC"), 9);
  EXPECT_EQ(Variables::OfficeId("laptop"), -1);
  EXPECT_EQ(Variables::OfficeId(""), -1);
  EXPECT_EQ(Variables::OfficeId("Laptop "), -1);
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    EXPECT_EQ(Variables::OfficeId(Variables::OfficeKeys[k]), k);
    // Comparing addresses, not contents, requires the lookup by name to hand back the table's own
    // row instead of a copy.
    EXPECT_EQ(&Variables::ComponentKeys(Variables::OfficeKeys[k]), &Variables::CHAR_KEYS[k]);
  }
  // Index 10 is one past the last kind, "PC" at 9, so a bad index has to give an empty list just
  // as an unknown name does.
  EXPECT_TRUE(Variables::ComponentKeys(10).empty());
  EXPECT_TRUE(Variables::ComponentKeys("Phone").empty());
}

TEST(VariablesTest, PerKindTablesHaveTheirLengths) {
  // The three arrays are indexed by kind in the order of OfficeKeys. The loop runs to KIND_COUNT,
  // so a new kind needs an entry in each of them or the reads go past their ends.
  const int chars[] = {11, 17, 21, 4, 7, 7, 28, 29, 17, 13};
  const int designs[] = {8, 15, 5, 14, 5, 5, 15, 14, 7, 3};
  const int colours[] = {6, 11, 5, 11, 5, 5, 8, 13, 4, 2};
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    SCOPED_TRACE(Variables::OfficeKeys[k]);
    EXPECT_EQ(static_cast<int>(Variables::CHAR_KEYS[k].size()), chars[k]);
    EXPECT_EQ(static_cast<int>(Variables::DesignKeys[k].size()), designs[k]);
    EXPECT_EQ(static_cast<int>(Variables::ColorAlphas[k].size()), colours[k]);
    // Importance lists every characteristic index exactly once.
    std::vector<int32_t> order = Variables::CHAR_IMPORTANCE[k];
    // Once sorted, the list must equal 0..n-1, which catches a duplicate, a gap and an
    // out-of-range index in one comparison; kind 3 has to give 0, 1, 2, 3.
    std::sort(order.begin(), order.end());
    std::vector<int32_t> all(chars[k]);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(order, all);
  }
  EXPECT_EQ(Variables::MaxCharsNumber(), 29);
  EXPECT_EQ(Variables::CHAR_KEYS[1][8], "ray_tracing_support");
  EXPECT_EQ(Variables::CHAR_KEYS[7][26], "cooling");
  EXPECT_EQ(Variables::DesignKeys[6][8], "gradient_angle");
  // The same key stands at 8 and at 11, so a design key of this kind does not identify a single
  // position.
  EXPECT_EQ(Variables::DesignKeys[6][11], "gradient_angle");
  EXPECT_EQ(Variables::DesignKeys[7][13], "logo_color");
}

TEST(VariablesTest, OfficeTablesAndHardModeRents) {
  EXPECT_EQ(Variables::OfficeOpenPrices[0], 0);
  EXPECT_EQ(Variables::OfficeOpenResearchPoints[0], 0);
  EXPECT_EQ(Variables::OfficeOpenPrices[10], 350000000);
  EXPECT_EQ(Variables::OfficeOpenResearchPoints[10], 300);
  EXPECT_EQ(Variables::OfficeCapacities[0], 1);
  EXPECT_EQ(Variables::OfficeCapacities[9], 42);
  EXPECT_EQ(Variables::DefaultOfficeExpenses()[0], 100000);
  for (size_t level = 0; level < 10; ++level) {
    // Hard mode rent is one and a half times the default. Cross-multiplying keeps the check in
    // whole numbers: level 0 needs 150000, as 150000 * 2 = 100000 * 3.
    EXPECT_EQ(Variables::HadrModeOfficeExpenses()[level] * 2, Variables::DefaultOfficeExpenses()[level] * 3);
  }
}

class VariablesStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
};

// Both limits belong to the lower category: with a maximum of 200, category 0 ends at 100 and
// category 1 at 150. A price above the maximum stays in 2.
TEST_F(VariablesStoreTest, PriceCategoryBoundaries) {
  Data::SetInt("GpuMaxPrice", 200);
  EXPECT_EQ(Variables::PriceCategory(1, 0), 0);
  EXPECT_EQ(Variables::PriceCategory(1, 100), 0);  // exactly half
  EXPECT_EQ(Variables::PriceCategory(1, 101), 1);
  EXPECT_EQ(Variables::PriceCategory(1, 150), 1);  // exactly three quarters
  EXPECT_EQ(Variables::PriceCategory(1, 151), 2);
  EXPECT_EQ(Variables::PriceCategory(1, 5000), 2);
  // No maximum recorded for the kind: everything is expensive, 0 included.
  EXPECT_EQ(Variables::PriceCategory(0, 0), 2);
  EXPECT_EQ(Variables::PriceCategory(0, 10), 2);
}

TEST_F(VariablesStoreTest, UpdateMaxPriceOnlyRaises) {
  Data::SetInt("CpuMaxPrice", 75);
  Variables::UpdateMaxPrice(0, 75);
  EXPECT_EQ(Data::GetInt("CpuMaxPrice", 0), 75);
  Variables::UpdateMaxPrice(0, 60);
  EXPECT_EQ(Data::GetInt("CpuMaxPrice", 0), 75);
  Variables::UpdateMaxPrice(0, 120);
  EXPECT_EQ(Data::GetInt("CpuMaxPrice", 0), 120);
  EXPECT_EQ(Variables::PriceCategory(0, 120), 2);
  // Raising the maximum moves old prices down: 60 was above three quarters of 75, but is exactly
  // half of 120.
  EXPECT_EQ(Variables::PriceCategory(0, 60), 0);
}

TEST_F(VariablesStoreTest, PriceCategoriesFollowTheLoadedGame) {
  // The maxima of one game must not leak into the next one loaded.
  Data::SetInt("RAMMaxPrice", 30);
  EXPECT_EQ(Variables::PriceCategory(3, 20), 1);
  Data::StartFreshSave();
  Data::SetInt("RAMMaxPrice", 100);
  // Against 30, a price of 20 lies between 15 and 22.5, hence category 1; against 100 it is below
  // half. A maximum kept from the earlier save would still answer 1.
  EXPECT_EQ(Variables::PriceCategory(3, 20), 0);
}

class VariablesTitleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    LanguageController::Reset();
    // The assets folder is shared by the whole process, so the old one is kept for TearDown to put
    // back before the temporary folder goes.
    oldAssets_ = Resources::AssetsDir();
    std::filesystem::create_directories(dir_.path() / "Languages");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // UpdateLanguage() loads language 0.
    std::ofstream(dir_.path() / "Languages" / "lang-0.json")
        << R"({"values":[{"id":"processors","value":"proCESSors"},{"id":"processor","value":"ПроцеССор"},)"
        << R"({"id":"laptops","value":"Laptops"}]})";
    Resources::SetAssetsDir(dir_.path());
    Data::Language = 0;
    LanguageController::UpdateLanguage();
  }
  void TearDown() override {
    Resources::SetAssetsDir(oldAssets_);
    LanguageController::Reset();
    Data::ResetAll();
  }
  TempDir dir_;
  std::filesystem::path oldAssets_;
};

TEST_F(VariablesTitleTest, CapitalisedTitlesLowerEverythingAfterTheFirstLetter) {
  EXPECT_EQ(Variables::OfficeTitle(0, false), "proCESSors");
  EXPECT_EQ(Variables::OfficeTitle(0, true), "Processors");
  // Cyrillic letters take two bytes each in UTF-8, so lowering only ASCII letters would leave the
  // capitals in the middle.
  EXPECT_EQ(Variables::ComponentTitle(0, true), "Процессор");
  EXPECT_EQ(Variables::OfficeTitle(7, true), "Laptops");
  // A missing text shows its key.
  EXPECT_EQ(Variables::OfficeTitle(9, false), "computers");
}

}  // namespace
