// The persistent per-user store of strings and integers (one SQLite file in
// the data folder). Every write is durable when it returns; a group of writes
// made inside Transaction() lands whole or not at all, so a crash never leaves
// half a save behind.
//
// A read that fails (a damaged page, an I/O error) is not a missing key: the
// store marks itself damaged, keeps a copy of its file beside it and refuses
// every write from then on, so nothing is written over what could not be read.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class KeyValueStore {
 public:
  // The game's store: opened on first use at <data folder>/prefs.sqlite3.
  static KeyValueStore& Instance();
  // Reopens the game's store on another file (tests use a temporary folder).
  static void ReopenAt(const std::filesystem::path& file);

  explicit KeyValueStore(const std::filesystem::path& file);
  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool IsOpen() const { return db_ != nullptr; }
  bool HasKey(const std::string& key);
  std::optional<std::string> GetString(const std::string& key);
  std::string GetString(const std::string& key, const std::string& fallback);
  std::optional<int64_t> GetInt(const std::string& key);
  int64_t GetInt(const std::string& key, int64_t fallback);
  bool SetString(const std::string& key, const std::string& value);
  bool SetInt(const std::string& key, int64_t value);
  bool DeleteKey(const std::string& key);
  // Removes every key in one transaction.
  bool DeleteAll();
  std::vector<std::string> Keys();

  // Runs `body` inside one transaction; its writes are kept only when it answers true.
  bool Transaction(const std::function<bool()>& body);
  // Whether a read has failed (see above); every write is refused since.
  bool Damaged() const { return damaged_; }
  // The copy of the damaged file (empty until a read failed or when it could not be made).
  const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }
  // Where an unreadable store file was kept when this one was started fresh (empty when none was).
  const std::filesystem::path& MovedAsideFile() const { return movedAside_; }
  // Counts the writes that reached the file (tests check batching with it).
  uint64_t WriteCount() const { return writes_; }

 private:
  bool OpenFile(const std::filesystem::path& file);
  bool Exec(const char* sql);
  bool Put(const std::string& key, int type, const std::string* text, int64_t number);
  // Runs a prepared read to its next row: true with a row, false at the end;
  // any other answer marks the store damaged (and answers false).
  bool StepRead(sqlite3_stmt* statement);
  void MarkDamaged(const char* what);
  std::filesystem::path file_;
  bool damaged_ = false;
  std::filesystem::path damagedCopy_;
  sqlite3* db_ = nullptr;
  int depth_ = 0;
  uint64_t writes_ = 0;
  std::filesystem::path movedAside_;
};
