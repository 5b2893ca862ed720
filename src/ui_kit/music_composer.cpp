// The sequencer behind the game's music. A piece's bars take one chord each
// from its progression; pads hold the chord, a bass line and broken chords
// follow it, and a melody made of two seeded four-bar phrases moves with the
// harmony, so every section sounds like the same tune. Soft drums keep time
// in the busier sections, a short echo widens the melody, and the tonic
// chord rings out at the end so a piece always closes in silence.
#include "ui_kit/music_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui_kit/sound_synth.h"

namespace MusicComposer {
namespace {
constexpr float kRate = static_cast<float>(SoundSynth::SampleRate);
constexpr float kTailSeconds = 3.5f;  // the last chord ringing after the final bar

// The pieces: the soundtracks of the desktop and menus first, then the
// songs of the in-game music app (shorter, one tune each).
const std::vector<Piece>& Table() {
  static const std::vector<Piece> table = [] {
    const std::vector<Section> longForm = {{4, false, false, false, false},
                                           {8, true, false, true, false},
                                           {8, true, true, false, true},
                                           {8, true, true, true, true},
                                           {4, true, false, true, false}};
    const std::vector<Section> calmForm = {{4, false, false, true, false},
                                           {8, true, true, false, false},
                                           {8, true, true, true, true},
                                           {4, true, false, true, false}};
    const std::vector<Section> songForm = {{2, false, false, true, false},
                                           {8, true, true, false, true},
                                           {4, true, true, true, true},
                                           {2, true, false, true, false}};
    return std::vector<Piece>{
        // Soundtracks.
        {"First Office", 88, 57, Mode::Major, {0, 4, 5, 3}, 11, longForm},
        {"Quarterly Sunrise", 96, 60, Mode::Major, {0, 5, 3, 4}, 23, longForm},
        {"Soldering Rain", 80, 55, Mode::Dorian, {0, 3, 0, 6}, 37, calmForm},
        {"Night Shift Build", 92, 52, Mode::Minor, {0, 5, 2, 6}, 41, longForm},
        {"Coffee and Circuits", 100, 62, Mode::Mixolydian, {0, 6, 3, 0}, 53, longForm},
        {"Launch Window", 84, 59, Mode::Major, {1, 4, 0, 5}, 67, calmForm},
        // Songs of the in-game music app.
        {"Paper Lanterns", 104, 60, Mode::Major, {0, 3, 5, 4}, 101, songForm},
        {"Glass Harbour", 92, 57, Mode::Minor, {0, 6, 5, 6}, 113, songForm},
        {"Lemon Static", 112, 62, Mode::Mixolydian, {0, 6, 0, 3}, 127, songForm},
        {"Slow Orbit", 78, 55, Mode::Dorian, {0, 3, 1, 4}, 131, songForm},
        {"Cardboard Castle", 108, 64, Mode::Major, {0, 4, 3, 4}, 149, songForm},
        {"Velvet Modem", 88, 53, Mode::Minor, {0, 3, 4, 0}, 151, songForm},
        {"Tiny Parade", 116, 65, Mode::Major, {0, 1, 4, 0}, 163, songForm},
        {"North Window", 84, 58, Mode::Dorian, {0, 6, 3, 0}, 179, songForm},
    };
  }();
  return table;
}
constexpr size_t kSoundtrackCount = 6;

// Small deterministic random source (xorshift), one per piece.
struct Rng {
  uint32_t state;
  explicit Rng(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<uint32_t>(n)) : 0; }
  float Signed() { return static_cast<float>(Next()) / 2147483648.0f - 1.0f; }
};

// A sine of a phase in cycles from a table: rendering a minute of music
// takes tens of millions of them.
constexpr int kSineSize = 2048;
const std::array<float, kSineSize + 1> kSineTable = [] {
  std::array<float, kSineSize + 1> t{};
  for (int i = 0; i <= kSineSize; ++i)
    t[static_cast<size_t>(i)] = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSineSize);
  return t;
}();
float Sine(float phase) {
  const float p = (phase - std::floor(phase)) * kSineSize;
  const int i = std::min(static_cast<int>(p), kSineSize - 1);
  const float f = p - static_cast<float>(i);
  const float a = kSineTable[static_cast<size_t>(i)];
  return a + (kSineTable[static_cast<size_t>(i) + 1] - a) * f;
}

