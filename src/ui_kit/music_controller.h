// The background music: one object for the whole run that plays the
// soundtracks one after the other through every screen. The list is
// shuffled once so that every track leaves its place, and then kept for the
// run; each track is composed and rendered off the frame loop only when it
// is due, and the one before it is released first, so at most one track is
// held. A check every 3 s notices a finished track and starts the next one
// 2 s later. Other parts of the game pause and resume the music with short
// fades; the in-game music app plays its songs through a second player while
// the soundtrack waits, silent, where it stood.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/value_tween.h"
#include "ui_kit/music_output.h"

class MusicController {
 public:
  // Composes (or, in tests, makes up) the track of a name; an empty track
  // when there is no piece of that name. Runs off the frame loop.
  using TrackLoader = std::function<std::future<MusicTrack>(const std::string& name)>;

  struct Hooks {
    // The game screen's music banner with the track's name (nothing on other screens).
    std::function<void(const std::string&)> showBanner;
  };

  static MusicController* Instance;

  // The first controller becomes Instance; a second one stays inert (it
  // starts nothing and plays nothing), so the music never restarts.
  MusicController(std::vector<std::string> soundtracks, std::unique_ptr<MusicOutput> output,
                  std::unique_ptr<MusicOutput> songOutput, TrackLoader loader);
  // The game's controller: the composed soundtracks on the mixer.
  MusicController();
  ~MusicController();
  MusicController(const MusicController&) = delete;
  MusicController& operator=(const MusicController&) = delete;

  // The start step: StartMusic with the configured names.
  void Start();
  // Shuffles the list, plays its first track, fades it in over 1 s. With the
  // setting "Music" off the playlist is made but stays silent until the
  // setting comes back on.
  void StartMusic(std::vector<std::string> soundtracks);
  // Loads and plays track `id` of the playlist (past the end: track 0).
  void Play(int id);
  // Announces the current track on the game screen.
  void ShowNotification();
  // The volume at once from "MusicVolume" (the settings row's change).
  void UpdateVolume();
  // The settings row of "Music": off stops the track with a short fade; on
  // lets the next check start the next track.
  void UpdateMusicSetting();
  // Fades out over 0.5 s, then pauses and shows the music-paused button.
  void Pause();
  // After 0.5 s resumes and hides the button, then fades in over 0.5 s.
  void UnPause();

  // The in-game music app: song `name` plays this frame. A new `playId`
  // starts the song from its beginning; the same one keeps it going (or
  // resumes it). The soundtrack fades out and waits while a song plays.
  void HoldSong(const std::string& name, int playId);
  // The app paused or closed: the song pauses and the soundtrack comes back.
  void ReleaseSong();

  // Once a frame with the real frame time, on every screen.
  void Update(float dt);

  // ---- State, as the screens and tests read it ----
  const std::vector<std::string>& Playlist() const { return _soundtracks; }
  int Track() const { return _track; }
  std::string CurrentName() const;
  bool Paused() const { return _paused; }
  bool Loading() const { return _loading; }
  bool MusicStarted() const { return _musicStarted; }
  // The game screen shows its music-paused button while this holds.
  bool musicPausedButton = false;
  float Volume() const { return _volume; }
  bool SongPlaying() const { return songActive_; }
  MusicOutput& Output() { return *_audioSource; }
  MusicOutput& SongOutput() { return *songOutput_; }
  Hooks hooks;

  // Sattolo's shuffle on the game's random engine: every name leaves its place.
  static void Shuffle(std::vector<std::string>& names);
  // The composed track of a piece name, rendered on a worker thread.
  // Its thread runs on its own: letting the future go never waits for it.
  static std::future<MusicTrack> ComposeTrack(const std::string& name);
  // How many compositions are still under way.
  static int ComposingNow();

 private:
  bool Active() const { return Instance == this; }
  bool Silenced() const { return _paused || songActive_ || stopped_; }
  float TargetVolume() const;
  void FadeOut();
  void FadeIn(float delay);
  void FinishLoading();
  void AdvanceSong(float dt);
  // Starts loading `name` into `slot`; a load still running there is set
  // aside to finish on its own, so the frame never waits for it.
  void Load(std::future<MusicTrack>& slot, const std::string& name);

  std::vector<std::string> soundtracksResourcesNames;
  std::vector<std::string> _soundtracks;
  int _track = 0;
  std::unique_ptr<MusicOutput> _audioSource;
  bool _paused = false;
  bool _loading = false;
  bool _musicStarted = false;
  float _delay = 0;
  float nextTrackIn_ = -1;  // seconds until the next track starts; below 0 none waits
  bool stopped_ = false;    // the "Music" setting stopped the track
  float _volume = 0;
  ValueTween<float> volumeTween_;
  TrackLoader loader_;
  std::future<MusicTrack> loading_;

  std::unique_ptr<MusicOutput> songOutput_;
  std::string songName_;
  int songPlayId_ = -1;
  bool songActive_ = false;
  float songHeld_ = 0;  // seconds since the app last held its song
  std::future<MusicTrack> songLoading_;
  std::vector<std::future<MusicTrack>> abandoned_;  // loads no longer wanted, dropped once done
  Subscription volumeChanged_;
};
