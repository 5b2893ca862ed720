// The game service stand-ins: the offline one, and the folder-backed service
// that the desktop game uses (see game_service.h).
#include "platform/game_service.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <type_traits>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/safe_json.h"

namespace fs = std::filesystem;

namespace {
// The static is built on the first call, so Current() works at any time, even before anything was
// installed. The slot is never null: it starts with the offline service, and Install() swaps in
// another offline one when handed nullptr.
std::unique_ptr<GameService>& Slot() {
  static std::unique_ptr<GameService> service = std::make_unique<OfflineGameService>();
  return service;
}

// Names and version ids become file names: only plain letters, digits, '_'
// and '-' are accepted, so nothing handed in can point outside the folder.
bool SafeName(const std::string& name) {
  // The empty name must be refused as well: GameFolder("") is the saved_games folder itself, and
  // Delete() would then remove every game in it. A name such as "v1700000000-1" passes, while
  // "../x" fails at its first dot.
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}

// Wall-clock time, not a steady clock, because the value is stored in files and compared with
// times written by earlier runs.
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// A missing file, an unreadable one and one that does not parse all give nullopt, and callers
// cannot tell them apart. Versions() skips such a description, the options keep their values, and
// the report methods start from an empty object.
std::optional<nlohmann::json> ReadJsonFile(const fs::path& path) {
  auto text = Files::ReadText(path);
  if (!text) return std::nullopt;
  nlohmann::json j;
  std::string error;
  if (!SafeJson::Parse(*text, j, error)) return std::nullopt;
  return j;
}

// Reads one member of a parsed file without ever trusting its type: a missing name, a parent that
// is not an object or a value of the wrong kind gives def. For example, "offline": 1 is a number
// and not a boolean, so get<bool>() throws and the default stays.
template <typename T>
T Member(const nlohmann::json& j, const char* name, T def) {
  if (!j.is_object()) return def;
  auto it = j.find(name);
  if (it == j.end()) return def;
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // A hand-edited file may hold any number: one that is not a whole number
    // in range keeps the default (converting 1e300 to an integer is undefined).
    if (it->is_number_unsigned()) {
      // The parser keeps non-negative whole numbers as unsigned, so they are compared in uint64_t
      // before the cast. For int64_t, 9223372036854775807 is accepted, and 9223372036854775808
      // gives def instead of wrapping to a negative number.
      const uint64_t v = it->get<uint64_t>();
      return v <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(v) : def;
    }
    // Non-negative integers were handled above, so what passes here is negative. A number written
    // with a fraction or exponent, even 3.0, is stored as floating point and gives def.
    if (!it->is_number_integer()) return def;
    const int64_t v = it->get<int64_t>();
    return v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max() ? static_cast<T>(v) : def;
  }
  try {
    return it->get<T>();
  } catch (const std::exception&) {
    return def;
  }
}
}  // namespace

// The strings are literals, so the pointer stays valid for the whole run and must not be freed.
// The switch has no default label, which lets compilers warn when an enumerator is added without a
// case. The return after it covers values cast from outside the enumeration. The two overloads
// below work the same way.
const char* StatusName(SignInStatus s) {
  switch (s) {
    case SignInStatus::Success:
      return "Success";
    case SignInStatus::NetworkError:
      return "NetworkError";
    case SignInStatus::Canceled:
      return "Canceled";
    case SignInStatus::NotAuthenticated:
      return "NotAuthenticated";
    case SignInStatus::InternalError:
      return "InternalError";
  }
  return "InternalError";
}

const char* StatusName(SavedGameStatus s) {
  switch (s) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::TimeoutError:
      return "TimeoutError";
    case SavedGameStatus::InternalError:
      return "InternalError";
    case SavedGameStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
  }
  return "InternalError";
}

const char* StatusName(SelectUIStatus s) {
  switch (s) {
    case SelectUIStatus::SavedGameSelected:
      return "SavedGameSelected";
    case SelectUIStatus::UserClosedUI:
      return "UserClosedUI";
    case SelectUIStatus::InternalError:
      return "InternalError";
    case SelectUIStatus::TimeoutError:
      return "TimeoutError";
    case SelectUIStatus::AuthenticationError:
      return "AuthenticationError";
  }
  return "InternalError";
}

// ---- GameService ------------------------------------------------------------------

GameService& GameService::Current() { return *Slot(); }

// Takes ownership and destroys the previous service, so a reference obtained from Current()
// earlier must not be used after this call.
void GameService::Install(std::unique_ptr<GameService> service) {
  Slot() = service ? std::move(service) : std::make_unique<OfflineGameService>();
}