float Frequency(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

const std::array<int, 7>& ScaleOf(Mode mode) {
  static const std::array<int, 7> major = {0, 2, 4, 5, 7, 9, 11};
  static const std::array<int, 7> minor = {0, 2, 3, 5, 7, 8, 10};
  static const std::array<int, 7> dorian = {0, 2, 3, 5, 7, 9, 10};
  static const std::array<int, 7> mixolydian = {0, 2, 4, 5, 7, 9, 10};
  switch (mode) {
    case Mode::Minor:
      return minor;
    case Mode::Dorian:
      return dorian;
    case Mode::Mixolydian:
      return mixolydian;
    case Mode::Major:
      break;
  }
  return major;
}

// The MIDI note of a scale degree counted from the key note (7 is an octave up).
int Degree(const Piece& piece, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int step = degree - octave * 7;
  return piece.root + 12 * octave + ScaleOf(piece.mode)[static_cast<size_t>(step)];
}

// The sound of one kind of voice.
enum class Voice { Pad, Keys, Bass, Lead, Kick, Snare, Hat };

// Each voice's envelope in seconds (sustain as a share of the peak), by voice.
struct Envelope {
  float attack, decay, sustain, release;
};
constexpr std::array<Envelope, 7> kEnvelopes = {{
    {0.35f, 2.0f, 0.75f, 0.8f},     // pad
    {0.004f, 0.35f, 0.0f, 0.25f},   // keys
    {0.008f, 0.45f, 0.45f, 0.06f},  // bass
    {0.02f, 0.6f, 0.6f, 0.15f},     // lead
    {0.002f, 0.16f, 0.0f, 0.05f},   // kick
    {0.001f, 0.08f, 0.0f, 0.04f},   // snare
    {0.001f, 0.025f, 0.0f, 0.02f},  // hat
}};

struct Mixer {
  std::vector<float> dry, echo;  // echo: what the melody sends to the delay
  uint32_t noise = 12345u;

  explicit Mixer(size_t samples) : dry(samples, 0.0f), echo(samples, 0.0f) {}

  float Noise() {
    noise ^= noise << 13;
    noise ^= noise >> 17;
    noise ^= noise << 5;
    return static_cast<float>(noise) / 2147483648.0f - 1.0f;
  }

  // One note: `start` and `length` in seconds; the voice's release rings past the length.
  void Note(Voice voice, float start, float length, int midi, float gain) {
    const Envelope& e = kEnvelopes[static_cast<size_t>(voice)];
    const float attack = e.attack, decay = e.decay, sustain = e.sustain, release = e.release;
    const size_t s0 = static_cast<size_t>(std::max(0.0f, start) * kRate);
    const size_t n = static_cast<size_t>((length + release) * kRate);
    if (s0 >= dry.size()) return;
    const size_t end = std::min(dry.size(), s0 + n);
    const float f = Frequency(midi);
    float phase = 0, phase2 = 0, lp = 0;
    // Exponential decays step by a factor a sample instead of an exp() each.
    const float fastTau = voice == Voice::Keys    ? 0.12f
                          : voice == Voice::Bass  ? 0.2f
                          : voice == Voice::Kick  ? 0.035f
                          : voice == Voice::Snare ? 0.03f
                                                  : 1.0f;
    const float decayStep = std::exp(-1.0f / (decay * kRate)), fastStep = std::exp(-1.0f / (fastTau * kRate));
    float decayed = 1.0f, fast = 1.0f;
    std::vector<float>& out = voice == Voice::Lead || voice == Voice::Keys ? echo : dry;
    for (size_t i = s0; i < end; ++i) {
      const float t = static_cast<float>(i - s0) / kRate;
      // Attack, decay towards the sustain level, then a smooth release.
      if (t >= attack) decayed *= decayStep;
      fast *= fastStep;
      float env = t < attack ? t / attack : sustain + (1.0f - sustain) * decayed;
      if (t > length) env *= std::max(0.0f, 1.0f - (t - length) / release);
      float v = 0;
      switch (voice) {
        case Voice::Pad:  // two slightly detuned tones and a soft octave
          phase += f * 1.003f / kRate;
          phase2 += f * 0.997f / kRate;
          if (phase > 64.0f) phase -= 64.0f, phase2 -= std::floor(phase2);
          v = 0.5f * Sine(phase) + 0.5f * Sine(phase2) + 0.12f * Sine(2.0f * phase);
          break;
        case Voice::Keys:  // a struck tone whose overtone fades first
          phase += f / kRate;
          v = Sine(phase) + 0.45f * Sine(2.0f * phase) * fast;
          break;
        case Voice::Bass:
          phase += f / kRate;
          v = Sine(phase) + 0.3f * Sine(2.0f * phase) * fast;
          break;
        case Voice::Lead: {  // a round tone with a gentle, late vibrato
          const float vib = t > 0.18f ? 0.004f * Sine(5.2f * t) : 0.0f;
          phase += f * (1.0f + vib) / kRate;
          v = Sine(phase) + 0.22f * Sine(2.0f * phase) + 0.08f * Sine(3.0f * phase);
          break;
        }
        case Voice::Kick: {  // a falling thump
          const float fk = 45.0f + 75.0f * fast;
          phase += fk / kRate;
          v = Sine(phase);
          break;
        }
        case Voice::Snare: {  // a brushed rim: soft noise over a low tone
          phase += 185.0f / kRate;
          lp += 0.35f * (Noise() - lp);
          v = 0.6f * lp + 0.4f * Sine(phase) * fast;
          break;
        }
        case Voice::Hat: {  // high noise only
          const float x = Noise();
          v = x - lp;
          lp += 0.6f * (x - lp);
          break;
        }
      }
      out[i] += v * env * gain;
    }
  }
};

// The chord of a bar as three MIDI notes kept near the key note, so the
// pads move by small steps from chord to chord.
std::array<int, 3> ChordNotes(const Piece& piece, int degree) {
  std::array<int, 3> notes = {Degree(piece, degree), Degree(piece, degree + 2), Degree(piece, degree + 4)};
  for (int& n : notes) {
    while (n >= piece.root + 10) n -= 12;
    while (n < piece.root - 3) n += 12;
  }
  return notes;
}

// One note of a melody phrase: beats from the phrase start, length in beats,
// and its degree above the bar's chord root.
struct MelodyNote {
  float beat, beats;
  int offset;
};

// A four-bar phrase: a two-bar motif, then the motif again against the next
// chords with a different ending that comes to rest on the chord.
std::vector<MelodyNote> MakePhrase(Rng& rng) {
  // Never destroyed: a composition may still run on its own thread while the
  // game quits, and must not read a table that is gone.
  static const auto& rhythms = *new const std::vector<std::vector<std::pair<float, float>>>{
      {{0, 1}, {1, 0.5f}, {1.5f, 0.5f}, {2, 1.5f}, {3.5f, 0.5f}},
      {{0, 1.5f}, {1.5f, 0.5f}, {2, 1}, {3, 1}},
      {{0, 0.5f}, {0.5f, 0.5f}, {1, 1}, {2, 0.5f}, {2.5f, 1.5f}},
      {{0.5f, 0.5f}, {1, 1}, {2, 1}, {3, 0.5f}, {3.5f, 0.5f}},
      {{0, 2}, {2, 0.5f}, {2.5f, 0.5f}, {3, 1}},
  };
  // Degrees above the chord root: chord tones on strong beats, steps between.
  static const int chordTones[] = {0, 2, 4, 7};
  auto motifBar = [&](float barBeat, int& last) {
    std::vector<MelodyNote> bar;
    for (auto [beat, beats] : rhythms[static_cast<size_t>(rng.Below(static_cast<int>(rhythms.size())))]) {
      const bool strong = std::fmod(beat, 2.0f) == 0.0f;
      int offset;
      if (strong) {
        offset = chordTones[rng.Below(4)];
      } else {
        offset = last + (rng.Below(2) ? 1 : -1) * (1 + rng.Below(2));
      }
      offset = std::clamp(offset, -2, 9);
      last = offset;
      bar.push_back({barBeat + beat, beats, offset});
    }
    return bar;
  };
  int last = 2;
  std::vector<MelodyNote> phrase = motifBar(0, last);
  std::vector<MelodyNote> second = motifBar(4, last);
  phrase.insert(phrase.end(), second.begin(), second.end());
  // Bar 3 repeats bar 1; bar 4 answers with a rest on a chord tone.
  const size_t motifLength = phrase.size();
  for (size_t i = 0; i < motifLength; ++i)
    if (phrase[i].beat < 4) phrase.push_back({phrase[i].beat + 8, phrase[i].beats, phrase[i].offset});
  phrase.push_back({12, 1, chordTones[rng.Below(3)]});
  phrase.push_back({13, 1, rng.Below(2) ? 1 : 2});
  phrase.push_back({14, 2, 0});
  return phrase;
}
}  // namespace

