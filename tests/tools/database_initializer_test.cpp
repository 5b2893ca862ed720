// The database builder on small tables with the awkward cases, and on the
// shipped tables: the committed JSON must be exactly what the builder makes.
#include "tools/database_initializer.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/resources.h"
#include "state/custom_debug.h"
#include "state/variables.h"
#include "test_support/temp_dir.h"

namespace {

// A RAM table (kind 3: memory_type, memory_size, memory_clock, ecc_memory)
// whose rows are given per characteristic as "text|value|...|money".
std::string RamTable(const std::vector<std::vector<std::string>>& levelsPerChar) {
  std::string text;
  for (const auto& key : Variables::CHAR_KEYS[3]) text += key + ",text,value,price,research_price,heat,rate,money,";
  text.pop_back();
  size_t depth = 0;
  for (const auto& levels : levelsPerChar) depth = std::max(depth, levels.size());
  for (size_t r = 0; r < depth; ++r) {
    text += "\n";
    for (size_t c = 0; c < levelsPerChar.size(); ++c) {
      std::string cells = r < levelsPerChar[c].size() ? levelsPerChar[c][r] : "||||||";
      for (char& ch : cells)
        if (ch == '|') ch = ',';
      text += (c ? "," : "") + std::string(",") + cells;
    }
  }
  return text;
}

class DatabaseInitializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CustomDebug::Reset();
    oldSink_ = CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
  }
  void TearDown() override {
    CustomDebug::SetPlatformLogSink(oldSink_);
    CustomDebug::Reset();
  }
  bool Said(const std::string& text) const {
    for (const auto& m : builder_.messages)
      if (m == text) return true;
    return false;
  }
  DatabaseInitializer builder_;
  CustomDebug::Sink oldSink_;
};

TEST_F(DatabaseInitializerTest, LevelsEndAtTheFirstBlankTextAndCellsKeepOnlyDigits) {
  std::vector<std::string> type = {"DDR3|3|1|0|0|5|0",     "DDR4|4|2|10|0|6|$1 000", "DDR5|-15|3|20|0|7|2000",
                                   "DDR6|6|4|30|0|8|3000", "DDR7|7|5?|40|0|9|4000",  " |8|6|50|0|10|5000",
                                   "DDR9|9|7|60|0|11|6000"};
  std::vector<std::string> other = {"a|1|1|0|0|1|0", "b|2|2|1|0|2|9000000000"};
  std::string table = RamTable({type, other, other, other});
  auto chars = builder_.BuildFromTable(3, table);
  ASSERT_TRUE(chars.has_value());
  ASSERT_EQ(chars->size(), 4u);
  const Data::Characteristic& t = (*chars)[0];
  EXPECT_EQ(t.key, "memory_type");
  EXPECT_EQ(t.max_level, 4);  // five levels, the blank sixth ends them
  EXPECT_EQ(t.string_values, (std::vector<std::string>{"DDR3", "DDR4", "DDR5", "DDR6", "DDR7"}));
  EXPECT_EQ(t.values[2], 15);            // the minus sign is not a digit
  EXPECT_EQ(t.prices[4], 5);             // "5?" reads 5
  EXPECT_EQ(t.research_money[1], 1000);  // "$1 000"
  EXPECT_EQ((*chars)[1].research_money[1], 9000000000LL);
  EXPECT_FALSE(builder_.hadErrors) << "no cell above lacked digits";
}

TEST_F(DatabaseInitializerTest, ACellWithoutDigitsIsLoggedAndReadAsZero) {
  std::vector<std::string> type = {"DDR3|3|1|0|0|5|0", "DDR4|four?|2|10|0|6|100"};
  std::vector<std::string> other = {"a|1|1|0|0|1|0"};
  auto chars = builder_.BuildFromTable(3, RamTable({type, other, other, other}));
  ASSERT_TRUE(chars.has_value());
  EXPECT_EQ((*chars)[0].values[1], 0);
  EXPECT_EQ((*chars)[0].technology_rate[1], 6);  // the rest of the row is still read
  EXPECT_EQ((*chars)[0].research_money[1], 100);
  EXPECT_TRUE(builder_.hadErrors);
  EXPECT_TRUE(Said("Input string was not in a correct format: four"));
}

