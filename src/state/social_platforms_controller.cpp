// Sign-in and the cloud copy on the game service (see the header). Every
// answer of the service is checked against the controller still living, so
// an answer that arrives after the controller went does nothing.
#include "state/social_platforms_controller.h"

#include <ctime>
#include <memory>

#include "platform/device.h"
#include "state/custom_debug.h"

namespace {
// Keeps answers from reaching a controller that no longer exists.
struct Life {
  // The static holds the only strong reference, and each pending answer keeps a weak_ptr to it.
  // Storing a new int here therefore expires every weak_ptr taken before, at once. Code that keeps
  // a shared_ptr copy of the token would break this.
  static std::shared_ptr<int>& Token() {
    static std::shared_ptr<int> token = std::make_shared<int>(0);
    return token;
  }
};

// An unset hook counts as no menu, so callers need no check of their own.
bool MenuExists() { return Data::hooks.mainMenuExists && Data::hooks.mainMenuExists(); }
}  // namespace

// The early return leaves Instance and the token alone, so creating a second controller doesn't
// cut off answers the first one is waiting for.
SocialPlatformsController::SocialPlatformsController(bool initialize) {
  if (Instance) return;  // a second controller removes itself: it does nothing
  Instance = this;
  active_ = true;
  // The token must be renewed before Initialize, which takes its weak_ptr from it. In the other
  // order the answer to the sign-in just started would be dropped as expired.
  Life::Token() = std::make_shared<int>(0);
  if (initialize) Initialize(true);
}

SocialPlatformsController::~SocialPlatformsController() {
  // Only the registered controller clears Instance and expires the token. Without this test, the
  // end of a second controller would silence the first.
  if (Instance == this) {
    Instance = nullptr;
    Life::Token() = std::make_shared<int>(0);  // answers still on their way find no controller
  }
}

void SocialPlatformsController::Status(const std::string& text) {
  if (hooks.setStatus) hooks.setStatus(text);
}

void SocialPlatformsController::Step(CloudStep step) {
  if (hooks.cloudStep) hooks.cloudStep(step);
}

// The icon is dropped, not kept for later, when no menu exists at the moment of the call.
void SocialPlatformsController::CloudIcon(bool success) {
  if (MenuExists() && Data::hooks.showCloudSaveIcon) Data::hooks.showCloudSaveIcon(success);
}

std::string SocialPlatformsController::SaveDescription() {
  // The time is the device's local time. localtime_r fills the caller's own struct, not the shared
  // one that localtime returns.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[64];
  // With a four-digit year the text takes 19 characters and a terminating zero, 20 of the 64
  // bytes.
  std::strftime(buf, sizeof(buf), "%d.%m.%Y %H:%M:%S", &local);
  return std::string("Saved game at ") + buf;
}

// ---- Sign-in ---------------------------------------------------------------------------

void SocialPlatformsController::Initialize(bool) {
  // The bool argument is unused. The call only starts the sign-in: the rest runs in OnSignIn when
  // the service answers, and from there may go on to OpenSavedGameForLoading and Adopt.
  if (!active_) return;
  Status("Authentication");
  Step(CloudStep::Started);
  std::weak_ptr<int> alive = Life::Token();
  GameService::Current().Authenticate(true, [this, alive](SignInStatus s) {
    if (!alive.expired()) OnSignIn(s);
  });
}

void SocialPlatformsController::ManuallySignIn() {
  // This differs from Initialize in passing false to Authenticate and in reporting no Started
  // step. The answer still goes through OnSignIn, so a manual sign-in can also load the cloud copy
  // and report a closing step.
  if (!active_) return;
  std::weak_ptr<int> alive = Life::Token();
  GameService::Current().Authenticate(false, [this, alive](SignInStatus s) {
    if (!alive.expired()) OnSignIn(s);
  });
}

void SocialPlatformsController::OnSignIn(SignInStatus status) {
  CustomDebug::Log(std::string("Sign in status: ") + StatusName(status));
  const bool ok = status == SignInStatus::Success;
  // The flag is set before the listeners below are called, so one that reads it sees the new
  // state.
  Authentificated = ok;
  if (OnAuthAction) OnAuthAction(ok);
  // The main menu follows the sign-in state through the service's event.
  GameService::Current().OnAuthAction.Invoke(ok);
  if (!ok) {
    CloudIcon(false);
    Status(std::string("Authentication failed: ") + StatusName(status));
    Step(CloudStep::Failed);
    return;
  }
  // A profile without this setting counts as true, so the cloud copy is loaded unless the player's
  // settings say otherwise.
  if (Data::GetBoolSetting("load_cloud_save_on_startup", true)) {
    OpenSavedGameForLoading(kSavedGameName);
  } else {
    Status("");
    Step(CloudStep::Canceled);
  }
}

