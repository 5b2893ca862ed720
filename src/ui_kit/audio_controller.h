// Sound effects by key: any part of the game asks for "error", "select" or
// "money" without holding a sound of its own. Each screen that plays effects
// owns one AudioController; the one created last answers the static
// PlaySound. It stays silent for its first second so that set-up steps made
// while a screen opens make no noise, and scales every effect by the player's
// "SoundsVolume" setting. Without an audio device (CI, tests) everything works
// the same and simply makes no sound.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/event.h"

class Scheduler;

class AudioController {
 public:
  // One effect source: its clip (by key) and its own volume as the screen set it.
  struct Source {
    std::string key;
    float volume = 1.0f;   // current volume (start volume x setting)
    int channel = -1;      // mixer channel, one per source so a replay restarts it
    int plays = 0;         // times it started (tests)
    bool looping = false;  // started to repeat until stopped
  };

  // Opens the audio device and synthesizes the clips; false (and silent play)
  // when there is no device. Safe to call more than once. Called by main.
  static bool OpenDevice();
  static void CloseDevice();
  static bool DeviceOpen();
  // Mono 16-bit samples at SoundSynth::SampleRate in a WAV header, as the
  // mixer reads them (it converts them to the device's format).
  static std::vector<uint8_t> Wav(const std::vector<int16_t>& samples);

  // A controller with a source for every key the game plays, at the clip's own volume.
  explicit AudioController(Scheduler& scheduler);
  // A controller with the given keys and start volumes (keys must differ).
  AudioController(Scheduler& scheduler, std::vector<std::string> keys, std::vector<float> startVolumes);
  ~AudioController();
  AudioController(const AudioController&) = delete;
  AudioController& operator=(const AudioController&) = delete;

  // The start step: UpdateSounds().
  void Start();
  // Sets every source's volume to "SoundsVolume" x its start volume (never compounds).
  void UpdateSounds();
  // Forwarding step for the music player, which subscribes to MusicVolumeChanged().
  void UpdateMusic();
  static Event<>& MusicVolumeChanged();

  // Plays the effect registered under `key` on the current controller, from
  // the beginning. Nothing during the first second or for an unknown key.
  static void PlaySound(std::string_view key);
  // The same, repeating until StopSound(key) (an alarm waiting to be answered).
  static void PlaySound(std::string_view key, bool loop);
  static void StopSound(std::string_view key);
  static AudioController* Current() { return _instance; }

  bool SoundEnabled() const { return _soundEnabled; }
  const Source* Find(std::string_view key) const;

 private:
  void Play(std::string_view key, bool loop);
  void Stop(std::string_view key);
  std::vector<Source> sounds;
  std::vector<std::string> keys;
  std::unordered_map<std::string, size_t> _soundsDictionary;
  std::vector<float> _startVolumes;
  bool _soundEnabled = false;
  std::shared_ptr<bool> alive_;  // the enabling routine checks it
  static AudioController* _instance;
};
