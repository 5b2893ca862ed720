// Synthesized sound effects. Each clip is built from a few simple voices:
// sine and triangle tones with attack/decay envelopes, glides, chords and a
// deterministic noise source (the same clip every run), then levelled so no
// sample clips.
#include "ui_kit/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace SoundSynth {
namespace {
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

using Buffer = std::vector<float>;

size_t Samples(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * SampleRate); }

// Small deterministic noise source (xorshift).
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed ? seed : 1u) {}
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;  // -1..1
  }
};

// Attack then exponential decay; `t` seconds from the voice start.
float Envelope(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

float Triangle(float phase) {
  float p = phase - std::floor(phase);
  return 4.0f * std::abs(p - 0.5f) - 1.0f;
}

enum class Wave { Sine, Triangle, Square };

// Adds a tone gliding from f0 to f1 Hz, starting at `start` for `length` seconds.
void Tone(Buffer& b, float start, float length, float f0, float f1, float gain, float attack, float decay,
          Wave wave = Wave::Sine, float vibrato = 0) {
  size_t s0 = Samples(start), n = Samples(length);
  if (n == 0) return;
  if (b.size() < s0 + n) b.resize(s0 + n, 0.0f);
  float phase = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / SampleRate;
    float f = f0 + (f1 - f0) * (t / length);
    if (vibrato > 0) f *= 1.0f + vibrato * std::sin(kTwoPi * 5.5f * t);
    phase += f / SampleRate;
    float v;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        v = Triangle(phase);
        break;
      case Wave::Square:
        v = std::sin(kTwoPi * phase) >= 0 ? 0.6f : -0.6f;
        break;
    }
    // A short fade at the very end avoids a click.
    float tail = std::min(1.0f, static_cast<float>(n - i) / (0.004f * SampleRate));
    b[s0 + i] += v * gain * Envelope(t, attack, decay) * tail;
  }
}

// Adds filtered noise: `smooth` 0..1 (higher is darker), with an envelope.
void Swish(Buffer& b, float start, float length, float gain, float attack, float decay, float smooth, uint32_t seed,
           float crackle = 0) {
  size_t s0 = Samples(start), n = Samples(length);
  if (b.size() < s0 + n) b.resize(s0 + n, 0.0f);
  Noise noise(seed);
  float lp = 0;
  for (size_t i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / SampleRate;
    float x = noise.Next();
    lp = lp * smooth + x * (1.0f - smooth);
    float v = lp;
    if (crackle > 0 && noise.Next() > 1.0f - crackle) v += noise.Next() * 2.5f;  // sparse pops
    float tail = std::min(1.0f, static_cast<float>(n - i) / (0.004f * SampleRate));
    b[s0 + i] += v * gain * Envelope(t, attack, decay) * tail;
  }
}

// Bursts of noise with random spacing: claps of a crowd.
void Claps(Buffer& b, float length, int count, float gain, uint32_t seed) {
  Noise pick(seed);
  for (int k = 0; k < count; ++k) {
    float at = (pick.Next() * 0.5f + 0.5f) * (length - 0.08f);
    Swish(b, at, 0.07f, gain * (0.6f + 0.4f * std::abs(pick.Next())), 0.001f, 0.012f, 0.35f,
          seed + static_cast<uint32_t>(k) * 7919u);
  }
}

std::vector<int16_t> Finish(Buffer& b, float level) {
  float peak = 0;
  for (float v : b) peak = std::max(peak, std::abs(v));
  float g = peak > 0 ? level / peak : 0.0f;
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(b[i] * g, -1.0f, 1.0f) * 32000.0f));
  return out;
}

