// Sound effects on SDL2_mixer: one synthesized clip per key, one mixer channel
// per key (so playing a key again restarts it), volumes from "SoundsVolume".
#include "ui_kit/audio_controller.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/routine.h"
#include "state/data.h"
#include "ui_kit/sound_synth.h"

AudioController* AudioController::_instance = nullptr;

namespace {
struct Device {
  bool open = false;
  bool initedAudio = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks;
  std::unordered_map<std::string, int> channels;  // key -> mixer channel, stable for the game's life
};
// Created on first use, so channels can be given out before the sound device is open.
Device& Dev() {
  static Device d;
  return d;
}
constexpr int kChannels = 32;

// Keys get numbers from 0 in the order they are first asked for, and a known key gets its old
// number again. Once 32 are taken, a new key gets -1 and is not played. CloseDevice keeps this
// table, so the numbers held in each Source stay right after the device is opened again.
int ChannelFor(const std::string& key) {
  auto& ch = Dev().channels;
  auto it = ch.find(key);
  if (it != ch.end()) return it->second;
  int next = static_cast<int>(ch.size());
  if (next >= kChannels) return -1;
  ch[key] = next;
  return next;
}

}  // namespace

// Wraps mono 16-bit samples in a WAV header so the mixer converts them to the device's format.
std::vector<uint8_t> AudioController::Wav(const std::vector<int16_t>& samples) {
  // Each sample takes 2 bytes and the header 44: 100 samples make 200 data bytes and 244 in all.
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> w(44 + dataBytes);
  // WAV numbers are stored low byte first; shifting gives that order on any processor.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) w[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    w[at] = static_cast<uint8_t>(v);
    w[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&w[0], "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44; for 200 data bytes it is
  // 236.
  put32(4, 36 + dataBytes);
  std::memcpy(&w[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, SoundSynth::SampleRate);
  // Bytes per second: one channel of 2 bytes for each sample.
  put32(28, SoundSynth::SampleRate * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&w[36], "data", 4);
  put32(40, dataBytes);
  for (size_t i = 0; i < samples.size(); ++i) put16(44 + i * 2, static_cast<uint16_t>(samples[i]));
  return w;
}

bool AudioController::OpenDevice() {
  Device& d = Dev();
  if (d.open) return true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "No audio device, the game plays without sound: %s\n", SDL_GetError());
      return false;
    }
    // Remembers that the audio subsystem was started here, so that CloseDevice does not shut down
    // one that was already running.
    d.initedAudio = true;
  }
  if (Mix_OpenAudio(SoundSynth::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "No audio output, the game plays without sound: %s\n", Mix_GetError());
    if (d.initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    d.initedAudio = false;
    return false;
  }
  Mix_AllocateChannels(kChannels);
  for (const std::string& key : SoundSynth::Keys()) {
    std::vector<uint8_t> wav = Wav(SoundSynth::Generate(key));
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 lets the mixer close the stream itself, even when loading fails. A key whose clip
    // cannot be loaded is left out of the table, and Play then stays silent for it.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // copies and converts the samples
    if (chunk) d.chunks[key] = chunk;
    ChannelFor(key);
  }
  d.open = true;
  return true;
}

