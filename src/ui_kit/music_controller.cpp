// The music player's rules: the shuffled playlist, loading a track when it
// is due, the check every 3 s that starts the next one, the fades of
// pausing and resuming, the "Music" and "MusicVolume" settings, and the
// in-game music app's songs, which the soundtrack steps aside for.
#include "ui_kit/music_controller.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/random.h"
#include "state/data.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/music_composer.h"

MusicController* MusicController::Instance = nullptr;

namespace {
constexpr float kCheckSeconds = 3.0f;       // how often a finished track is noticed
constexpr float kNextTrackWait = 2.0f;      // silence before the next track
constexpr float kStartFade = 1.0f;          // the first track's fade-in
constexpr float kPauseFade = 0.5f;          // pausing, resuming and a song stepping in
constexpr float kSongReleaseAfter = 0.25f;  // a song no longer held stops after this long

bool Ready(const std::future<MusicTrack>& f) {
  return f.valid() && f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

MusicController::MusicController(std::vector<std::string> soundtracks, std::unique_ptr<MusicOutput> output,
                                 std::unique_ptr<MusicOutput> songOutput, TrackLoader loader)
    : soundtracksResourcesNames(std::move(soundtracks)),
      _audioSource(output ? std::move(output) : std::make_unique<SilentMusicOutput>()),
      loader_(loader ? std::move(loader) : TrackLoader(&MusicController::ComposeTrack)),
      songOutput_(songOutput ? std::move(songOutput) : std::make_unique<SilentMusicOutput>()) {
  if (Instance) return;  // a second copy stays inert
  Instance = this;
  volumeChanged_ = AudioController::MusicVolumeChanged().Subscribe([this] { UpdateVolume(); });
}

MusicController::MusicController()
    : MusicController(MusicComposer::SoundtrackNames(), MakeSoundtrackOutput(), MakeSongOutput(), {}) {}

MusicController::~MusicController() {
  if (Instance == this) Instance = nullptr;
}

void MusicController::Shuffle(std::vector<std::string>& names) {
  for (size_t i = names.size(); i-- > 1;) {
    const size_t j = static_cast<size_t>(Random::RangeExclusive(0, static_cast<int>(i)));
    std::swap(names[i], names[j]);
  }
}

namespace {
std::atomic<int> composing{0};
}  // namespace

int MusicController::ComposingNow() { return composing.load(); }

std::future<MusicTrack> MusicController::ComposeTrack(const std::string& name) {
  // A future of std::async waits for its thread when it is let go, so a
  // quit in the first second would wait for the music. The thread runs on
  // its own instead, on a copy of its piece and the promise it fulfils, and
  // nothing of the controller: the controller may be gone when it ends.
  std::promise<MusicTrack> promise;
  std::future<MusicTrack> track = promise.get_future();
  const MusicComposer::Piece* found = MusicComposer::Find(name);
  if (!found) {
    promise.set_value(nullptr);
    return track;
  }
  ++composing;
  std::thread([piece = *found, promise = std::move(promise)]() mutable {
    promise.set_value(std::make_shared<const std::vector<int16_t>>(MusicComposer::Render(piece)));
    --composing;
  }).detach();
  return track;
}

float MusicController::TargetVolume() const {
  const float v = Data::GetFloatSetting("MusicVolume", 1.0f);
  return v >= 0 ? std::min(v, 1.0f) : 0.0f;  // NaN or negative: silent
}

std::string MusicController::CurrentName() const {
  if (_track < 0 || static_cast<size_t>(_track) >= _soundtracks.size()) return {};
  return _soundtracks[static_cast<size_t>(_track)];
}

void MusicController::Start() { StartMusic(soundtracksResourcesNames); }

void MusicController::StartMusic(std::vector<std::string> soundtracks) {
  if (!Active()) return;
  _soundtracks = std::move(soundtracks);
  Shuffle(_soundtracks);
  volumeTween_.Stop();
  _volume = 0;
  _audioSource->SetVolume(0);
  _musicStarted = true;
  _delay = 0;
  nextTrackIn_ = -1;
  // A player who switched the music off hears nothing at the next start
  // either; switching it on lets the next check begin.
  if (Data::GetIntSetting("Music", 1) != 1) {
    stopped_ = true;
    return;
  }
  stopped_ = false;
  Play(0);
  ShowNotification();
  volumeTween_.Start(TargetVolume(), kStartFade, 0, Ease::Smooth);
}

void MusicController::Play(int id) {
  if (!Active() || _soundtracks.empty()) return;
  _track = id >= 0 && static_cast<size_t>(id) < _soundtracks.size() ? id : 0;
  _loading = true;
  Load(loading_, _soundtracks[static_cast<size_t>(_track)]);
}

void MusicController::Load(std::future<MusicTrack>& slot, const std::string& name) {
  if (slot.valid() && !Ready(slot)) abandoned_.push_back(std::move(slot));
  slot = loader_(name);
}

void MusicController::FinishLoading() {
  MusicTrack track = loading_.get();
  _loading = false;
  // The previous track is released before the new one is held.
  _audioSource->Unload();
  if (stopped_) return;
  _audioSource->Play(std::move(track));
  if (_paused || songActive_) _audioSource->Pause();
}

void MusicController::ShowNotification() {
  if (!Active() || _soundtracks.empty()) return;
  if (hooks.showBanner) hooks.showBanner(CurrentName());
}

void MusicController::UpdateVolume() {
  if (!Active() || Silenced()) return;  // a fade-in reads the setting when it begins
  volumeTween_.Stop();
  _volume = TargetVolume();
  _audioSource->SetVolume(_volume);
}

void MusicController::UpdateMusicSetting() {
  if (!Active()) return;
  const bool on = Data::GetIntSetting("Music", 1) == 1;
  if (!on && !stopped_) {
    stopped_ = true;
    nextTrackIn_ = -1;
    volumeTween_.Start(0.0f, kPauseFade, 0, Ease::Smooth, [this] {
      if (stopped_) _audioSource->Unload();
    });
  } else if (on && stopped_) {
    stopped_ = false;
    if (!_paused && !songActive_) {
      volumeTween_.Stop();
      _volume = TargetVolume();
      _audioSource->SetVolume(_volume);
    }
  }
}

void MusicController::FadeOut() {
  // Pausing the playback waits for the end of the fade; a resume begun in
  // the meantime replaces the fade, so its end never pauses a resumed track.
  volumeTween_.Start(0.0f, kPauseFade, 0, Ease::Smooth, [this] {
    if (_paused || songActive_) _audioSource->Pause();
    if (_paused) musicPausedButton = true;
  });
}

void MusicController::FadeIn(float delay) {
  volumeTween_.Start(TargetVolume(), kPauseFade, delay, Ease::Smooth);
  volumeTween_.OnStart([this] {
    if (!_paused) musicPausedButton = false;
    if (_paused || songActive_) {
      volumeTween_.Stop();  // still silenced for another reason: stay silent
      return;
    }
    _audioSource->Resume();
  });
}

void MusicController::Pause() {
  if (!Active()) return;
  _paused = true;
  FadeOut();
}

void MusicController::UnPause() {
  if (!Active()) return;
  _paused = false;
  FadeIn(kPauseFade);
}

void MusicController::HoldSong(const std::string& name, int playId) {
  if (!Active()) return;
  songHeld_ = 0;
  if (!songActive_) {
    songActive_ = true;
    if (!_paused) FadeOut();
  }
  if (playId != songPlayId_ || name != songName_) {
    songPlayId_ = playId;
    songName_ = name;
    songOutput_->Unload();
    Load(songLoading_, name);
  } else if (songOutput_->HasTrack() && !songOutput_->IsPlaying()) {
    songOutput_->Resume();
  }
}

void MusicController::ReleaseSong() {
  if (!Active() || !songActive_) return;
  songActive_ = false;
  songOutput_->Pause();
  if (!_paused) FadeIn(0);
}

void MusicController::AdvanceSong(float dt) {
  songOutput_->SetVolume(TargetVolume());
  if (Ready(songLoading_)) {
    songOutput_->Play(songLoading_.get());
    if (!songActive_) songOutput_->Pause();
  }
  if (songActive_) {
    songHeld_ += dt;
    // The app stopped holding its song without a word (its desktop was
    // closed): the song stops and the soundtrack comes back.
    if (songHeld_ > kSongReleaseAfter) ReleaseSong();
  }
}

void MusicController::Update(float dt) {
  if (!Active()) return;
  if (!(dt >= 0)) dt = 0;
  _audioSource->Advance(dt);
  songOutput_->Advance(dt);
  volumeTween_.Advance(dt, _volume);
  _audioSource->SetVolume(_volume);
  if (_loading && Ready(loading_)) FinishLoading();
  std::erase_if(abandoned_, [](const std::future<MusicTrack>& f) { return Ready(f); });
  AdvanceSong(dt);
  if (!_musicStarted) return;

  if (nextTrackIn_ >= 0) {
    nextTrackIn_ -= dt;
    if (nextTrackIn_ <= 0) {
      nextTrackIn_ = -1;
      Play(_track + 1);
      ShowNotification();
    }
  }
  _delay += dt;
  if (_delay < kCheckSeconds) return;
  _delay = 0;
  if (_audioSource->IsPlaying() || _paused || _loading || songActive_ || nextTrackIn_ >= 0) return;
  if (Data::GetIntSetting("Music", 1) != 1) return;
  if (stopped_) {  // switched back on without the settings row: the next track at full volume
    stopped_ = false;
    volumeTween_.Stop();
    _volume = TargetVolume();
  }
  nextTrackIn_ = kNextTrackWait;
}
