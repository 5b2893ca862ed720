// The music's players: a silent one that counts time, and two on SDL2_mixer,
// the music stream for the soundtracks and a channel of its own for the
// in-game music app's songs. A mixer player keeps the WAV bytes of its
// track alive for as long as the mixer reads them.
#include "ui_kit/music_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "ui_kit/audio_controller.h"
#include "ui_kit/sound_synth.h"

namespace {
float ClampVolume(float v) { return v >= 0 ? std::min(v, 1.0f) : 0.0f; }  // NaN: silence
// Rounds to the mixer's steps of 0 to 128: 0.5 gives 64, and a volume below 1/256 gives 0.
int MixerVolume(float v) { return static_cast<int>(std::lround(ClampVolume(v) * MIX_MAX_VOLUME)); }

// The background music on the mixer's one music stream.
class MixerStreamOutput : public MusicOutput {
 public:
  ~MixerStreamOutput() override { Unload(); }
  void Play(MusicTrack track) override {
    Unload();
    if (!track || track->empty()) return;
    wav_ = AudioController::Wav(*track);
    SDL_RWops* rw = SDL_RWFromConstMem(wav_.data(), static_cast<int>(wav_.size()));
    // The 1 hands `rw` to the mixer, which closes it even when loading fails, so no path here has
    // to.
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
      wav_.clear();
      return;
    }
    // The volume is set before the start, so the first samples already sound at the volume last
    // asked for, for example 0 before a fade-in.
    Mix_VolumeMusic(MixerVolume(volume_));
    // A track that could not start is released at once, so HasTrack never reports one that will
    // not sound.
    if (Mix_PlayMusic(music_, 0) != 0) Unload();
  }
  void Unload() override {
    if (music_) {
      // The order matters: playback stops, then the music object goes, and the bytes it reads from
      // are cleared last.
      Mix_HaltMusic();
      Mix_FreeMusic(music_);
    }
    music_ = nullptr;
    wav_.clear();
    // clear() alone keeps the capacity, which for a whole rendered track is a large block.
    wav_.shrink_to_fit();
  }
  bool HasTrack() const override { return music_ != nullptr; }
  // Mix_PlayingMusic stays nonzero while the music is paused, so the pause has to be asked for
  // separately.
  bool IsPlaying() const override { return music_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
  void Pause() override {
    if (music_) Mix_PauseMusic();
  }
  void Resume() override {
    if (music_) Mix_ResumeMusic();
  }
  void SetVolume(float volume) override {
    volume_ = ClampVolume(volume);
    Mix_VolumeMusic(MixerVolume(volume_));
  }
  float Volume() const override { return volume_; }

 private:
  Mix_Music* music_ = nullptr;
  std::vector<uint8_t> wav_;
  float volume_ = 1;
};

// The songs on a mixer channel added beside the effects' channels.
class MixerChannelOutput : public MusicOutput {
 public:
  // The inner call with -1 only returns the present number of channels. With 8 channels the outer
  // call makes 9, and the new one has index 8.
  MixerChannelOutput() { channel_ = Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1; }
  ~MixerChannelOutput() override { Unload(); }
  void Play(MusicTrack track) override {
    Unload();
    if (!track || track->empty() || channel_ < 0) return;
    // A local buffer is enough here, unlike the stream player's `wav_`, because the chunk holds
    // its own samples.
    std::vector<uint8_t> wav = AudioController::Wav(*track);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // copies and converts the samples
    if (!chunk_) return;
    Mix_Volume(channel_, MixerVolume(volume_));
    Mix_PlayChannel(channel_, chunk_, 0);
  }
  void Unload() override {
    // `chunk_` is set only when `channel_` is valid, so this test also keeps -1 from reaching
    // Mix_HaltChannel, where it means all channels and would cut off the effects.
    if (chunk_) {
      Mix_HaltChannel(channel_);
      Mix_FreeChunk(chunk_);
    }
    chunk_ = nullptr;
  }
  bool HasTrack() const override { return chunk_ != nullptr; }
  bool IsPlaying() const override { return chunk_ && Mix_Playing(channel_) != 0 && Mix_Paused(channel_) == 0; }
  void Pause() override {
    if (chunk_) Mix_Pause(channel_);
  }
  void Resume() override {
    if (chunk_) Mix_Resume(channel_);
  }
  void SetVolume(float volume) override {
    volume_ = ClampVolume(volume);
    // Channel -1 would change the volume of all channels at once.
    if (channel_ >= 0) Mix_Volume(channel_, MixerVolume(volume_));
  }
  float Volume() const override { return volume_; }

 private:
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
  float volume_ = 1;
};
}  // namespace

void SilentMusicOutput::Play(MusicTrack track) {
  // An empty track is kept as null, so HasTrack, IsPlaying and Length all treat it as no track.
  track_ = track && !track->empty() ? std::move(track) : nullptr;
  position_ = 0;
  paused_ = false;
}

void SilentMusicOutput::Unload() {
  track_ = nullptr;
  position_ = 0;
  paused_ = false;
}

void SilentMusicOutput::SetVolume(float volume) { volume_ = ClampVolume(volume); }

float SilentMusicOutput::Length() const {
  return track_ ? static_cast<float>(track_->size()) / static_cast<float>(SoundSynth::SampleRate) : 0.0f;
}

void SilentMusicOutput::Advance(float dt) {
  // The position stops exactly at the length, which makes IsPlaying false: 1.95 s into a 2 s
  // track, a step of 0.1 gives 2.0. A negative or NaN step fails the test and changes nothing.
  if (IsPlaying() && dt > 0) position_ = std::min(Length(), position_ + dt);
}

std::unique_ptr<MusicOutput> MakeSoundtrackOutput() {
  if (AudioController::DeviceOpen()) return std::make_unique<MixerStreamOutput>();
  return std::make_unique<SilentMusicOutput>();
}

std::unique_ptr<MusicOutput> MakeSongOutput() {
  if (AudioController::DeviceOpen()) return std::make_unique<MixerChannelOutput>();
  return std::make_unique<SilentMusicOutput>();
}
