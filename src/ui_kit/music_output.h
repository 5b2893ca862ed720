// The player that the music sounds through: it holds one track at a time,
// plays it once, pauses, resumes and sets its volume. On a machine with an
// audio device it is the mixer; without one (CI, tests, a missing sound
// card) a silent player counts the track's time instead, so the music's
// order, its checks and its fades behave the same everywhere.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

using MusicTrack = std::shared_ptr<const std::vector<int16_t>>;

class MusicOutput {
 public:
  virtual ~MusicOutput() = default;
  // Releases the track held before, then holds and starts `track` from its
  // beginning; an empty track leaves the player holding nothing.
  virtual void Play(MusicTrack track) = 0;
  // Stops and releases the track held.
  virtual void Unload() = 0;
  virtual bool HasTrack() const = 0;
  // A held track is sounding: started, not paused and not yet at its end.
  virtual bool IsPlaying() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  // 0..1; values outside are clamped, NaN is silence.
  virtual void SetVolume(float volume) = 0;
  virtual float Volume() const = 0;
  // Once a frame with the real frame time (the silent player's clock).
  virtual void Advance(float /*dt*/) {}
};

// Counts a track's length in real time; nothing is heard.
class SilentMusicOutput : public MusicOutput {
 public:
  void Play(MusicTrack track) override;
  void Unload() override;
  bool HasTrack() const override { return track_ != nullptr; }
  bool IsPlaying() const override { return track_ && !paused_ && position_ < Length(); }
  void Pause() override { paused_ = true; }
  void Resume() override { paused_ = false; }
  void SetVolume(float volume) override;
  float Volume() const override { return volume_; }
  void Advance(float dt) override;
  // Seconds played of the held track, and its length.
  float Position() const { return position_; }
  float Length() const;
  const MusicTrack& Track() const { return track_; }
  bool Paused() const { return paused_; }

 private:
  MusicTrack track_;
  float position_ = 0;
  float volume_ = 1;
  bool paused_ = false;
};

// The background music's player: the mixer's music stream when the audio
// device is open, else a silent player.
std::unique_ptr<MusicOutput> MakeSoundtrackOutput();
// A second player beside it for the in-game music app's songs: a mixer
// channel of its own when the device is open, else a silent player.
std::unique_ptr<MusicOutput> MakeSongOutput();