// ---- Reading the cloud copy ----------------------------------------------------------------

void SocialPlatformsController::Adopt(const std::vector<uint8_t>& bytes) {
  // The span only views the bytes, which stay owned by the caller for the length of the call. The
  // result is kept in lastLoad as well as reported.
  lastLoad = Data::LoadFromCloud(std::span<const uint8_t>(bytes.data(), bytes.size()));
  switch (lastLoad) {
    case Data::CloudLoad::Adopted:
      Status("Cloud save loaded");
      Step(CloudStep::Succeeded);
      break;
    case Data::CloudLoad::Unreadable:
    case Data::CloudLoad::TooBig:
    case Data::CloudLoad::NewerVersion:
    case Data::CloudLoad::WriteFailed:
      // Refused whole: the local profile is as it was.
      CloudIcon(false);
      Status("Cloud save not loaded: " + Data::CloudLoadError());
      Step(CloudStep::Failed);
      break;
    default:
      // Nothing to take (an empty or older copy): the local profile stays.
      Status("");
      Step(CloudStep::Canceled);
      break;
  }
}

void SocialPlatformsController::OpenSavedGameForLoading(const std::string& filename) {
  // Here the method returns without a status or a step, unlike the exits below.
  if (!active_ || disableCloudFeatures) return;
  // Offline there is nothing to read; the step ends at once (also for a
  // profile that has not played yet), so the boot screen does not wait.
  if (!Device::IsInternetReachable()) {
    Status("");
    Step(CloudStep::Canceled);
    return;
  }
  Status("Opening saved game");
  GameService& service = GameService::Current();
  if (!service.HasSavedGameClient()) {
    Status("Saved game client is null");
    Step(CloudStep::Failed);
    CustomDebug::Log("Client is null");
    return;
  }
  std::weak_ptr<int> alive = Life::Token();
  // The lambda holds a bare this, so the token must be tested before any member is touched.
  service.OpenWithAutomaticConflictResolution(
      filename, DataSource::ReadCacheOrNetwork, [this, alive](SavedGameStatus status, SavedGameMetadata game) {
        if (alive.expired()) return;
        if (status != SavedGameStatus::Success) {
          Status(std::string("Saved game open failed: ") + StatusName(status));
          Step(CloudStep::Failed);
          CloudIcon(false);
          return;
        }
        // Only a strictly smaller time keeps the profile. With 120 local minutes a copy of 119 is
        // left unread, while one of 120 is read and handed to Adopt. A missing setting gives 0, so
        // a fresh profile goes on to read the copy.
        if (game.totalTimePlayedMinutes < Data::GetIntSetting("Minutes", 0)) {
          Status("");  // this profile has played longer: it stays
          Step(CloudStep::Canceled);
          return;
        }
        Status("Loading game data");
        // Reading is a second wait during which the controller may go, so its answer tests the
        // token again; the test made after opening doesn't cover it.
        GameService::Current().ReadBinaryData(game,
                                              [this, alive](SavedGameStatus readStatus, std::vector<uint8_t> bytes) {
                                                if (alive.expired()) return;
                                                if (readStatus != SavedGameStatus::Success) {
                                                  CloudIcon(false);
                                                  Status(std::string("Read data failed: ") + StatusName(readStatus));
                                                  Step(CloudStep::Failed);
                                                  return;
                                                }
                                                Adopt(bytes);
                                              });
      });
}

void SocialPlatformsController::ShowSelectUI() {
  // The player's pick reports through the log and the icon only, never through Status or Step.
  // Played minutes aren't compared here, so LoadFromCloud alone decides about the chosen copy.
  if (!active_ || disableCloudFeatures) return;
  GameService& service = GameService::Current();
  if (!service.HasSavedGameClient()) {
    CustomDebug::Log("Client is null");
    return;
  }
  std::weak_ptr<int> alive = Life::Token();
  service.ShowSelectSavedGameUI(
      "Select saved game", 5, false, true, [this, alive](SelectUIStatus status, SavedGameMetadata game) {
        if (alive.expired()) return;
        if (status != SelectUIStatus::SavedGameSelected) {
          CustomDebug::Log(std::string("Select saved game: ") + StatusName(status));
          return;
        }
        GameService::Current().ReadBinaryData(
            game, [this, alive](SavedGameStatus readStatus, std::vector<uint8_t> bytes) {
              if (alive.expired()) return;
              if (readStatus != SavedGameStatus::Success) {
                CloudIcon(false);
                CustomDebug::Log(std::string("Read data failed: ") + StatusName(readStatus));
                return;
              }
              lastLoad = Data::LoadFromCloud(std::span<const uint8_t>(bytes.data(), bytes.size()));
              // These are the same four refusals that Adopt lists. A new refusing result has to be
              // added in both places, or here it would pass without the failure icon.
              if (lastLoad == Data::CloudLoad::Unreadable || lastLoad == Data::CloudLoad::TooBig ||
                  lastLoad == Data::CloudLoad::NewerVersion || lastLoad == Data::CloudLoad::WriteFailed)
                CloudIcon(false);
            });
      });
}