TEST_F(DatabaseInitializerTest, ANumberTooLargeForItsColumnIsAnError) {
  std::vector<std::string> type = {"DDR3|3000000000|1|0|0|5|3000000000"};
  std::vector<std::string> other = {"a|1|1|0|0|1|0"};
  auto chars = builder_.BuildFromTable(3, RamTable({type, other, other, other}));
  ASSERT_TRUE(chars.has_value());
  EXPECT_EQ((*chars)[0].values[0], 0);
  EXPECT_EQ((*chars)[0].research_money[0], 3000000000LL);  // money is 64-bit
  EXPECT_TRUE(Said("Value was either too large or too small: 3000000000"));
}

TEST_F(DatabaseInitializerTest, AMissingKeyOrShortRowsNeverReadOutsideTheTable) {
  // No "ecc_memory" column at all: the kind is refused, not written with a hole.
  std::string table = "memory_type,t,v,p,r,h,tr,m\n,DDR3,3,1,0,0,5,0";
  EXPECT_FALSE(builder_.BuildFromTable(3, table).has_value());
  EXPECT_TRUE(Said("memory_size not found"));
  EXPECT_TRUE(Said("ecc_memory not found"));

  // Rows that stop early end a characteristic or read missing numbers as 0.
  builder_.messages.clear();
  std::string shortRows =
      "memory_type,t,v,p,r,h,tr,m,memory_size,t,v,p,r,h,tr,m,memory_clock,t,v,p,r,h,tr,m,ecc_memory,t,v,p,r,h,tr,m\n"
      ",DDR3,3,1,0,0,5,0,,1 GB,1,1,0,0,1,0,,800,800,1,0,0,1,0,,X,0,0,0,0,0,0\n"
      ",DDR4,4";
  auto chars = builder_.BuildFromTable(3, shortRows);
  ASSERT_TRUE(chars.has_value());
  EXPECT_EQ((*chars)[0].max_level, 1);
  EXPECT_EQ((*chars)[0].prices, (std::vector<int32_t>{1, 0}));
  EXPECT_EQ((*chars)[3].max_level, 0);
}

TEST_F(DatabaseInitializerTest, WritesCompactJsonInFieldOrderAndReportsFailures) {
  TempDir tables;
  TempDir out;
  // Only the RAM table exists: nine kinds fail, RAM is written.
  std::vector<std::string> type = {"DDR3|3|1|0|0|5|0"};
  ASSERT_TRUE(Files::WriteAtomic(tables.path() / "RAM.csv", RamTable({type, type, type, type})));
  builder_.resourcesFolderInput = tables.path();
  builder_.pathInput = out.path();
  EXPECT_FALSE(builder_.InitializeDatabase());
  EXPECT_TRUE(Said("Cpu was not written"));
  auto json = Files::ReadText(out.path() / "RAM.json");
  ASSERT_TRUE(json.has_value());
  std::string expected = "{\"value\":[";
  for (const auto& key : Variables::CHAR_KEYS[3]) {
    expected += "{\"key\":\"" + key +
                R"(","max_level":0,"string_values":["DDR3"],"values":[3],"prices":[1],"research_prices":[0],)"
                R"("heat_release":[0],"technology_rate":[5],"research_money":[0]},)";
  }
  expected.back() = ']';
  expected += "}";
  EXPECT_EQ(*json, expected);
  EXPECT_FALSE(Files::Exists(out.path() / "Cpu.json"));
}

// The shipped database is generated, never hand-edited: rebuilding it from
// the shipped tables must give the very same bytes, for both game lengths.
TEST_F(DatabaseInitializerTest, ShippedDatabaseIsWhatTheBuilderMakesOfTheShippedTables) {
  const std::filesystem::path assets = Resources::AssetsDir();
  const std::pair<const char*, const char*> lengths[] = {{"normal", "Database"}, {"long", "DatabaseLongMode"}};
  for (const auto& [tables, folder] : lengths) {
    builder_.resourcesFolderInput = assets / "tables" / tables;
    for (int kind = 0; kind < Variables::KIND_COUNT; ++kind) {
      SCOPED_TRACE(std::string(folder) + "/" + Variables::OfficeKeys[kind]);
      auto chars = builder_.InitializeDBComponent(kind);
      ASSERT_TRUE(chars.has_value());
      auto shipped = Files::ReadText(assets / folder / (Variables::OfficeKeys[kind] + ".json"));
      ASSERT_TRUE(shipped.has_value());
      EXPECT_TRUE(DatabaseInitializer::ToJson(*chars) == *shipped)
          << "run database-builder assets/tables/" << tables << " assets/" << folder;
    }
  }
  EXPECT_FALSE(builder_.hadErrors);
}

}  // namespace