void GameService::SignIn(std::function<void(bool)> done) {
  // The first argument asks for a silent sign-in. The status is reduced to a bool here, so a
  // caller that needs the reason for a failure has to call Authenticate() itself.
  Authenticate(true, [done](SignInStatus s) {
    if (done) done(s == SignInStatus::Success);
  });
}

// ---- OfflineGameService -------------------------------------------------------------

void OfflineGameService::Authenticate(bool, SignInCallback done) {
  // The callback runs before this method returns, so callers must have their own state ready
  // before they ask.
  if (done) done(SignInStatus::NetworkError);
}
void OfflineGameService::OpenWithAutomaticConflictResolution(const std::string&, DataSource, OpenCallback done) {
  // This is the status the folder service gives when nobody is signed in, so callers meet the same
  // failure with either service.
  if (done) done(SavedGameStatus::AuthenticationError, {});
}
void OfflineGameService::ReadBinaryData(const SavedGameMetadata&, ReadCallback done) {
  if (done) done(SavedGameStatus::AuthenticationError, {});
}
void OfflineGameService::CommitUpdate(const SavedGameMetadata&, const SavedGameMetadataUpdate&,
                                      const std::vector<uint8_t>&, CommitCallback done) {
  if (done) done(SavedGameStatus::AuthenticationError, {});
}
void OfflineGameService::Delete(const SavedGameMetadata&, DeleteCallback done) {
  if (done) done(SavedGameStatus::AuthenticationError);
}
void OfflineGameService::ShowSelectSavedGameUI(const std::string&, int, bool, bool, SelectCallback done) {
  if (done) done(SelectUIStatus::AuthenticationError, {});
}
void OfflineGameService::UnlockAchievement(const std::string&, ReportCallback done) {
  if (done) done(false);
}
void OfflineGameService::ReportAchievementProgress(const std::string&, double, ReportCallback done) {
  if (done) done(false);
}
void OfflineGameService::ReportScore(const std::string&, int64_t, ReportCallback done) {
  if (done) done(false);
}

// ---- FolderGameService ----------------------------------------------------------------

FolderGameService::FolderGameService(fs::path folder, Options options) : folder_(std::move(folder)), options_(options) {
  // The file is read once, here: a later edit of service.json takes effect with the next
  // FolderGameService. Orphans are cleared before this object has written anything, so none of its
  // own writes can be taken for a leftover.
  LoadOptionsFile();
  RemoveOrphans();
}

void FolderGameService::RemoveOrphans() {
  // A kill inside a write leaves the bytes of a version without its
  // description (which is written last), a description whose bytes were
  // removed first, or a temporary file: none of them is a version, and
  // nothing else would ever remove them.
  std::error_code ec;
  // Paths are gathered first and removed after the loops, because whether a directory iterator
  // still shows entries removed during the walk is unspecified. It also means both halves of a
  // pair are judged against the folder as it was found.
  std::vector<fs::path> orphans;
  for (const auto& game : fs::directory_iterator(folder_ / "saved_games", ec)) {
    if (!game.is_directory(ec)) continue;
    for (const auto& entry : fs::directory_iterator(game.path(), ec)) {
      const fs::path& p = entry.path();
      const std::string ext = p.extension().string();
      // replace_extension() changes the path it is called on, hence the copies. With v5-1.bin
      // present and v5-1.json missing, the .bin is alone and goes. An interrupted write is named
      // v5-1.json.tmp, whose extension is .tmp, so the next test catches it.
      const bool lone = (ext == ".bin" && !fs::exists(fs::path(p).replace_extension(".json"), ec)) ||
                        (ext == ".json" && !fs::exists(fs::path(p).replace_extension(".bin"), ec));
      if (ext == ".tmp" || lone) orphans.push_back(p);
    }
  }
  for (const fs::path& p : orphans) fs::remove(p, ec);
}

std::unique_ptr<FolderGameService> FolderGameService::InDataFolder() {
  return std::make_unique<FolderGameService>(Device::DataFolder() / "cloud");
}

