// Sound effects without an audio device: the first silent second, the volume
// rule and the current controller.
#include "ui_kit/audio_controller.h"

#include <gtest/gtest.h>

#include "platform/routine.h"
#include "state/data.h"

namespace {
class AudioControllerTest : public ::testing::Test {
 protected:
  // Settings are global, so they are reset before and after each test and a volume set here can't
  // reach another one.
  void SetUp() override { Data::ResetAll(); }
  void TearDown() override { Data::ResetAll(); }
  Scheduler scheduler;
  // Returns -1 for a key without a source, which keeps "no such sound" apart from "never played".
  int Plays(const AudioController& a, const char* key) { return a.Find(key) ? a.Find(key)->plays : -1; }
};
}  // namespace

TEST_F(AudioControllerTest, SilentForTheFirstSecondThenPlays) {
  AudioController audio(scheduler);
  audio.Start();
  scheduler.Update(0.5f);
  AudioController::PlaySound("select");
  EXPECT_EQ(Plays(audio, "select"), 0);  // dropped, not delayed
  // Makes 1.1 s in all, just past the silent second.
  scheduler.Update(0.6f);
  EXPECT_TRUE(audio.SoundEnabled());
  EXPECT_EQ(Plays(audio, "select"), 0);
  AudioController::PlaySound("select");
  AudioController::PlaySound("error");
  AudioController::PlaySound("error");  // the same source restarts
  AudioController::PlaySound("no_such_key");
  EXPECT_EQ(Plays(audio, "select"), 1);
  EXPECT_EQ(Plays(audio, "error"), 2);
}

TEST_F(AudioControllerTest, VolumeIsTheSettingTimesTheStartVolumeAndNeverCompounds) {
  Data::SetFloatSetting("SoundsVolume", 0.5f);
  // Keys and start volumes are paired by position: bell is 0.8 * 0.5 = 0.4. If an update
  // multiplied the current volume, the two repeats below would bring it down to 0.1.
  AudioController audio(scheduler, {"bell", "money"}, {0.8f, 1.0f});
  audio.Start();
  EXPECT_FLOAT_EQ(audio.Find("bell")->volume, 0.4f);
  audio.UpdateSounds();
  audio.UpdateSounds();
  EXPECT_FLOAT_EQ(audio.Find("bell")->volume, 0.4f);
  Data::SetFloatSetting("SoundsVolume", 0.0f);
  audio.UpdateSounds();
  EXPECT_FLOAT_EQ(audio.Find("money")->volume, 0.0f);
  // A list given to the constructor replaces the default sounds.
  EXPECT_EQ(audio.Find("select"), nullptr);
}

TEST_F(AudioControllerTest, TheNewestControllerAnswersAndAGoneOneIsNeverCalled) {
  // Start is not called in this test, so the silent second counts from construction.
  auto first = std::make_unique<AudioController>(scheduler);
  scheduler.Update(1.1f);
  AudioController second(scheduler);
  EXPECT_EQ(AudioController::Current(), &second);
  AudioController::PlaySound("money");  // the new screen is silent for its own first second
  EXPECT_EQ(Plays(*first, "money"), 0);
  // Destroying an older controller must leave the newer one current.
  first.reset();
  scheduler.Update(1.1f);
  AudioController::PlaySound("money");
  EXPECT_EQ(Plays(second, "money"), 1);
  {
    Scheduler own;
    // Becomes current and is gone at the end of the block. The current one is then null and does
    // not fall back to second, which still exists.
    AudioController temp(own);
  }
  AudioController::PlaySound("money");  // no controller: nothing, no crash
  EXPECT_EQ(AudioController::Current(), nullptr);
}

TEST_F(AudioControllerTest, MusicHearsTheVolumeChange) {
  AudioController audio(scheduler);
  int heard = 0;
  // The event carries no value; it only tells that the volume may have changed.
  Subscription sub = AudioController::MusicVolumeChanged().Subscribe([&] { ++heard; });
  audio.UpdateMusic();
  EXPECT_EQ(heard, 1);
}
