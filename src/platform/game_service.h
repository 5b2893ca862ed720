// The platform's game service as the game sees it: sign-in, saved games
// (bytes with a played time and a description, opened with conflicts
// resolved by the longest playtime), achievements and leaderboards reported
// by identifier. The desktop has no such service, so the game brings one of
// its own: FolderGameService keeps everything in the `cloud/` folder of the
// data folder, which makes the cloud copy work end to end on the desktop and
// in tests. Its options make it offline or make any step fail, so every
// failure path of the game can be exercised.
//
// Answers arrive through callbacks on the main loop. The folder service
// answers at once (before the call returns) unless it is told to hold its
// answers until DeliverPending(), which tests use to keep several operations
// outstanding at the same time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/event.h"

// Answer of a sign-in.
enum class SignInStatus { Success, NetworkError, Canceled, NotAuthenticated, InternalError };
// Answer of a saved-game request.
enum class SavedGameStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };
// Answer of the saved-game picker.
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, InternalError, TimeoutError, AuthenticationError };

// The service's own names for its answers (shown in status lines and logs).
const char* StatusName(SignInStatus status);
const char* StatusName(SavedGameStatus status);
const char* StatusName(SelectUIStatus status);

// Where an open reads from: the copy cached on this machine, or the network
// first (falling back to the cache).
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

// Description record of one saved game, as an open answers it.
struct SavedGameMetadata {
  std::string filename;
  std::string description;
  int64_t totalTimePlayedMinutes = 0;
  int64_t lastModifiedUnixSeconds = 0;
  bool isOpen = false;  // handed out by an open; reads, writes and deletes need it
  std::string version;  // which stored version this record stands for (service-internal)
};

// What a write changes besides the bytes.
struct SavedGameMetadataUpdate {
  int64_t totalTimePlayedMinutes = 0;
  std::string description;
  std::vector<uint8_t> coverImagePng;  // empty: no cover picture
};

class GameService {
 public:
  using SignInCallback = std::function<void(SignInStatus)>;
  using OpenCallback = std::function<void(SavedGameStatus, SavedGameMetadata)>;
  using ReadCallback = std::function<void(SavedGameStatus, std::vector<uint8_t>)>;
  using CommitCallback = std::function<void(SavedGameStatus, SavedGameMetadata)>;
  using DeleteCallback = std::function<void(SavedGameStatus)>;
  using SelectCallback = std::function<void(SelectUIStatus, SavedGameMetadata)>;
  using ReportCallback = std::function<void(bool ok)>;

  virtual ~GameService() = default;

  // Whether the player is signed in now.
  virtual bool IsSignedIn() const = 0;
  // Activates the service and signs in; `silent` never shows the service's
  // own sign-in window. The answer may come before this returns.
  virtual void Authenticate(bool silent, SignInCallback done) = 0;
  // Simple form kept for the boot screen: true when signed in.
  void SignIn(std::function<void(bool signedIn)> done);

  // Whether saved games can be used at all (the service's saved-game client).
  virtual bool HasSavedGameClient() const = 0;
  // Opens the saved game `name` (a new empty one when none exists), resolving
  // versions written elsewhere by keeping the one with the longest playtime.
  virtual void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source, OpenCallback done) = 0;
  virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) = 0;
  // Replaces the game's bytes and metadata in one step.
  virtual void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                            const std::vector<uint8_t>& bytes, CommitCallback done) = 0;
  virtual void Delete(const SavedGameMetadata& game, DeleteCallback done) = 0;
  // The service's own list of saved games to pick one from.
  virtual void ShowSelectSavedGameUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                                     SelectCallback done) = 0;

  // Achievements and leaderboards by identifier.
  virtual void UnlockAchievement(const std::string& id, ReportCallback done) = 0;
  // Progress towards an achievement, in percent (0 to 100; 100 unlocks it).
  // The service keeps the best progress it was told.
  virtual void ReportAchievementProgress(const std::string& id, double percent, ReportCallback done) = 0;
  virtual void ReportScore(const std::string& board, int64_t score, ReportCallback done) = 0;

  // Raised with the result after every sign-in attempt made through SignIn.
  Event<bool> OnAuthAction;

  // The service in use; the offline stand-in until one is installed.
  static GameService& Current();
  // Replaces the service (nullptr puts the stand-in back).
  static void Install(std::unique_ptr<GameService> service);
};

// No service at all: never signed in, every request fails at once.
class OfflineGameService : public GameService {
 public:
  bool IsSignedIn() const override { return false; }
  void Authenticate(bool, SignInCallback done) override;
  bool HasSavedGameClient() const override { return false; }
  void OpenWithAutomaticConflictResolution(const std::string&, DataSource, OpenCallback done) override;
  void ReadBinaryData(const SavedGameMetadata&, ReadCallback done) override;
  void CommitUpdate(const SavedGameMetadata&, const SavedGameMetadataUpdate&, const std::vector<uint8_t>&,
                    CommitCallback done) override;
  void Delete(const SavedGameMetadata&, DeleteCallback done) override;
  void ShowSelectSavedGameUI(const std::string&, int, bool, bool, SelectCallback done) override;
  void UnlockAchievement(const std::string&, ReportCallback done) override;
  void ReportAchievementProgress(const std::string&, double, ReportCallback done) override;
  void ReportScore(const std::string&, int64_t, ReportCallback done) override;
};