// Members absent from the file keep what the constructor was given. holdAnswers, maxBytes and
// selectIndex are not read from it and are set in code alone.
void FolderGameService::LoadOptionsFile() {
  auto j = ReadJsonFile(folder_ / "service.json");
  if (!j) return;
  options_.offline = Member(*j, "offline", options_.offline);
  options_.failSignIn = Member(*j, "failSignIn", options_.failSignIn);
  options_.noSavedGameClient = Member(*j, "noSavedGameClient", options_.noSavedGameClient);
  options_.failOpen = Member(*j, "failOpen", options_.failOpen);
  options_.failRead = Member(*j, "failRead", options_.failRead);
  options_.failCommit = Member(*j, "failCommit", options_.failCommit);
  options_.failDelete = Member(*j, "failDelete", options_.failDelete);
}

// Every request of this service ends here exactly once. The work itself, such as files written or
// signedIn_ changed, is already done by then, and holding delays the callback alone. Closures
// passed in must own what they use, since a held one runs after the request's reference arguments
// may be gone.
void FolderGameService::Answer(std::function<void()> answer) {
  if (options_.holdAnswers)
    pending_.push_back(std::move(answer));
  else
    answer();
}

void FolderGameService::DeliverPending() {
  // Answers may queue further answers; those wait for the next delivery.
  std::vector<std::function<void()>> now;
  // The swap also keeps the loop valid, as a callback that makes a new request pushes into
  // pending_ while now is being walked. If a held open's callback starts a read, this call
  // delivers the open and the next call delivers the read.
  now.swap(pending_);
  for (auto& a : now) a();
}

// Does not check the name. Methods that read, write or delete files below this folder pass the
// name through SafeName() first, and new ones must do the same.
fs::path FolderGameService::GameFolder(const std::string& name) const { return folder_ / "saved_games" / name; }

// A version is found by its .json and counts if the .bin is there too and the description parses,
// so half-written or half-deleted pairs stay invisible. A folder that does not exist yields an
// empty list, because the error_code form of the iterator then starts at its end.
std::vector<FolderGameService::Version> FolderGameService::Versions(const std::string& name) const {
  std::vector<Version> out;
  if (!SafeName(name)) return out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(GameFolder(name), ec)) {
    const fs::path& p = entry.path();
    if (p.extension() != ".json") continue;
    const std::string id = p.stem().string();
    if (!SafeName(id) || !Files::Exists(GameFolder(name) / (id + ".bin"))) continue;
    auto j = ReadJsonFile(p);
    if (!j) continue;
    Version v;
    v.id = id;
    v.meta.filename = name;
    v.meta.version = id;
    v.meta.description = Member<std::string>(*j, "description", "");
    v.meta.totalTimePlayedMinutes = Member<int64_t>(*j, "minutes", 0);
    v.meta.lastModifiedUnixSeconds = Member<int64_t>(*j, "modified", 0);
    out.push_back(std::move(v));
  }
  // Newest first, so ties of playtime go to the latest write.
  std::sort(out.begin(), out.end(), [](const Version& a, const Version& b) {
    // Times are whole seconds, so two writes can tie. The id then decides, which gives a fixed
    // order although directory order is unspecified and std::sort is not stable.
    if (a.meta.lastModifiedUnixSeconds != b.meta.lastModifiedUnixSeconds)
      return a.meta.lastModifiedUnixSeconds > b.meta.lastModifiedUnixSeconds;
    return a.id > b.id;
  });
  return out;
}

std::string FolderGameService::NewVersionId(const std::string& name) {
  // Unique in the folder, not only in this run: a game started again within
  // the same second would otherwise reuse the id of the version it opened,
  // and the write would remove its own new version as the replaced one.
  for (;;) {
    char buf[64];
    // The counter rises on each try, so a taken id leads to the next one: if v1700000000-1 exists,
    // v1700000000-2 is tried. Even with both numbers at 20 characters the id has 42, which fits
    // the buffer and the 64 that SafeName() allows.
    std::snprintf(buf, sizeof(buf), "v%lld-%llu", static_cast<long long>(NowSeconds()),
                  static_cast<unsigned long long>(++counter_));
    const std::string id = buf;
    if (!Files::Exists(GameFolder(name) / (id + ".bin")) && !Files::Exists(GameFolder(name) / (id + ".json")))
      return id;
  }
}

// Stores a version as a pair of files, where the .json makes it visible to Versions(). If the
// bytes cannot be written, && stops before the description, so a failed write never shows up as a
// version.
bool FolderGameService::WriteVersion(const std::string& name, const std::string& id, const std::vector<uint8_t>& bytes,
                                     const SavedGameMetadata& meta) {
  if (!SafeName(name) || !SafeName(id)) return false;
  const fs::path dir = GameFolder(name);
  nlohmann::json j = {{"description", meta.description},
                      {"minutes", meta.totalTimePlayedMinutes},
                      {"modified", meta.lastModifiedUnixSeconds}};
  // The bytes first: a version only counts once its description exists.
  return Files::WriteAtomic(dir / (id + ".bin"), std::string(bytes.begin(), bytes.end())) &&
         Files::WriteAtomic(dir / (id + ".json"), j.dump());
}

