// Every synthesized clip: present, short, audible, not clipping.
#include "ui_kit/sound_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The check runs one way: each key listed here must be in Keys(), while extra keys there are fine.
// A failure prints the missing key.
TEST(SoundSynth, EveryKeyTheGamePlaysHasAClip) {
  const char* required[] = {"select", "slider", "error", "success", "building", "sign",  "fire_employee",
                            "bell",   "crowd",  "fire",  "virus",   "protest",  "money", "nature"};
  const auto& keys = SoundSynth::Keys();
  for (const char* k : required) EXPECT_NE(std::find(keys.begin(), keys.end(), k), keys.end()) << k;
}

TEST(SoundSynth, ClipsAreShortAudibleAndDoNotClip) {
  for (const std::string& key : SoundSynth::Keys()) {
    auto clip = SoundSynth::Generate(key);
    // The clip's sample count divided by the sample rate gives its length in seconds.
    float seconds = static_cast<float>(clip.size()) / SoundSynth::SampleRate;
    EXPECT_GE(seconds, 0.02f) << key;
    EXPECT_LE(seconds, 2.0f) << key;
    int peak = SoundSynth::Peak(clip);
    EXPECT_GT(peak, 20000) << key;
    // 32767 is the largest 16-bit sample, so a clip that reaches full scale already counts as
    // clipping.
    EXPECT_LT(peak, 32767) << key;
    // Not just a click: a good share of the clip carries sound.
    size_t loud = std::count_if(clip.begin(), clip.end(), [](int16_t s) { return std::abs(s) > 300; });
    // More than a twentieth must be louder than 300: in a clip of 10000 samples, at least 501.
    EXPECT_GT(loud, clip.size() / 20) << key;
    // Clips end quietly, so a restart never pops.
    EXPECT_LT(std::abs(static_cast<int>(clip.back())), 2000) << key;
    float v = SoundSynth::StartVolume(key);
    EXPECT_GT(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
}

TEST(SoundSynth, SameClipEveryRunAndNothingForUnknownKeys) {
  // Both clips are compared sample by sample, so anything random in the synthesis has to repeat
  // exactly on each call.
  EXPECT_EQ(SoundSynth::Generate("crowd"), SoundSynth::Generate("crowd"));
  EXPECT_NE(SoundSynth::Generate("error"), SoundSynth::Generate("success"));
  EXPECT_TRUE(SoundSynth::Generate("no_such_sound").empty());
}
