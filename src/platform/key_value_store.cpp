#include "platform/key_value_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string_view>

#include "platform/device.h"

namespace fs = std::filesystem;

namespace {
std::unique_ptr<KeyValueStore>& Shared() {
  static std::unique_ptr<KeyValueStore> store;
  return store;
}

// Statement wrapper: finalised on every path.
struct Stmt {
  sqlite3_stmt* s = nullptr;
  Stmt(sqlite3* db, const char* sql) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  }
  ~Stmt() { sqlite3_finalize(s); }
  explicit operator bool() const { return s != nullptr; }
};

// Set on the store's worker thread, whose own calls must not wait for it.
thread_local bool onWorker = false;

constexpr int kTypeText = 0;
constexpr int kTypeInt = 1;
}  // namespace

KeyValueStore& KeyValueStore::Instance() {
  auto& s = Shared();
  if (!s) s = std::make_unique<KeyValueStore>(Device::DataFolder() / "prefs.sqlite3");
  return *s;
}

void KeyValueStore::ReopenAt(const fs::path& file) { Shared() = std::make_unique<KeyValueStore>(file); }

namespace {
// The store holds the player's secrets (the mail password, the translator's
// key): the data folder is the player's alone, and so are the store's files.
void KeepPrivate(const fs::path& file) {
  std::error_code ec;
  if (file.has_parent_path()) {
    fs::create_directories(file.parent_path(), ec);
    // Only the game's own data folder is tightened, never a folder a test
    // or a player pointed the store into.
    if (fs::equivalent(file.parent_path(), Device::DataFolder(), ec))
      fs::permissions(file.parent_path(), fs::perms::owner_all, fs::perm_options::replace, ec);
  }
  // A new store is made private before SQLite opens it; its journals take
  // the store's own mode when they are made.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) ::close(fd);
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    if (fs::is_regular_file(fs::symlink_status(side, ec)))
      fs::permissions(side, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  }
}
}  // namespace

KeyValueStore::KeyValueStore(const fs::path& file) : file_(file) {
  std::error_code ec;
  KeepPrivate(file);
  if (OpenFile(file)) {
    // A store SQLite can open may still be damaged where the first reads do
    // not look (the key index): its rows would then seem missing and be
    // written anew beside the old ones. Such a store is treated as one whose
    // read failed: kept as it is, copied aside, never written again.
    if (!CheckWhole()) MarkDamaged("the store's check found damage");
    return;
  }
  // The file is there but is not a store SQLite can read. Keep it for the
  // player (nothing is deleted) and start a fresh store beside it.
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  if (!fs::exists(file, ec)) return;
  fs::path aside = file;
  aside += ".unreadable-" + std::to_string(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  fs::rename(file, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    fs::path sideAside = aside;
    sideAside += suffix;
    if (fs::exists(side, ec)) fs::rename(side, sideAside, ec);
  }
  if (ec) {
    std::fprintf(stderr, "The settings store %s cannot be read nor moved aside; saving is off.\n", file.c_str());
    return;
  }
  movedAside_ = aside;
  std::fprintf(stderr, "The settings store could not be read; it was kept as %s and a fresh store was started.\n",
               aside.c_str());
  KeepPrivate(file);
  if (!OpenFile(file)) {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
  }
}

bool KeyValueStore::CheckWhole() {
  Stmt st(db_, "PRAGMA quick_check");
  if (!st) return false;
  bool ok = true;
  for (int rc; (rc = sqlite3_step(st.s)) != SQLITE_DONE;) {
    if (rc != SQLITE_ROW) return false;
    const unsigned char* line = sqlite3_column_text(st.s, 0);
    if (!line || std::string_view(reinterpret_cast<const char*>(line)) != "ok") {
      std::fprintf(stderr, "Settings store check: %s\n", line ? reinterpret_cast<const char*>(line) : "?");
      ok = false;
    }
  }
  return ok;
}

bool KeyValueStore::OpenFile(const fs::path& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "Cannot open the settings store %s: %s\n", file.c_str(), db_ ? sqlite3_errmsg(db_) : "?");
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // The first statements read the file's header: a file that is not a store fails here.
  return Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL") &&
         Exec(
             "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, text TEXT, number "
             "INTEGER)") &&
         Exec("SELECT count(*) FROM kv");
}