// ---- Writing and deleting ----------------------------------------------------------------------

void SocialPlatformsController::OpenSavedGameForWriting(std::vector<uint8_t> savedData, int64_t totalPlaytimeMinutes,
                                                        std::vector<uint8_t> savedImage) {
  if (!active_ || disableCloudFeatures) return;
  GameService& service = GameService::Current();
  if (!service.HasSavedGameClient()) {
    CustomDebug::Log("Client is null");
    return;
  }
  std::weak_ptr<int> alive = Life::Token();
  // The bytes must outlive this call, since they are used only once the open is answered. Shared
  // pointers keep them alive and let the callback be copied without copying the save or the image.
  auto data = std::make_shared<std::vector<uint8_t>>(std::move(savedData));
  auto image = std::make_shared<std::vector<uint8_t>>(std::move(savedImage));
  service.OpenWithAutomaticConflictResolution(
      kSavedGameName, DataSource::ReadCacheOrNetwork,
      [this, alive, data, image, totalPlaytimeMinutes](SavedGameStatus status, SavedGameMetadata game) {
        if (alive.expired()) return;
        if (status != SavedGameStatus::Success) {
          CloudIcon(false);
          return;
        }
        if (!game.isOpen) {
          CustomDebug::Log("Game is null");
          return;
        }
        // Only a strictly longer copy is held back. A copy of 300 minutes stops a profile of 200
        // unless overwriting is allowed; at 200 against 200 the write goes ahead.
        if (game.totalTimePlayedMinutes > totalPlaytimeMinutes && !Data::CloudOverwriteAllowed()) {
          // A copy played longer than this profile (an empty or fresh
          // profile, a game continued elsewhere) stays until the player
          // chooses this profile.
          CustomDebug::Log("Cloud copy not written: it has been played longer than this profile");
          Data::AddNotice("notice_cloud_write_held");
          return;
        }
        SavedGameMetadataUpdate update;
        update.totalTimePlayedMinutes = totalPlaytimeMinutes;
        update.description = SaveDescription();
        update.coverImagePng = *image;
        _bytesLength = data->size();
        // The callback takes its own copy of the size, because a later write may change
        // _bytesLength before this commit is answered.
        const size_t length = data->size();
        GameService::Current().CommitUpdate(
            game, update, *data, [this, alive, length](SavedGameStatus commitStatus, SavedGameMetadata) {
              if (alive.expired()) return;
              CustomDebug::Log(std::string("Save game status: ") + StatusName(commitStatus));
              if (commitStatus == SavedGameStatus::Success) {
                CloudIcon(true);
                return;
              }
              CloudIcon(false);
              // Bad input is blamed on size only when the data was over the limit. Data of exactly
              // kMaxPayloadBytes, or bad input for another reason, shows just the failure icon.
              if (commitStatus == SavedGameStatus::BadInputError && length > kMaxPayloadBytes &&
                  Data::hooks.showSaveFileTooBig)
                Data::hooks.showSaveFileTooBig();
            });
      });
}

void SocialPlatformsController::DeleteData(std::function<void()> action) {
  // All copies of finish share this one function, so it lives until the last callback is gone,
  // whether or not the controller still exists. An empty action is skipped.
  auto run = std::make_shared<std::function<void()>>(std::move(action));
  auto finish = [run] {
    if (*run) (*run)();
  };
  GameService& service = GameService::Current();
  // With no way to reach the cloud the action still runs, at once and before DeleteData returns.
  // Callers must be ready for it to run either then or later.
  if (!active_ || !service.HasSavedGameClient()) {
    CustomDebug::Log("Client is null");
    finish();
    return;
  }
  std::weak_ptr<int> alive = Life::Token();
  // The copy is opened first because Delete needs the metadata that opening hands back.
  service.OpenWithAutomaticConflictResolution(kSavedGameName, DataSource::ReadCacheOrNetwork,
                                              [this, alive, finish](SavedGameStatus status, SavedGameMetadata game) {
                                                if (status != SavedGameStatus::Success) {
                                                  // Only the icon needs a living controller. The
                                                  // action runs even when the controller has gone, so
                                                  // whoever waits for it isn't left hanging.
                                                  if (!alive.expired()) CloudIcon(false);
                                                  finish();
                                                  return;
                                                }
                                                // The result of the deletion is ignored: the action
                                                // means that the attempt has ended, not that the
                                                // copy is gone. The inner callback doesn't use this,
                                                // so it needs no token.
                                                GameService::Current().Delete(game,
                                                                              [finish](SavedGameStatus) { finish(); });
                                              });
}
