/*
 * Runs a SQLite-backed key/value store against real files, each test in its own temporary folder.
 * Several tests close a store at the end of an inner scope and open a second one on the same path,
 * so that what they read comes from the file and not from the first object. Background batches go
 * in through WriteInBackground, and their outcome shows in the next read or in the result of
 * FinishBackgroundWrites. The later tests change the file from outside the store and check what
 * opening it does.
 */
#include "platform/key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/device.h"
#include "platform/files.h"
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
  // The callback's result decides: false rolls back both writes, so the changed key gets its old
  // value back and the new key does not exist.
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
    // A transaction inside a transaction must work, and its result becomes the outer callback's
    // result, so a failure inside would undo the outer write too.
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
  // The default -1 tells a stored 0 from a missing key.
  EXPECT_EQ(kv.GetInt("SaveId", -1), 0);
}
}  // namespace

namespace {

// Batches take shared pointers to constant text, so one long text can stand under several keys
// without being copied.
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
    // Each batch overwrites the same keys without waiting for the one before; only writing in
    // order leaves "slot 19", the text of the last round (i = 19).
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
  // The positions count in `own`, not in the text as it grows: "[" + "1" + "," + "2,3" + "]" gives
  // "[1,2,3]". Counted in the growing text, position 2 would give "[12,3,]". The second insert is
  // a function that makes its text on demand.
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
  // Queueing succeeded above, so the failure can only be reported here. The null text comes second
  // in the batch, so the "save-0" already written must be rolled back with it.
  EXPECT_FALSE(kv.FinishBackgroundWrites());
  EXPECT_EQ(kv.GetString("save-0", ""), "old");
  EXPECT_FALSE(kv.HasKey("settings"));
  EXPECT_TRUE(kv.FinishBackgroundWrites());  // reported once
}

}  // namespace

namespace {
namespace fs = std::filesystem;

// The page number and size of the store's key index.
std::pair<int64_t, int64_t> KeyIndexPage(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  int64_t page = 0, size = 0;
  // SQLite calls the function once per result row with the columns as text. It stores the number
  // through `out` and returns 0, since any other result would abort the query. Without a row
  // `page` stays 0, which the caller's check for a page above 1 catches.
  sqlite3_exec(
      db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'",
      [](void* out, int, char** v, char**) { return *static_cast<int64_t*>(out) = std::atoll(v[0]), 0; }, &page,
      nullptr);
  sqlite3_exec(
      db, "PRAGMA page_size",
      [](void* out, int, char** v, char**) { return *static_cast<int64_t*>(out) = std::atoll(v[0]), 0; }, &size,
      nullptr);
  sqlite3_close(db);
  return {page, size};
}

TEST(KeyValueStore, ADamagedKeyIndexIsFoundAtOpenAndNothingIsWrittenOverIt) {
  TempDir dir;
  const fs::path file = dir.path() / "prefs.sqlite3";
  {
    KeyValueStore kv(file);
    ASSERT_TRUE(kv.SetString("settings", "{}"));
    ASSERT_TRUE(kv.SetString("save-0", "the player's game"));
  }
  // The index page becomes a sound but empty leaf: the first reads pass,
  // and every lookup by key would miss the rows.
  const auto [page, size] = KeyIndexPage(file);
  ASSERT_GT(page, 1);
  {
    std::string empty(static_cast<size_t>(size), '\0');
    empty[0] = 0x0A;  // a leaf of an index, no cells, content from the end
    // Opening for both reading and writing keeps the rest of the file; writing alone would
    // truncate it.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 2 of a file with 4096-byte pages starts at byte 4096.
    f.seekp(static_cast<std::streamoff>((page - 1) * size));
    f.write(empty.data(), static_cast<std::streamsize>(empty.size()));
  }
  // Taken after the damage and compared once the store is closed again, so that a write made while
  // opening, refusing or closing would show.
  const std::string before = *Files::ReadText(file);
  {
    KeyValueStore kv(file);
    EXPECT_TRUE(kv.Damaged());
    EXPECT_FALSE(kv.DamagedCopy().empty());
    EXPECT_FALSE(kv.SetString("save-0", "a new game"));
    EXPECT_FALSE(kv.SetString("settings", "{}"));
  }
  EXPECT_EQ(*Files::ReadText(file), before);
}

TEST(KeyValueStore, TheDataFolderAndTheStoreAreThePlayersAlone) {
  TempDir dir;
  const fs::path old = Device::DataFolder();
  const fs::path folder = dir.path() / "data";
  Device::SetDataFolder(folder);
  // Keeps only the permission bits. A missing file gives -1, which equals no mode and so fails the
  // comparison.
  auto modeOf = [](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 0777) : -1;
  };
  {
    KeyValueStore kv(folder / "prefs.sqlite3");
    ASSERT_TRUE(kv.SetString("MailPassword", "secret"));
    EXPECT_EQ(modeOf(folder), 0700);
    // Checked while the store is open, because SQLite normally removes the -wal and -shm files
    // when the last connection closes. That is also why the loop further down first asks whether
    // each file exists.
    for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"})
      EXPECT_EQ(modeOf(folder / name), 0600) << name;
  }
  // A store made by an older version, open to everyone, is tightened at start.
  fs::permissions(folder, fs::perms::all);
  for (const char* name : {"prefs.sqlite3", "prefs.sqlite3-wal", "prefs.sqlite3-shm"})
    if (fs::exists(folder / name)) fs::permissions(folder / name, fs::perms(0644));
  {
    KeyValueStore kv(folder / "prefs.sqlite3");
    EXPECT_EQ(kv.GetString("MailPassword", ""), "secret");
    EXPECT_EQ(modeOf(folder), 0700);
    EXPECT_EQ(modeOf(folder / "prefs.sqlite3"), 0600);
  }
  // The data folder is a setting of Device that outlives this test, so the earlier one is put
  // back.
  Device::SetDataFolder(old);
}
}  // namespace