KeyValueStore::~KeyValueStore() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(queueMutex_);
      stopping_ = true;
    }
    queueChanged_.notify_all();
    worker_.join();  // the queue is written to its end first
  }
  if (db_) sqlite3_close(db_);
}

// ---- Background writes ----------------------------------------------------------

bool KeyValueStore::WriteInBackground(TextWrites texts) {
  // Never waits for a write under way: a save in the middle of a week of
  // fast play must not hold the frame for the last one.
  if (!db_ || damaged_) return false;
  {
    std::lock_guard lock(queueMutex_);
    // A waiting write whose every key this one writes again would be
    // overwritten at once: it is dropped, so the queue never grows.
    auto coveredBy = [&](const TextWrites& older) {
      return std::all_of(older.begin(), older.end(), [&](const auto& o) {
        return std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first == o.first; });
      });
    };
    while (!queue_.empty() && coveredBy(queue_.back())) queue_.pop_back();
    queue_.push_back(std::move(texts));
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  }
  queueChanged_.notify_all();
  return true;
}

void KeyValueStore::WorkerLoop() {
  onWorker = true;
  std::unique_lock lock(queueMutex_);
  for (;;) {
    queueChanged_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and nothing is left to write
    TextWrites job = std::move(queue_.front());
    queue_.pop_front();
    writing_ = true;
    lock.unlock();
    const bool ok = WriteTexts(job);
    job.clear();  // the texts are let go outside the lock
    lock.lock();
    writing_ = false;
    if (!ok) backgroundFailed_ = true;
    queueChanged_.notify_all();
  }
}

bool KeyValueStore::WriteTexts(const TextWrites& texts) {
  const TextParts* joinedParts = nullptr;
  std::string joined;
  return Transaction([&] {
    for (const auto& entry : texts) {
      const TextParts* parts = entry.second.get();
      if (!parts) return false;
      if (parts->inserts.empty()) {
        if (!SetString(entry.first, parts->own)) return false;
        continue;
      }
      if (parts != joinedParts) {
        joined = parts->Join();
        joinedParts = parts;
      }
      if (!SetString(entry.first, joined)) return false;
    }
    return true;
  });
}

void KeyValueStore::WaitIdle() {
  // The worker's own calls (its transaction) never wait for themselves.
  if (onWorker) return;
  std::unique_lock lock(queueMutex_);
  queueChanged_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

bool KeyValueStore::FinishBackgroundWrites() {
  WaitIdle();
  std::lock_guard lock(queueMutex_);
  const bool ok = !backgroundFailed_;
  backgroundFailed_ = false;
  return ok;
}

bool KeyValueStore::BackgroundWritePending() {
  std::lock_guard lock(queueMutex_);
  return writing_ || !queue_.empty();
}

bool KeyValueStore::Exec(const char* sql) {
  if (!db_) return false;
  char* err = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::fprintf(stderr, "Settings store error: %s\n", err ? err : "?");
    sqlite3_free(err);
    return false;
  }
  return true;
}

void KeyValueStore::MarkDamaged(const char* what) {
  if (damaged_) return;
  damaged_ = true;
  std::fprintf(stderr, "Settings store read failed (%s); the store is kept as it is and nothing more is written.\n",
               what);
  // A copy of the file as it is now (with its journal), for recovery: the
  // running game may still read what it can, but never writes again.
  std::error_code ec;
  fs::path copy = file_;
  copy += ".damaged-" + std::to_string(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
  if (!fs::copy_file(file_, copy, fs::copy_options::overwrite_existing, ec)) return;
  fs::path wal = file_;
  wal += "-wal";
  fs::path walCopy = copy;
  walCopy += "-wal";
  if (fs::exists(wal, ec)) fs::copy_file(wal, walCopy, fs::copy_options::overwrite_existing, ec);
  damagedCopy_ = copy;
}

bool KeyValueStore::StepRead(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) MarkDamaged(sqlite3_errstr(rc));
  return false;
}

bool KeyValueStore::HasKey(const std::string& key) {
  WaitIdle();
  Stmt st(db_, "SELECT 1 FROM kv WHERE key = ?1");
  if (!st) {
    if (db_) MarkDamaged(sqlite3_errmsg(db_));
    return false;
  }
  sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  return StepRead(st.s);
}