const std::vector<Piece>& Soundtracks() {
  static const std::vector<Piece> list(Table().begin(), Table().begin() + kSoundtrackCount);
  return list;
}

const std::vector<Piece>& Songs() {
  static const std::vector<Piece> list(Table().begin() + kSoundtrackCount, Table().end());
  return list;
}

const Piece* Find(std::string_view name) {
  for (const Piece& p : Table())
    if (p.name == name) return &p;
  return nullptr;
}

std::vector<std::string> SoundtrackNames() {
  std::vector<std::string> names;
  for (const Piece& p : Soundtracks()) names.push_back(p.name);
  return names;
}

namespace {
int TotalBars(const Piece& piece) {
  int bars = 0;
  for (const Section& s : piece.form) bars += std::max(0, s.bars);
  return bars;
}
float BeatSeconds(const Piece& piece) { return 60.0f / std::clamp(piece.bpm, 40.0f, 200.0f); }
}  // namespace

float LengthSeconds(const Piece& piece) {
  return static_cast<float>(TotalBars(piece)) * 4.0f * BeatSeconds(piece) + kTailSeconds;
}

std::vector<int16_t> Render(const Piece& piece) {
  const float beat = BeatSeconds(piece);
  const float barSeconds = 4.0f * beat;
  const size_t total = static_cast<size_t>(LengthSeconds(piece) * kRate);
  Mixer mix(total);
  Rng rng(piece.seed);
  const std::vector<int> progression = piece.progression.empty() ? std::vector<int>{0} : piece.progression;
  const std::vector<MelodyNote> phrases[2] = {MakePhrase(rng), MakePhrase(rng)};
  const bool pushKick = rng.Below(2) == 1;  // an extra kick before beat 3
  const int bassPattern = rng.Below(3);

  int bar = 0;
  int melodyPhrase = 0;
  for (const Section& section : piece.form) {
    for (int b = 0; b < section.bars; ++b, ++bar) {
      const float t0 = static_cast<float>(bar) * barSeconds;
      const int degree = progression[static_cast<size_t>(bar) % progression.size()];
      const std::array<int, 3> chord = ChordNotes(piece, degree);
      for (int n : chord) mix.Note(Voice::Pad, t0, barSeconds * 0.98f, n, 0.11f);
      if (section.arpeggio) {
        static const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
        for (int e = 0; e < 8; ++e)
          mix.Note(Voice::Keys, t0 + e * beat * 0.5f, beat * 0.45f, chord[static_cast<size_t>(order[e])] + 12,
                   e % 2 == 0 ? 0.09f : 0.06f);
      }
      if (section.bass) {
        const int root = Degree(piece, degree) - 12;
        const int fifth = Degree(piece, degree + 4) - 12;
        switch (bassPattern) {
          case 0:
            mix.Note(Voice::Bass, t0, beat * 1.6f, root, 0.32f);
            mix.Note(Voice::Bass, t0 + 2 * beat, beat * 0.9f, root, 0.28f);
            mix.Note(Voice::Bass, t0 + 3 * beat, beat * 0.9f, fifth, 0.25f);
            break;
          case 1:
            for (int q = 0; q < 4; ++q) mix.Note(Voice::Bass, t0 + q * beat, beat * 0.8f, q == 2 ? fifth : root, 0.27f);
            break;
          default:
            mix.Note(Voice::Bass, t0, beat * 2.4f, root, 0.32f);
            mix.Note(Voice::Bass, t0 + 2.5f * beat, beat * 1.3f, fifth, 0.26f);
            break;
        }
      }
      if (section.drums) {
        mix.Note(Voice::Kick, t0, 0.2f, 0, 0.42f);
        mix.Note(Voice::Kick, t0 + 2 * beat, 0.2f, 0, 0.38f);
        if (pushKick && bar % 2 == 1) mix.Note(Voice::Kick, t0 + 2.5f * beat, 0.2f, 0, 0.25f);
        mix.Note(Voice::Snare, t0 + beat, 0.12f, 0, 0.16f);
        mix.Note(Voice::Snare, t0 + 3 * beat, 0.12f, 0, 0.18f);
        for (int e = 0; e < 8; ++e) mix.Note(Voice::Hat, t0 + e * beat * 0.5f, 0.03f, 0, e % 2 ? 0.05f : 0.08f);
      }
      // The melody, a phrase every four bars, the two phrases taking turns.
      if (section.melody && bar % 4 == 0) {
        const std::vector<MelodyNote>& phrase = phrases[melodyPhrase++ % 2];
        for (size_t i = 0; i < phrase.size(); ++i) {
          const MelodyNote& m = phrase[i];
          const int phraseBar = std::min(3, static_cast<int>(m.beat / 4));
          if (b + phraseBar >= section.bars) break;  // a short section cuts the phrase at its end
          const int chordDegree = progression[static_cast<size_t>(bar + phraseBar) % progression.size()];
          const int midi = Degree(piece, chordDegree + m.offset) + 12;
          mix.Note(Voice::Lead, t0 + m.beat * beat, m.beats * beat * 0.92f, midi, 0.2f);
        }
      }
    }
  }
  // The tonic rings out.
  const float end = static_cast<float>(bar) * barSeconds;
  for (int n : ChordNotes(piece, 0)) mix.Note(Voice::Pad, end, kTailSeconds - 1.2f, n, 0.12f);
  mix.Note(Voice::Bass, end, 1.5f, piece.root - 12, 0.25f);

  // The echo of the melody and the broken chords, three eighths late, fed
  // back into itself. A piece runs to minutes, so every whole-length buffer
  // costs megabytes: the echo line turns into its feedback in place, one
  // sample after it was mixed, and the mix overwrites the dry line.
  const size_t delay = static_cast<size_t>(beat * 0.75f * kRate);
  std::vector<float>& echo = mix.echo;
  std::vector<float>& out = mix.dry;
  // Mix, a gentle low-pass and a soft limit, then level to a common loudness.
  float lp = 0, peak = 0;
  for (size_t i = 0; i < total; ++i) {
    const float x = out[i] + echo[i] + 0.35f * (i >= delay ? echo[i - delay] : 0.0f);
    if (i >= delay) echo[i] += 0.32f * echo[i - delay];
    lp += 0.55f * (x - lp);
    out[i] = std::tanh(1.3f * lp);
    peak = std::max(peak, std::abs(out[i]));
  }
  std::vector<float>().swap(echo);
  const float gain = peak > 0 ? 0.8f / peak : 0.0f;
  std::vector<int16_t> samples(total);
  const size_t fadeIn = static_cast<size_t>(0.01f * kRate), fadeOut = static_cast<size_t>(0.5f * kRate);
  for (size_t i = 0; i < total; ++i) {
    float g = gain;
    if (i < fadeIn) g *= static_cast<float>(i) / static_cast<float>(fadeIn);
    if (total - i <= fadeOut) g *= static_cast<float>(total - 1 - i) / static_cast<float>(fadeOut);
    samples[i] = static_cast<int16_t>(std::lround(std::clamp(out[i] * g, -1.0f, 1.0f) * 32000.0f));
  }
  return samples;
}
}  // namespace MusicComposer