Buffer Build(std::string_view key) {
  Buffer b;
  if (key == "select") {  // a soft bright blip
    Tone(b, 0, 0.09f, 880, 1320, 1.0f, 0.004f, 0.03f);
    Tone(b, 0, 0.09f, 1760, 2640, 0.2f, 0.004f, 0.02f);
  } else if (key == "slider") {  // a tiny tick
    Tone(b, 0, 0.035f, 1500, 1400, 1.0f, 0.001f, 0.008f, Wave::Triangle);
  } else if (key == "error") {  // two low falling tones
    Tone(b, 0, 0.12f, 330, 320, 1.0f, 0.005f, 0.08f, Wave::Triangle);
    Tone(b, 0.13f, 0.18f, 247, 233, 1.0f, 0.005f, 0.1f, Wave::Triangle);
  } else if (key == "success") {  // a rising major arpeggio closing on a chord
    const float notes[3] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) Tone(b, 0.07f * i, 0.5f - 0.07f * i, notes[i], notes[i], 0.6f, 0.005f, 0.18f);
    Tone(b, 0.21f, 0.35f, 1046.5f, 1046.5f, 0.35f, 0.01f, 0.15f);
  } else if (key == "building") {  // hammer knocks with a low thump
    for (int i = 0; i < 3; ++i) {
      Swish(b, 0.16f * i, 0.1f, 0.8f, 0.001f, 0.02f, 0.6f, 101u + i);
      Tone(b, 0.16f * i, 0.12f, 160, 90, 1.0f, 0.002f, 0.04f);
    }
  } else if (key == "sign") {  // a pen stroke and a small ding
    Swish(b, 0, 0.22f, 0.5f, 0.02f, 0.08f, 0.2f, 211u);
    Tone(b, 0.2f, 0.35f, 1046.5f, 1046.5f, 0.8f, 0.003f, 0.12f);
    Tone(b, 0.2f, 0.35f, 1568.0f, 1568.0f, 0.3f, 0.003f, 0.08f);
  } else if (key == "fire_employee") {  // a falling glide
    Tone(b, 0, 0.4f, 440, 196, 1.0f, 0.01f, 0.2f, Wave::Triangle);
    Tone(b, 0, 0.4f, 660, 294, 0.3f, 0.01f, 0.15f);
  } else if (key == "bell") {  // a bell: inharmonic partials, long ring
    const float base = 880.0f;
    const float partials[4] = {1.0f, 2.76f, 5.40f, 8.93f};
    const float gains[4] = {1.0f, 0.5f, 0.25f, 0.12f};
    for (int i = 0; i < 4; ++i)
      Tone(b, 0, 1.3f, base * partials[i], base * partials[i], gains[i], 0.002f, 0.45f / (1.0f + i * 0.6f));
  } else if (key == "crowd") {  // applause over a murmur
    Swish(b, 0, 1.6f, 0.25f, 0.2f, 0.9f, 0.9f, 307u);
    Claps(b, 1.6f, 70, 0.7f, 401u);
  } else if (key == "fire") {  // a crackling roar
    Swish(b, 0, 1.3f, 0.7f, 0.15f, 0.8f, 0.95f, 503u, 0.002f);
  } else if (key == "virus") {  // glitchy stepped tones
    Noise pick(601u);
    for (int i = 0; i < 8; ++i) {
      float f = 200.0f + (pick.Next() * 0.5f + 0.5f) * 900.0f;
      Tone(b, 0.07f * i, 0.07f, f, f * 0.9f, 0.6f, 0.002f, 0.05f, Wave::Square);
    }
  } else if (key == "protest") {  // a low chant with a whistle
    Tone(b, 0, 0.9f, 147, 147, 0.6f, 0.08f, 0.6f, Wave::Triangle, 0.02f);
    Tone(b, 0, 0.9f, 185, 185, 0.5f, 0.08f, 0.6f, Wave::Triangle, 0.02f);
    Swish(b, 0, 0.9f, 0.2f, 0.1f, 0.5f, 0.85f, 701u);
    Tone(b, 0.35f, 0.4f, 2200, 2600, 0.35f, 0.01f, 0.2f, Wave::Sine, 0.03f);
  } else if (key == "money") {  // a coin "ka-ching"
    Swish(b, 0, 0.05f, 0.4f, 0.001f, 0.01f, 0.1f, 809u);
    Tone(b, 0.03f, 0.5f, 1567.98f, 1567.98f, 0.8f, 0.002f, 0.15f);
    Tone(b, 0.11f, 0.5f, 2093.0f, 2093.0f, 0.8f, 0.002f, 0.18f);
    Tone(b, 0.11f, 0.5f, 3136.0f, 3136.0f, 0.25f, 0.002f, 0.1f);
  } else if (key == "nature") {  // bird chirps over a breeze
    Swish(b, 0, 1.0f, 0.15f, 0.2f, 0.6f, 0.97f, 907u);
    const float at[4] = {0.05f, 0.22f, 0.5f, 0.64f};
    for (int i = 0; i < 4; ++i) Tone(b, at[i], 0.09f, 2600, 3900, 0.6f, 0.005f, 0.04f);
  } else if (key == "notification") {  // a two-note chime
    Tone(b, 0, 0.45f, 783.99f, 783.99f, 0.8f, 0.004f, 0.15f);
    Tone(b, 0.12f, 0.45f, 1046.5f, 1046.5f, 0.8f, 0.004f, 0.2f);
  }
  return b;
}
}  // namespace

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = {"select", "slider",        "error", "success", "building",
                                                "sign",   "fire_employee", "bell",  "crowd",   "fire",
                                                "virus",  "protest",       "money", "nature",  "notification"};
  return keys;
}

std::vector<int16_t> Generate(std::string_view key) {
  Buffer b = Build(key);
  if (b.empty()) return {};
  return Finish(b, 0.85f);
}

float StartVolume(std::string_view key) {
  // Clicks sit quietly under the music; event sounds speak up.
  if (key == "slider") return 0.35f;
  if (key == "select") return 0.5f;
  if (key == "crowd" || key == "fire" || key == "protest") return 0.7f;
  return 0.8f;
}

int Peak(const std::vector<int16_t>& samples) {
  int peak = 0;
  for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}
}  // namespace SoundSynth