bool FolderGameService::WriteVersionFromElsewhere(const std::string& name, const std::vector<uint8_t>& bytes,
                                                  int64_t minutes, const std::string& description) {
  SavedGameMetadata meta;
  meta.description = description;
  meta.totalTimePlayedMinutes = minutes;
  meta.lastModifiedUnixSeconds = NowSeconds();
  // The id is passed on with a suffix of letters and '-', which SafeName() accepts and which keeps
  // it under 64 characters. The name is checked in WriteVersion(), before anything is written.
  return WriteVersion(name, NewVersionId(name) + "-elsewhere", bytes, meta);
}

int FolderGameService::VersionCount(const std::string& name) const { return static_cast<int>(Versions(name).size()); }

void FolderGameService::Authenticate(bool, SignInCallback done) {
  SignInStatus status = SignInStatus::Success;
  if (options_.offline)
    status = SignInStatus::NetworkError;
  else if (options_.failSignIn)
    status = SignInStatus::NotAuthenticated;
  // Set at once, even when the answer is held. A failed attempt also ends an earlier signed-in
  // state, and offline is tested before failSignIn, so with both set the answer is NetworkError.
  signedIn_ = status == SignInStatus::Success;
  Answer([done, status] {
    if (done) done(status);
  });
}

void FolderGameService::OpenWithAutomaticConflictResolution(const std::string& name, DataSource, OpenCallback done) {
  // Capturing by reference is fine here because fail runs within this call. The inner closure
  // copies done and s, since it may be kept until DeliverPending(). The other requests use the
  // same pattern.
  auto fail = [&](SavedGameStatus s) {
    Answer([done, s] {
      if (done) done(s, {});
    });
  };
  // The order of the checks decides the status when several apply: signed out and offline gives
  // AuthenticationError, not TimeoutError.
  if (!signedIn_) return fail(SavedGameStatus::AuthenticationError);
  if (options_.offline) return fail(SavedGameStatus::TimeoutError);
  if (options_.failOpen) return fail(SavedGameStatus::InternalError);
  if (!SafeName(name)) return fail(SavedGameStatus::BadInputError);

  std::vector<Version> versions = Versions(name);
  SavedGameMetadata meta;
  // When no version exists, the record is answered with an empty version and nothing is created on
  // disk. ReadBinaryData() then gives no bytes, and CommitUpdate() has no old version to remove.
  meta.filename = name;
  if (!versions.empty()) {
    // Longest playtime wins; the others are resolved away.
    auto best = std::max_element(versions.begin(), versions.end(), [](const Version& a, const Version& b) {
      return a.meta.totalTimePlayedMinutes < b.meta.totalTimePlayedMinutes;
    });
    // max_element keeps the first of equals, which is the newest.
    meta = best->meta;
    // With minutes 30, 50, 50 listed newest first, the second entry is kept and the other two are
    // deleted. If a kill comes between the two deletes, a .json without its .bin remains, which
    // Versions() ignores and RemoveOrphans() clears at the next start.
    for (const Version& v : versions) {
      if (v.id == best->id) continue;
      Files::Delete(GameFolder(name) / (v.id + ".bin"));
      Files::Delete(GameFolder(name) / (v.id + ".json"));
    }
  }
  meta.isOpen = true;
  Answer([done, meta] {
    if (done) done(SavedGameStatus::Success, meta);
  });
}

void FolderGameService::ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) {
  auto fail = [&](SavedGameStatus s) {
    Answer([done, s] {
      if (done) done(s, {});
    });
  };
  if (!signedIn_) return fail(SavedGameStatus::AuthenticationError);
  if (!game.isOpen || !SafeName(game.filename)) return fail(SavedGameStatus::BadInputError);
  if (options_.offline) return fail(SavedGameStatus::TimeoutError);
  if (options_.failRead) return fail(SavedGameStatus::InternalError);
  std::vector<uint8_t> bytes;
  // An empty version means a game that was never written, and it reads successfully as zero bytes.
  // A version whose file has gone, for example because a commit replaced it after this record was
  // opened, answers InternalError.
  if (!game.version.empty()) {
    if (!SafeName(game.version)) return fail(SavedGameStatus::BadInputError);
    auto text = Files::ReadText(GameFolder(game.filename) / (game.version + ".bin"));
    if (!text) return fail(SavedGameStatus::InternalError);
    bytes.assign(text->begin(), text->end());
  }
  // mutable lets the closure move its bytes into the callback without a further copy. The closure
  // is therefore good for one call.
  Answer([done, bytes = std::move(bytes)]() mutable {
    if (done) done(SavedGameStatus::Success, std::move(bytes));
  });
}

