#include "platform/key_value_store.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support/temp_dir.h"

namespace {

TEST(KeyValueStore, StoresAndReopensStringsAndIntegers) {
  TempDir dir;
  {
    KeyValueStore kv(dir.path() / "prefs.sqlite3");
    ASSERT_TRUE(kv.IsOpen());
    EXPECT_TRUE(kv.SetString("save-0", "{\"a\":1}"));
    EXPECT_TRUE(kv.SetInt("FullScreen", 1));
    // Keys are bound, never spliced into the query text.
    EXPECT_TRUE(kv.SetString("x'); DROP TABLE kv; --", "v"));
  }
  KeyValueStore kv(dir.path() / "prefs.sqlite3");
  EXPECT_EQ(kv.GetString("save-0", ""), "{\"a\":1}");
  EXPECT_EQ(kv.GetInt("FullScreen", 0), 1);
  EXPECT_EQ(kv.GetString("x'); DROP TABLE kv; --", ""), "v");
  EXPECT_FALSE(kv.GetString("FullScreen").has_value());  // an integer is not a string
  EXPECT_EQ(kv.GetString("missing", "dflt"), "dflt");
}

TEST(KeyValueStore, FailedTransactionLeavesTheOldValues) {
  TempDir dir;
  KeyValueStore kv(dir.path() / "prefs.sqlite3");
  kv.SetString("save-1", "old");
  bool ok = kv.Transaction([&] {
    kv.SetString("save-1", "half written");
    kv.SetString("settings", "new");
    return false;
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(kv.GetString("save-1", ""), "old");
  EXPECT_FALSE(kv.HasKey("settings"));

  EXPECT_TRUE(kv.Transaction([&] {
    kv.SetString("save-1", "new");
    return kv.Transaction([&] { return kv.SetString("settings", "s"); });
  }));
  EXPECT_EQ(kv.GetString("save-1", ""), "new");
  EXPECT_TRUE(kv.DeleteAll());
  EXPECT_TRUE(kv.Keys().empty());
}

}  // namespace

namespace {
TEST(KeyValueStore, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
  TempDir dir;
  auto file = dir.path() / "prefs.sqlite3";
  {
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fputs("this is not a database, but it is the player's file", f);
    std::fclose(f);
  }
  KeyValueStore kv(file);
  ASSERT_TRUE(kv.IsOpen());
  ASSERT_FALSE(kv.MovedAsideFile().empty());
  EXPECT_TRUE(std::filesystem::exists(kv.MovedAsideFile()));
  EXPECT_TRUE(kv.SetInt("SaveId", 0));
  EXPECT_EQ(kv.GetInt("SaveId", -1), 0);
}
}  // namespace