std::optional<std::string> KeyValueStore::GetString(const std::string& key) {
  WaitIdle();
  Stmt st(db_, "SELECT text FROM kv WHERE key = ?1 AND type = 0");
  if (!st) {
    if (db_) MarkDamaged(sqlite3_errmsg(db_));
    return std::nullopt;
  }
  sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (!StepRead(st.s)) return std::nullopt;
  const unsigned char* t = sqlite3_column_text(st.s, 0);
  // A text that cannot be fetched (its overflow pages are damaged) is a
  // failed read, not an empty text.
  if (!t && sqlite3_column_type(st.s, 0) != SQLITE_NULL) {
    MarkDamaged(sqlite3_errmsg(db_));
    return std::nullopt;
  }
  int n = sqlite3_column_bytes(st.s, 0);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(n)) : std::string();
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) {
  auto v = GetString(key);
  return v ? *v : fallback;
}

std::optional<int64_t> KeyValueStore::GetInt(const std::string& key) {
  WaitIdle();
  Stmt st(db_, "SELECT number FROM kv WHERE key = ?1 AND type = 1");
  if (!st) {
    if (db_) MarkDamaged(sqlite3_errmsg(db_));
    return std::nullopt;
  }
  sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (!StepRead(st.s)) return std::nullopt;
  return sqlite3_column_int64(st.s, 0);
}

int64_t KeyValueStore::GetInt(const std::string& key, int64_t fallback) {
  auto v = GetInt(key);
  return v ? *v : fallback;
}

bool KeyValueStore::Put(const std::string& key, int type, const std::string* text, int64_t number) {
  WaitIdle();
  if (damaged_) return false;
  Stmt st(db_,
          "INSERT INTO kv(key, type, text, number) VALUES(?1, ?2, ?3, ?4) "
          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, text = excluded.text, number = excluded.number");
  if (!st) return false;
  sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int(st.s, 2, type);
  if (text)
    sqlite3_bind_text(st.s, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  else
    sqlite3_bind_null(st.s, 3);
  sqlite3_bind_int64(st.s, 4, number);
  bool ok = sqlite3_step(st.s) == SQLITE_DONE;
  if (ok)
    ++writes_;
  else
    std::fprintf(stderr, "Settings store write failed for a key: %s\n", sqlite3_errmsg(db_));
  return ok;
}

bool KeyValueStore::SetString(const std::string& key, const std::string& value) {
  return Put(key, kTypeText, &value, 0);
}
bool KeyValueStore::SetInt(const std::string& key, int64_t value) { return Put(key, kTypeInt, nullptr, value); }

bool KeyValueStore::DeleteKey(const std::string& key) {
  WaitIdle();
  if (damaged_) return false;
  Stmt st(db_, "DELETE FROM kv WHERE key = ?1");
  if (!st) return false;
  sqlite3_bind_text(st.s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  bool ok = sqlite3_step(st.s) == SQLITE_DONE;
  if (ok) ++writes_;
  return ok;
}

bool KeyValueStore::DeleteAll() {
  WaitIdle();
  if (damaged_) return false;
  return Transaction([this] { return Exec("DELETE FROM kv"); });
}

std::vector<std::string> KeyValueStore::Keys() {
  WaitIdle();
  std::vector<std::string> keys;
  Stmt st(db_, "SELECT key FROM kv ORDER BY key");
  if (!st) return keys;
  while (StepRead(st.s)) {
    const unsigned char* k = sqlite3_column_text(st.s, 0);
    if (k) keys.emplace_back(reinterpret_cast<const char*>(k));
  }
  return keys;
}

bool KeyValueStore::Transaction(const std::function<bool()>& body) {
  WaitIdle();
  if (!db_ || damaged_) return false;
  // Nested calls join the outer transaction through savepoints.
  std::string name = "sp" + std::to_string(depth_);
  if (!Exec(("SAVEPOINT " + name).c_str())) return false;
  ++depth_;
  bool ok = false;
  try {
    ok = body();
  } catch (...) {
    ok = false;
  }
  --depth_;
  if (ok) return Exec(("RELEASE " + name).c_str());
  Exec(("ROLLBACK TO " + name).c_str());
  Exec(("RELEASE " + name).c_str());
  return false;
}