void AudioController::CloseDevice() {
  Device& d = Dev();
  if (!d.open) return;
  // All channels stop first, as a chunk must not be freed while it is playing, and the chunks go
  // before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [key, chunk] : d.chunks) Mix_FreeChunk(chunk);
  d.chunks.clear();
  Mix_CloseAudio();
  if (d.initedAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  d.initedAudio = false;
  d.open = false;
}

bool AudioController::DeviceOpen() { return Dev().open; }

Event<>& AudioController::MusicVolumeChanged() {
  static Event<> e;
  return e;
}

namespace {
std::vector<float> DefaultVolumes() {
  std::vector<float> v;
  for (const auto& k : SoundSynth::Keys()) v.push_back(SoundSynth::StartVolume(k));
  return v;
}

Routine EnableAfter(std::shared_ptr<bool> alive, AudioController* self, bool* flag) {
  // Sounds stay off for the first second. The controller may be destroyed during the wait, so the
  // shared flag is checked before writing through the pointer into it.
  co_await WaitSeconds(1.0f);
  if (*alive) *flag = true;
  (void)self;
}
}  // namespace

AudioController::AudioController(Scheduler& scheduler)
    : AudioController(scheduler, SoundSynth::Keys(), DefaultVolumes()) {}

AudioController::AudioController(Scheduler& scheduler, std::vector<std::string> keyList,
                                 std::vector<float> startVolumes)
    : keys(std::move(keyList)) {
  for (size_t i = 0; i < keys.size(); ++i) {
    Source s;
    s.key = keys[i];
    // A key without a start volume gets full volume.
    s.volume = i < startVolumes.size() ? startVolumes[i] : 1.0f;
    s.channel = ChannelFor(s.key);
    // The dictionary holds indexes, which stay right when the vector grows and moves its elements.
    _soundsDictionary.emplace(s.key, sounds.size());  // keys are unique; a repeat keeps the first
    _startVolumes.push_back(s.volume);
    sounds.push_back(std::move(s));
  }
  alive_ = std::make_shared<bool>(true);
  scheduler.Start(EnableAfter(alive_, this, &_soundEnabled));
  _instance = this;
}

AudioController::~AudioController() {
  *alive_ = false;
  if (_instance == this) _instance = nullptr;
}

void AudioController::Start() { UpdateSounds(); }

void AudioController::UpdateSounds() {
  float v = Data::GetFloatSetting("SoundsVolume", 1.0f);
  if (!(v >= 0)) v = 0;  // NaN or negative: silent
  for (size_t i = 0; i < sounds.size(); ++i) {
    // The product always starts from the stored start volume, so repeated changes do not build up:
    // a start of 0.8 gives 0.4 at a setting of 0.5 and 0.8 again at 1.
    sounds[i].volume = v * _startVolumes[i];
    if (DeviceOpen() && sounds[i].channel >= 0)
      Mix_Volume(sounds[i].channel, static_cast<int>(std::clamp(sounds[i].volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }
}

void AudioController::UpdateMusic() { MusicVolumeChanged().Invoke(); }

const AudioController::Source* AudioController::Find(std::string_view key) const {
  auto it = _soundsDictionary.find(std::string(key));
  return it == _soundsDictionary.end() ? nullptr : &sounds[it->second];
}

void AudioController::PlaySound(std::string_view key) { PlaySound(key, false); }

void AudioController::PlaySound(std::string_view key, bool loop) {
  // Without a controller the call does nothing, so callers need not check for one.
  if (_instance) _instance->Play(key, loop);
}

void AudioController::StopSound(std::string_view key) {
  if (_instance) _instance->Stop(key);
}

void AudioController::Stop(std::string_view key) {
  auto it = _soundsDictionary.find(std::string(key));
  if (it == _soundsDictionary.end()) return;
  Source& s = sounds[it->second];
  s.looping = false;
  if (DeviceOpen() && s.channel >= 0) Mix_HaltChannel(s.channel);
}

void AudioController::Play(std::string_view key, bool loop) {
  if (!_soundEnabled) return;  // dropped, not delayed
  auto it = _soundsDictionary.find(std::string(key));
  if (it == _soundsDictionary.end()) return;
  Source& s = sounds[it->second];
  // The count and the loop flag are updated before the device is checked, so they are also right
  // when the game runs without sound.
  ++s.plays;
  s.looping = loop;
  if (!DeviceOpen() || s.channel < 0) return;
  auto chunk = Dev().chunks.find(s.key);
  if (chunk == Dev().chunks.end()) return;
  // Set again on each play, because UpdateSounds skips the mixer while the device is closed.
  Mix_Volume(s.channel, static_cast<int>(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_PlayChannel(s.channel, chunk->second, loop ? -1 : 0);  // a channel still sounding starts over
}
