// The persistent per-user store of strings and integers (one SQLite file in
// the data folder). Every write is durable when it returns; a group of writes
// made inside Transaction() lands whole or not at all, so a crash never leaves
// half a save behind.
//
// A read that fails (a damaged page, an I/O error) is not a missing key: the
// store marks itself damaged, keeps a copy of its file beside it and refuses
// every write from then on, so nothing is written over what could not be read.
//
// Big texts (a slot of megabytes) can be written in the background
// (WriteInBackground): one transaction on a worker thread, so a save never
// holds a frame. The connection is used by one thread at a time: every other
// call first waits until the writes handed over have ended, so whatever the
// main thread reads or writes comes after them, as if they had been written
// at once. Closing the store (and so quitting) waits for the last write.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/text_parts.h"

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

  // Texts to be stored together: key and text (shared, so one text can go
  // under two keys without a copy). A text in parts is joined by the worker,
  // once however many keys it goes under.
  using TextWrites = std::vector<std::pair<std::string, std::shared_ptr<const TextParts>>>;
  // Hands `texts` to the worker, which stores them in one transaction (all
  // or none) after every write handed over before; a waiting write of no
  // other keys is dropped, as this one replaces it whole. Never waits for a
  // write under way. False, with nothing handed over, when the store is
  // closed or damaged.
  bool WriteInBackground(TextWrites texts);
  // Waits until every write handed over has ended. Answers whether all of
  // them since the last call were stored; a failed one is logged too.
  bool FinishBackgroundWrites();
  // Whether a write handed over is still under way (or waiting).
  bool BackgroundWritePending();

  // Whether a read has failed (see above); every write is refused since.
  bool Damaged() const { return damaged_; }
  // The copy of the damaged file (empty until a read failed or when it could not be made).
  const std::filesystem::path& DamagedCopy() {
    WaitIdle();
    return damagedCopy_;
  }
  // Where an unreadable store file was kept when this one was started fresh (empty when none was).
  const std::filesystem::path& MovedAsideFile() const { return movedAside_; }
  // Counts the writes that reached the file (tests check batching with it).
  uint64_t WriteCount() {
    WaitIdle();
    return writes_;
  }

 private:
  // Blocks until the worker has nothing left to do.
  void WaitIdle();
  void WorkerLoop();
  bool WriteTexts(const TextWrites& texts);
  bool OpenFile(const std::filesystem::path& file);
  // Whether SQLite's check of the whole file finds it sound (tables and indexes agree).
  bool CheckWhole();
  bool Exec(const char* sql);
  bool Put(const std::string& key, int type, const std::string* text, int64_t number);
  // Runs a prepared read to its next row: true with a row, false at the end;
  // any other answer marks the store damaged (and answers false).
  bool StepRead(sqlite3_stmt* statement);
  void MarkDamaged(const char* what);
  std::filesystem::path file_;
  std::atomic<bool> damaged_ = false;
  std::filesystem::path damagedCopy_;
  sqlite3* db_ = nullptr;
  int depth_ = 0;
  std::atomic<uint64_t> writes_ = 0;
  std::filesystem::path movedAside_;
  // The background writes: a queue served by one worker, started on first use.
  std::mutex queueMutex_;
  std::condition_variable queueChanged_;
  std::deque<TextWrites> queue_;
  bool writing_ = false;  // the worker holds a job taken off the queue
  bool stopping_ = false;
  bool backgroundFailed_ = false;
  std::thread worker_;
};
