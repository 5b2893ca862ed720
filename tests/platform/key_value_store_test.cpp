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

namespace {

std::shared_ptr<const TextParts> Text(std::string text) { return std::make_shared<const TextParts>(std::move(text)); }

TEST(KeyValueStore, BackgroundWritesLandInOrderBeforeAnythingElseAndOnClose) {
  TempDir dir;
  {
    KeyValueStore kv(dir.path() / "prefs.sqlite3");
    kv.SetString("settings", "old");
    const auto slot = Text(std::string(1 << 20, 'a'));
    ASSERT_TRUE(kv.WriteInBackground({{"save-0", slot}, {"settings", Text("s1")}, {"month_backup-0", slot}}));
    // Any later call of the main thread sees the write as done.
    EXPECT_EQ(kv.GetString("settings", ""), "s1");
    EXPECT_EQ(kv.GetString("month_backup-0", "").size(), size_t{1} << 20);
    for (int i = 0; i < 20; ++i)
      ASSERT_TRUE(kv.WriteInBackground({{"save-0", Text("slot " + std::to_string(i))}, {"settings", Text("s2")}}));
    EXPECT_TRUE(kv.WriteInBackground({{"save-1", Text("other")}}));
    EXPECT_TRUE(kv.FinishBackgroundWrites());
    EXPECT_FALSE(kv.BackgroundWritePending());
    EXPECT_EQ(kv.GetString("save-0", ""), "slot 19");
    // Closing the store (as a quit does) waits for a write still under way.
    ASSERT_TRUE(kv.WriteInBackground({{"save-0", Text("last")}}));
  }
  KeyValueStore kv(dir.path() / "prefs.sqlite3");
  EXPECT_EQ(kv.GetString("save-0", ""), "last");
  EXPECT_EQ(kv.GetString("save-1", ""), "other");
  EXPECT_EQ(kv.GetString("month_backup-0", "").size(), size_t{1} << 20);
}

TEST(KeyValueStore, ATextInPartsIsStoredJoinedUnderEachOfItsKeys) {
  TempDir dir;
  KeyValueStore kv(dir.path() / "prefs.sqlite3");
  auto parts = std::make_shared<TextParts>();
  parts->own = "[,]";
  parts->inserts = {{1, std::make_shared<const LazyText>(std::string("1"))},
                    {2, std::make_shared<const LazyText>([] { return std::string("2,3"); })}};
  ASSERT_TRUE(kv.WriteInBackground({{"save-0", parts}, {"month_backup-0", parts}, {"settings", Text("s")}}));
  EXPECT_EQ(kv.GetString("save-0", ""), "[1,2,3]");
  EXPECT_EQ(kv.GetString("month_backup-0", ""), "[1,2,3]");
  EXPECT_EQ(kv.GetString("settings", ""), "s");
}

TEST(KeyValueStore, AFailedBackgroundWriteLeavesAllItsKeysAndIsReported) {
  TempDir dir;
  KeyValueStore kv(dir.path() / "prefs.sqlite3");
  kv.SetString("save-0", "old");
  // A text that cannot be written fails the transaction after the first key.
  ASSERT_TRUE(kv.WriteInBackground({{"save-0", Text("new")}, {"settings", nullptr}}));
  EXPECT_FALSE(kv.FinishBackgroundWrites());
  EXPECT_EQ(kv.GetString("save-0", ""), "old");
  EXPECT_FALSE(kv.HasKey("settings"));
  EXPECT_TRUE(kv.FinishBackgroundWrites());  // reported once
}

}  // namespace
