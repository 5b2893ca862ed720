// The music player's rules on silent players and made-up tracks: the
// shuffled playlist, the next-track check, missing tracks, the settings,
// pausing and resuming with their fades, and the music app's songs that
// the soundtrack steps aside for.
#include "ui_kit/music_controller.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

#include "platform/random.h"
#include "state/data.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/music_composer.h"
#include "ui_kit/sound_synth.h"

namespace {
class MusicControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Random::Seed(7);
  }
  void TearDown() override { Data::ResetAll(); }

  // Tracks of the given lengths in seconds by name; any other name has no track.
  std::map<std::string, float> lengths{{"a", 10}, {"b", 10}, {"c", 10}, {"song", 30}};
  std::vector<std::string> requested;
  std::vector<std::string> banners;

  std::unique_ptr<MusicController> Make(std::vector<std::string> names) {
    auto loader = [this](const std::string& name) {
      requested.push_back(name);
      std::promise<MusicTrack> p;
      auto it = lengths.find(name);
      p.set_value(it == lengths.end() ? nullptr
                                      : std::make_shared<const std::vector<int16_t>>(
                                            static_cast<size_t>(it->second * SoundSynth::SampleRate), int16_t{1}));
      return p.get_future();
    };
    auto m = std::make_unique<MusicController>(std::move(names), std::make_unique<SilentMusicOutput>(),
                                               std::make_unique<SilentMusicOutput>(), loader);
    m->hooks.showBanner = [this](const std::string& s) { banners.push_back(s); };
    return m;
  }
  static SilentMusicOutput& Out(MusicController& m) { return static_cast<SilentMusicOutput&>(m.Output()); }
  static SilentMusicOutput& Song(MusicController& m) { return static_cast<SilentMusicOutput&>(m.SongOutput()); }
  // Frames of a sixteenth of a second add up without rounding.
  static void Run(MusicController& m, float seconds, float dt = 0.0625f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) m.Update(dt);
  }
};
}  // namespace