// The game's own service, kept in a folder:
//   <folder>/saved_games/<name>/<version>.bin   the bytes of a version
//   <folder>/saved_games/<name>/<version>.json  its played minutes, description, time
//   <folder>/achievements.json, <folder>/achievement_progress.json,
//   <folder>/leaderboards.json
// Several versions of one game stand for copies written by different
// machines; an open keeps the one with the longest playtime and drops the
// rest. Every file is written through a temporary file and a rename.
class FolderGameService : public GameService {
 public:
  struct Options {
    bool offline = false;            // no network: sign-in fails with NetworkError, saved games time out
    bool failSignIn = false;         // sign-in answers NotAuthenticated
    bool noSavedGameClient = false;  // signed in, but saved games are unavailable
    bool failOpen = false;           // opens answer InternalError
    bool failRead = false;           // reads answer InternalError
    bool failCommit = false;         // writes answer InternalError
    bool failDelete = false;         // deletes answer InternalError
    bool holdAnswers = false;        // answers wait for DeliverPending()
    // Writes above this many bytes are refused as bad input, as the
    // platform's service refuses them.
    size_t maxBytes = 3000000;
    // What the picker answers: the index of the game to pick among those it
    // lists (newest first), or -1 for the player closing it.
    int selectIndex = 0;
  };

  // `folder` is usually <data folder>/cloud. Reads "<folder>/service.json"
  // when it exists ({"offline": true, "failSignIn": true, ...}) over `options`,
  // so a player or tester can switch the service off by hand.
  FolderGameService(std::filesystem::path folder, Options options);
  explicit FolderGameService(std::filesystem::path folder) : FolderGameService(std::move(folder), Options()) {}
  // The service in the data folder's `cloud/`.
  static std::unique_ptr<FolderGameService> InDataFolder();

  Options& options() { return options_; }
  const std::filesystem::path& Folder() const { return folder_; }
  // Delivers the answers held back (holdAnswers), in the order of the requests.
  void DeliverPending();
  size_t PendingAnswers() const { return pending_.size(); }
  // Writes a version of a saved game directly, as another machine would have
  // (tests of the conflict rule and of hostile payloads).
  bool WriteVersionFromElsewhere(const std::string& name, const std::vector<uint8_t>& bytes, int64_t minutes,
                                 const std::string& description);
  // Number of stored versions of a saved game.
  int VersionCount(const std::string& name) const;
  // Whether an achievement was unlocked; the best score of a board (0 when none).
  bool AchievementUnlocked(const std::string& id) const;
  // The best progress reported for an achievement, in percent (0 when none).
  double AchievementProgress(const std::string& id) const;
  int64_t BestScore(const std::string& board) const;

  bool IsSignedIn() const override { return signedIn_; }
  void Authenticate(bool silent, SignInCallback done) override;
  bool HasSavedGameClient() const override { return signedIn_ && !options_.noSavedGameClient; }
  void OpenWithAutomaticConflictResolution(const std::string& name, DataSource source, OpenCallback done) override;
  void ReadBinaryData(const SavedGameMetadata& game, ReadCallback done) override;
  void CommitUpdate(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                    const std::vector<uint8_t>& bytes, CommitCallback done) override;
  void Delete(const SavedGameMetadata& game, DeleteCallback done) override;
  void ShowSelectSavedGameUI(const std::string& title, int maxDisplayed, bool allowCreate, bool allowDelete,
                             SelectCallback done) override;
  void UnlockAchievement(const std::string& id, ReportCallback done) override;
  void ReportAchievementProgress(const std::string& id, double percent, ReportCallback done) override;
  void ReportScore(const std::string& board, int64_t score, ReportCallback done) override;

 private:
  // Removes what a killed write left in the saved games: bytes without
  // their description, a description without its bytes, temporary files.
  void RemoveOrphans();
  struct Version {
    std::string id;
    SavedGameMetadata meta;
  };
  void Answer(std::function<void()> answer);
  std::filesystem::path GameFolder(const std::string& name) const;
  std::vector<Version> Versions(const std::string& name) const;
  bool WriteVersion(const std::string& name, const std::string& id, const std::vector<uint8_t>& bytes,
                    const SavedGameMetadata& meta);
  std::string NewVersionId(const std::string& name);
  void LoadOptionsFile();

  std::filesystem::path folder_;
  Options options_;
  bool signedIn_ = false;
  uint64_t counter_ = 0;
  std::vector<std::function<void()>> pending_;
};