void FolderGameService::CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                     const std::vector<uint8_t>& bytes, CommitCallback done) {
  auto fail = [&](SavedGameStatus s) {
    Answer([done, s] {
      if (done) done(s, {});
    });
  };
  if (!signedIn_) return fail(SavedGameStatus::AuthenticationError);
  if (!game.isOpen || !SafeName(game.filename)) return fail(SavedGameStatus::BadInputError);
  if (!game.version.empty() && !SafeName(game.version)) return fail(SavedGameStatus::BadInputError);
  // The limit itself is still allowed: with the default, 3000000 bytes pass and 3000001 are
  // refused.
  if (bytes.size() > options_.maxBytes) return fail(SavedGameStatus::BadInputError);
  if (options_.offline) return fail(SavedGameStatus::TimeoutError);
  if (options_.failCommit) return fail(SavedGameStatus::InternalError);

  SavedGameMetadata meta;
  meta.filename = game.filename;
  meta.description = update.description;
  meta.totalTimePlayedMinutes = update.totalTimePlayedMinutes;
  meta.lastModifiedUnixSeconds = NowSeconds();
  const std::string id = NewVersionId(game.filename);
  // The new version is complete on disk before the old one is deleted below. A failure here leaves
  // the old version untouched, and a kill in between leaves both, from which the next open picks
  // by playtime.
  if (!WriteVersion(game.filename, id, bytes, meta)) return fail(SavedGameStatus::InternalError);
  if (!update.coverImagePng.empty())
    Files::WriteAtomic(GameFolder(game.filename) / (id + ".png"),
                       std::string(update.coverImagePng.begin(), update.coverImagePng.end()));
  // The version that was opened is replaced by the new one; versions written
  // elsewhere meanwhile stay for the next open to resolve.
  if (!game.version.empty()) {
    Files::Delete(GameFolder(game.filename) / (game.version + ".bin"));
    Files::Delete(GameFolder(game.filename) / (game.version + ".json"));
    Files::Delete(GameFolder(game.filename) / (game.version + ".png"));
  }
  meta.version = id;
  // The answered record names the new version but is closed, so it has to be opened again before
  // it can be read, written or deleted.
  meta.isOpen = false;
  Answer([done, meta] {
    if (done) done(SavedGameStatus::Success, meta);
  });
}

void FolderGameService::Delete(const SavedGameMetadata& game, DeleteCallback done) {
  SavedGameStatus status = SavedGameStatus::Success;
  if (!signedIn_)
    status = SavedGameStatus::AuthenticationError;
  else if (!game.isOpen || !SafeName(game.filename))
    status = SavedGameStatus::BadInputError;
  else if (options_.offline)
    status = SavedGameStatus::TimeoutError;
  else if (options_.failDelete)
    status = SavedGameStatus::InternalError;
  if (status == SavedGameStatus::Success) {
    std::error_code ec;
    // Removes the game's whole folder, including versions that the opened record does not stand
    // for. A folder that does not exist is no error to remove_all, so deleting a game that was
    // never written succeeds.
    fs::remove_all(GameFolder(game.filename), ec);
    if (ec) status = SavedGameStatus::InternalError;
  }
  Answer([done, status] {
    if (done) done(status);
  });
}