TEST_F(MusicControllerTest, ShuffleMovesEveryNameAndTwoTracksAlwaysSwap) {
  for (int run = 0; run < 20; ++run) {
    std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    MusicController::Shuffle(names);
    const std::vector<std::string> before = {"a", "b", "c", "d", "e"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_NE(names[i], before[i]);
  }
  std::vector<std::string> two = {"a", "b"};
  MusicController::Shuffle(two);
  EXPECT_EQ(two, (std::vector<std::string>{"b", "a"}));
  std::vector<std::string> one = {"a"};
  MusicController::Shuffle(one);
  EXPECT_EQ(one, (std::vector<std::string>{"a"}));
}

TEST_F(MusicControllerTest, StartFadesTheFirstTrackInAndTheCheckStartsTheNextTwoSecondsLater) {
  auto m = Make({"a", "b"});
  m->Start();
  EXPECT_EQ(m->Playlist(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(banners, (std::vector<std::string>{"b"}));
  m->Update(0.0f);  // the track arrives
  EXPECT_TRUE(Out(*m).IsPlaying());
  Run(*m, 0.5f);
  EXPECT_GT(m->Volume(), 0.1f);
  EXPECT_LT(m->Volume(), 0.9f);
  Run(*m, 0.6f);
  EXPECT_FLOAT_EQ(m->Volume(), 1.0f);
  // The track ends at 10 s; the check at 12 s notices it and "a" begins at 14 s.
  Run(*m, 10.0f);
  EXPECT_FALSE(Out(*m).IsPlaying());
  Run(*m, 2.8f);
  EXPECT_EQ(m->Track(), 0);
  Run(*m, 0.3f);
  EXPECT_EQ(m->Track(), 1);
  EXPECT_TRUE(Out(*m).IsPlaying());
  EXPECT_EQ(banners.back(), "a");
  // After the last track the list starts again in the same order.
  Run(*m, 16.0f);
  EXPECT_EQ(m->Track(), 0);
  EXPECT_EQ(requested, (std::vector<std::string>{"b", "a", "b"}));
}

TEST_F(MusicControllerTest, OneTrackPlaysAgainTwoToFiveSecondsAfterItEnds) {
  auto m = Make({"a"});
  m->Start();
  m->Update(0.0f);  // the track arrives
  Run(*m, 10.0f);
  EXPECT_FALSE(Out(*m).IsPlaying());
  float again = 0;
  for (float t = 0.0625f; t < 8 && again == 0; t += 0.0625f) {
    m->Update(0.0625f);
    if (Out(*m).IsPlaying()) again = t;
  }
  EXPECT_GE(again, 1.9f);
  EXPECT_LE(again, 5.1f);
}

TEST_F(MusicControllerTest, AMissingTrackPlaysNothingAndTheNextCheckMovesOn) {
  auto m = Make({"missing", "a"});
  m->Start();
  const int missing = m->Playlist()[0] == "missing" ? 0 : 1;
  m->Play(missing);
  m->Update(0.0f);
  EXPECT_FALSE(Out(*m).HasTrack());
  EXPECT_FALSE(m->Loading());
  Run(*m, 5.5f);
  EXPECT_EQ(m->Playlist()[static_cast<size_t>(m->Track())], "a");
  EXPECT_TRUE(Out(*m).IsPlaying());
}

TEST_F(MusicControllerTest, AtMostOneTrackIsHeld) {
  auto m = Make({"a", "b", "c"});
  m->Start();
  m->Update(0.0f);
  std::weak_ptr<const std::vector<int16_t>> first = Out(*m).Track();
  m->Play(1);
  m->Update(0.0f);
  EXPECT_TRUE(first.expired());  // the previous track was released
  EXPECT_TRUE(Out(*m).HasTrack());
}

TEST_F(MusicControllerTest, TheMusicSettingStopsTheTrackAndLetsTheNextOneComeBack) {
  auto m = Make({"a", "b"});
  m->Start();
  Run(*m, 2.0f);
  Data::SetIntSetting("Music", 0);
  m->UpdateMusicSetting();
  Run(*m, 0.6f);
  EXPECT_FALSE(Out(*m).HasTrack());
  Run(*m, 20.0f);
  EXPECT_FALSE(Out(*m).IsPlaying());  // no further track while it is off
  Data::SetIntSetting("Music", 1);
  m->UpdateMusicSetting();
  Run(*m, 5.1f);
  EXPECT_TRUE(Out(*m).IsPlaying());
  EXPECT_FLOAT_EQ(Out(*m).Volume(), 1.0f);
}

TEST_F(MusicControllerTest, StartingWithTheMusicOffStaysSilentUntilItIsOn) {
  Data::SetIntSetting("Music", 0);
  auto m = Make({"a", "b"});
  m->Start();
  Run(*m, 8.0f);
  EXPECT_TRUE(requested.empty());
  EXPECT_TRUE(banners.empty());
  Data::SetIntSetting("Music", 1);
  Run(*m, 5.1f);
  EXPECT_TRUE(Out(*m).IsPlaying());
}

TEST_F(MusicControllerTest, VolumeFollowsTheSettingAtOnceAndStaysWithinRange) {
  auto m = Make({"a"});
  m->Start();
  Run(*m, 1.2f);
  Data::SetFloatSetting("MusicVolume", 0.25f);
  AudioController::MusicVolumeChanged().Invoke();  // the settings row's change
  EXPECT_FLOAT_EQ(Out(*m).Volume(), 0.25f);
  Data::SetFloatSetting("MusicVolume", 7.0f);
  m->UpdateVolume();
  EXPECT_FLOAT_EQ(Out(*m).Volume(), 1.0f);
  Data::SetFloatSetting("MusicVolume", -1.0f);
  m->UpdateVolume();
  EXPECT_FLOAT_EQ(Out(*m).Volume(), 0.0f);
}

TEST_F(MusicControllerTest, PauseFadesOutThenStopsAndResumeWaitsThenFadesIn) {
  auto m = Make({"a", "b"});
  lengths["a"] = lengths["b"] = 100;
  m->Start();
  Run(*m, 1.2f);
  m->Pause();
  Run(*m, 0.25f);
  EXPECT_GT(m->Volume(), 0.1f);  // still fading
  EXPECT_FALSE(Out(*m).Paused());
  Run(*m, 0.3f);
  EXPECT_TRUE(Out(*m).Paused());
  EXPECT_TRUE(m->musicPausedButton);
  const float position = Out(*m).Position();
  Run(*m, 20.0f);
  EXPECT_FLOAT_EQ(Out(*m).Position(), position);  // no next track while paused
  m->UnPause();
  Run(*m, 0.4f);
  EXPECT_TRUE(Out(*m).Paused());
  EXPECT_TRUE(m->musicPausedButton);
  Run(*m, 0.1f);
  EXPECT_FALSE(Out(*m).Paused());
  EXPECT_FALSE(m->musicPausedButton);
  EXPECT_LT(m->Volume(), 0.5f);
  Run(*m, 0.5f);
  EXPECT_FLOAT_EQ(m->Volume(), 1.0f);
}

TEST_F(MusicControllerTest, ResumingDuringThePauseFadeNeverLeavesTheMusicStopped) {
  auto m = Make({"a"});
  lengths["a"] = 100;
  m->Start();
  Run(*m, 1.2f);
  m->Pause();
  Run(*m, 0.2f);
  m->UnPause();  // before the fade's end would have stopped the playback
  Run(*m, 1.5f);
  EXPECT_FALSE(Out(*m).Paused());
  EXPECT_TRUE(Out(*m).IsPlaying());
  EXPECT_FALSE(m->musicPausedButton);
  EXPECT_FLOAT_EQ(m->Volume(), 1.0f);
}

TEST_F(MusicControllerTest, ASecondControllerIsInert) {
  auto first = Make({"a"});
  auto second = Make({"b"});
  EXPECT_EQ(MusicController::Instance, first.get());
  second->Start();
  second->Update(1.0f);
  EXPECT_TRUE(requested.empty());
  second.reset();
  EXPECT_EQ(MusicController::Instance, first.get());
}

TEST_F(MusicControllerTest, ASongTakesOverTheMusicAndGivesItBackWhenReleasedOrNoLongerHeld) {
  auto m = Make({"a"});
  lengths["a"] = 100;
  m->Start();
  Run(*m, 1.2f);
  for (int i = 0; i < 12; ++i) {  // 0.6 s of the app holding its song
    m->HoldSong("song", 1);
    m->Update(0.05f);
  }
  EXPECT_TRUE(Song(*m).IsPlaying());
  EXPECT_TRUE(Out(*m).Paused());
  EXPECT_FALSE(m->musicPausedButton);  // stepping aside is no pause of the player's
  const float songAt = Song(*m).Position();
  // The same play id keeps the song going; a new one starts it again.
  m->HoldSong("song", 1);
  m->Update(0.05f);
  EXPECT_GT(Song(*m).Position(), songAt);
  m->HoldSong("song", 2);
  m->Update(0.0f);
  EXPECT_FLOAT_EQ(Song(*m).Position(), 0.0f);
  // Released: the song pauses, the soundtrack comes back where it stood.
  m->ReleaseSong();
  Run(*m, 0.6f);
  EXPECT_TRUE(Song(*m).Paused());
  EXPECT_FALSE(Out(*m).Paused());
  EXPECT_FLOAT_EQ(m->Volume(), 1.0f);
  // Held again, then forgotten (its desktop went away): it stops by itself.
  m->HoldSong("song", 2);
  m->Update(0.05f);
  EXPECT_TRUE(Song(*m).IsPlaying());
  Run(*m, 1.0f);
  EXPECT_FALSE(m->SongPlaying());
  EXPECT_FALSE(Song(*m).IsPlaying());
  EXPECT_TRUE(Out(*m).IsPlaying());
}

namespace {
// A quit while a track is being composed lets its future go: that must not
// wait for the composition, which ends on its own and still answers a
// future that is kept.
TEST(MusicComposition, LettingATrackGoNeverWaitsForItsComposition) {
  const std::string name = MusicComposer::SoundtrackNames().front();
  std::future<MusicTrack> kept = MusicController::ComposeTrack(name);
  MusicController::ComposeTrack(name);  // let go at once
  EXPECT_EQ(MusicController::ComposingNow(), 2);
  EXPECT_FALSE(MusicController::ComposeTrack("no such piece").get());
  const MusicTrack track = kept.get();
  ASSERT_TRUE(track);
  EXPECT_GT(track->size(), static_cast<size_t>(SoundSynth::SampleRate));
  while (MusicController::ComposingNow() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}
}  // namespace
