// The composed music: every piece is known by its name and of a sensible
// length, and a rendered piece is the same on every run, fills its length,
// starts and ends in silence (no click at either end) and never clips.
#include "ui_kit/music_composer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ui_kit/sound_synth.h"

namespace {
// Root mean square of a stretch of samples, 0..1.
double Rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0;
}
}  // namespace

TEST(MusicComposer, EveryPieceHasAUniqueNameAndASensibleLength) {
  std::set<std::string> names;
  for (const auto* list : {&MusicComposer::Soundtracks(), &MusicComposer::Songs()})
    for (const MusicComposer::Piece& p : *list) {
      EXPECT_TRUE(names.insert(p.name).second) << p.name;
      ASSERT_NE(MusicComposer::Find(p.name), nullptr);
      EXPECT_EQ(MusicComposer::Find(p.name)->seed, p.seed);
      EXPECT_FALSE(p.progression.empty()) << p.name;
    }
  for (const MusicComposer::Piece& p : MusicComposer::Soundtracks()) {
    EXPECT_GT(MusicComposer::LengthSeconds(p), 60.0f) << p.name;
    EXPECT_LT(MusicComposer::LengthSeconds(p), 150.0f) << p.name;
  }
  for (const MusicComposer::Piece& p : MusicComposer::Songs()) {
    EXPECT_GT(MusicComposer::LengthSeconds(p), 20.0f) << p.name;
    EXPECT_LT(MusicComposer::LengthSeconds(p), 60.0f) << p.name;
  }
  EXPECT_EQ(MusicComposer::Find("no such piece"), nullptr);
  EXPECT_EQ(MusicComposer::SoundtrackNames().size(), MusicComposer::Soundtracks().size());
}

TEST(MusicComposer, ARenderedPieceIsRepeatableFillsItsLengthAndStartsAndEndsInSilence) {
  for (const MusicComposer::Piece* p : {&MusicComposer::Songs().front(), &MusicComposer::Soundtracks()[2]}) {
    const std::vector<int16_t> s = MusicComposer::Render(*p);
    ASSERT_EQ(s.size(), static_cast<size_t>(MusicComposer::LengthSeconds(*p) * SoundSynth::SampleRate)) << p->name;
    EXPECT_EQ(s, MusicComposer::Render(*p)) << p->name;
    EXPECT_EQ(s.front(), 0) << p->name;
    EXPECT_EQ(s.back(), 0) << p->name;
    const int peak = SoundSynth::Peak(s);
    EXPECT_GT(peak, 20000) << p->name;  // levelled...
    EXPECT_LT(peak, 32767) << p->name;  // ...and never clipped
    // Music all the way through: every ten seconds of the body is audible.
    const size_t ten = 10 * SoundSynth::SampleRate;
    for (size_t at = 0; at + ten < s.size() - 3 * SoundSynth::SampleRate; at += ten)
      EXPECT_GT(Rms(s, at, at + ten), 0.03) << p->name << " at " << at / SoundSynth::SampleRate << " s";
  }
}
