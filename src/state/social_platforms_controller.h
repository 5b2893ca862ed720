// The game's side of the game service: signs the player in when the game
// starts, reads the cloud copy of the profile after a sign-in (when the
// settings allow it) and hands it to Data for adoption, writes, picks and
// deletes the cloud copy on request. It reports its progress to the boot
// screen (a status line and the outcome of the cloud step) and to the main
// menu (its cloud icon and the file-too-big notice) through hooks that the
// shell fills, so the logic runs without any screen.
//
// The game keeps exactly one saved game, "game_data".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/game_service.h"
#include "state/data.h"

class SocialPlatformsController {
 public:
  // The boot screen's cloud step: started, then exactly one of the others.
  enum class CloudStep { Started, Succeeded, Failed, Canceled };
  // What the controller tells the boot screen.
  struct Hooks {
    std::function<void(const std::string& text)> setStatus;  // InitializationController::ConnectionStatus
    std::function<void(CloudStep step)> cloudStep;           // InitializationController::CloudConnection*
  };
  static inline Hooks hooks;

  // The name of the one saved game.
  static constexpr const char* kSavedGameName = "game_data";
  // The service refuses bigger payloads; the menu then says the file is too big.
  static constexpr size_t kMaxPayloadBytes = 3000000;

  // The surviving controller; none at start.
  static inline SocialPlatformsController* Instance = nullptr;
  // Whether the last sign-in succeeded (the main menu shows it).
  static inline bool Authentificated = false;

  // The first controller becomes Instance and, with `initialize`, signs in
  // at once; a later one stays inert (its operations do nothing).
  explicit SocialPlatformsController(bool initialize = true);
  ~SocialPlatformsController();
  SocialPlatformsController(const SocialPlatformsController&) = delete;
  SocialPlatformsController& operator=(const SocialPlatformsController&) = delete;

  // When on, every operation except deleting does nothing.
  bool disableCloudFeatures = false;
  // Told the result of each sign-in (the main menu attaches itself).
  std::function<void(bool)> OnAuthAction;
  // Size of the last payload handed to the service.
  size_t _bytesLength = 0;
  // What the last read of the cloud copy did with it (for the status line).
  Data::CloudLoad lastLoad = Data::CloudLoad::NoBytes;

  // The sign-in at start: status "Authentication", cloud step started, a
  // silent sign-in; then the cloud copy is read when
  // "load_cloud_save_on_startup" (default on) holds.
  void Initialize(bool debug);
  // The main menu's sign-in button: answered like the automatic one.
  void ManuallySignIn();
  // Reads the cloud copy for adoption unless this profile has played longer.
  void OpenSavedGameForLoading(const std::string& filename);
  // The service's picker ("Select saved game", at most 5 entries); a picked
  // game is read and offered to Data::LoadFromCloud.
  void ShowSelectUI();
  // Writes the payload to "game_data" with the played minutes and a
  // description "Saved game at <local date and time>". A saved game played
  // longer than `totalPlaytimeMinutes` is left as it is (the menu tells the
  // player) unless the player chose this profile (Data::AllowCloudOverwrite).
  void OpenSavedGameForWriting(std::vector<uint8_t> savedData, int64_t totalPlaytimeMinutes,
                               std::vector<uint8_t> savedImage = {});
  // Deletes "game_data", then runs `action` (also when that failed).
  void DeleteData(std::function<void()> action);

  // "Saved game at " and the local date and time.
  static std::string SaveDescription();

 private:
  void OnSignIn(SignInStatus status);
  void Status(const std::string& text);
  void Step(CloudStep step);
  void CloudIcon(bool success);
  void Adopt(const std::vector<uint8_t>& bytes);
  bool active_ = false;
};