void FolderGameService::ShowSelectSavedGameUI(const std::string&, int maxDisplayed, bool, bool, SelectCallback done) {
  auto fail = [&](SelectUIStatus s) {
    Answer([done, s] {
      if (done) done(s, {});
    });
  };
  if (!signedIn_) return fail(SelectUIStatus::AuthenticationError);
  if (options_.offline) return fail(SelectUIStatus::TimeoutError);
  // Every saved game with its newest version, newest first, at most maxDisplayed.
  std::vector<SavedGameMetadata> listed;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder_ / "saved_games", ec)) {
    const std::string name = entry.path().filename().string();
    // Entries with names SafeName() refuses and folders without a complete version give an empty
    // list and are left out.
    std::vector<Version> versions = Versions(name);
    if (!versions.empty()) listed.push_back(versions.front().meta);
  }
  std::sort(listed.begin(), listed.end(), [](const SavedGameMetadata& a, const SavedGameMetadata& b) {
    return a.lastModifiedUnixSeconds > b.lastModifiedUnixSeconds;
  });
  // A negative maxDisplayed means no limit. The list is cut before the pick is checked, so
  // selectIndex 2 with maxDisplayed 2 counts as the player closing the picker, and so does an
  // empty list.
  if (maxDisplayed >= 0 && listed.size() > static_cast<size_t>(maxDisplayed)) listed.resize(maxDisplayed);
  const int pick = options_.selectIndex;
  if (pick < 0 || static_cast<size_t>(pick) >= listed.size()) return fail(SelectUIStatus::UserClosedUI);
  SavedGameMetadata meta = listed[static_cast<size_t>(pick)];
  // The picked record is open and can be read directly. No conflict is resolved on this path: it
  // stands for the newest version, not the longest played, and the other versions stay on disk.
  meta.isOpen = true;
  Answer([done, meta] {
    if (done) done(SelectUIStatus::SavedGameSelected, meta);
  });
}

void FolderGameService::UnlockAchievement(const std::string& id, ReportCallback done) {
  bool ok = signedIn_ && !options_.offline && !id.empty();
  if (ok) {
    // The file is one object of ids set to true, read and rewritten whole for each unlock.
    // Unlocking twice leaves the same content.
    nlohmann::json all = ReadJsonFile(folder_ / "achievements.json").value_or(nlohmann::json::object());
    if (!all.is_object()) all = nlohmann::json::object();
    all[id] = true;
    ok = Files::WriteAtomic(folder_ / "achievements.json", all.dump());
  }
  Answer([done, ok] {
    if (done) done(ok);
  });
}

void FolderGameService::ReportAchievementProgress(const std::string& id, double percent, ReportCallback done) {
  // A percent that is no number, or out of range, is refused as the
  // platform's service refuses it.
  bool ok = signedIn_ && !options_.offline && !id.empty() && percent >= 0.0 && percent <= 100.0;
  if (ok) {
    nlohmann::json all = ReadJsonFile(folder_ / "achievement_progress.json").value_or(nlohmann::json::object());
    if (!all.is_object()) all = nlohmann::json::object();
    // Only a higher percent replaces the stored one: after 40, a report of 30 changes nothing and
    // still answers true.
    if (percent > Member<double>(all, id.c_str(), 0.0)) all[id] = percent;
    ok = Files::WriteAtomic(folder_ / "achievement_progress.json", all.dump());
  }
  if (ok && percent >= 100.0) {
    // done is handed on so that UnlockAchievement() gives the one answer, which then tells whether
    // the unlock was stored. This is reached only after the progress was written.
    UnlockAchievement(id, std::move(done));
    return;
  }
  Answer([done, ok] {
    if (done) done(ok);
  });
}

void FolderGameService::ReportScore(const std::string& board, int64_t score, ReportCallback done) {
  bool ok = signedIn_ && !options_.offline && !board.empty();
  if (ok) {
    nlohmann::json all = ReadJsonFile(folder_ / "leaderboards.json").value_or(nlohmann::json::object());
    if (!all.is_object()) all = nlohmann::json::object();
    // The smallest int64_t stands for "no score yet", so a first score of 0 or -5 is stored too. A
    // default of 0 would drop it.
    const int64_t best = Member<int64_t>(all, board.c_str(), INT64_MIN);
    if (score > best) all[board] = score;
    ok = Files::WriteAtomic(folder_ / "leaderboards.json", all.dump());
  }
  Answer([done, ok] {
    if (done) done(ok);
  });
}

// This and the two readers below load the file afresh and need no sign-in, so they also see what
// earlier runs stored.
bool FolderGameService::AchievementUnlocked(const std::string& id) const {
  auto all = ReadJsonFile(folder_ / "achievements.json");
  return all && Member<bool>(*all, id.c_str(), false);
}

double FolderGameService::AchievementProgress(const std::string& id) const {
  auto all = ReadJsonFile(folder_ / "achievement_progress.json");
  return all ? Member<double>(*all, id.c_str(), 0.0) : 0.0;
}

int64_t FolderGameService::BestScore(const std::string& board) const {
  auto all = ReadJsonFile(folder_ / "leaderboards.json");
  // A board without a score gives 0, the same as a stored best of 0.
  return all ? Member<int64_t>(*all, board.c_str(), 0) : 0;
}
