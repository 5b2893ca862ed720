// The game screen's music-paused pill, clicked as a player clicks it: it
// shows once a pause has faded the music out, and its Resume button brings
// the music back and goes away.
#include <gtest/gtest.h>

#include <future>
#include <memory>

#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/desktop_fixture.h"
#include "test_support/ui_harness.h"
#include "ui_kit/music_controller.h"

namespace {
// Draws the real game view, frame by frame, against a music controller fed with a made-up track
// and silent outputs. The harness's frame function advances the music and then draws, so a click
// on the button by its label reaches the controller and the result shows in later frames. Running
// the harness is therefore the only thing that moves both the fade and the screen.
class MusicPausedButtonTest : public ::testing::Test, public DesktopObjects {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    music = std::make_unique<MusicController>(
        std::vector<std::string>{"a"}, std::make_unique<SilentMusicOutput>(), std::make_unique<SilentMusicOutput>(),
        [](const std::string&) {
          std::promise<MusicTrack> p;
          // The promise is fulfilled before its future is handed out, so the track is ready at
          // once and the test needs no loading thread.
          p.set_value(std::make_shared<const std::vector<int16_t>>(44100 * 300, int16_t{1}));
          return p.get_future();
        });
    MakeLogic();
    MakeView();
    ui.SetFrame([this](float dt) {
      music->Update(dt);
      Draw(dt);
    });
    music->Start();
    ui.RunSeconds(1.2f);
  }
  void TearDown() override {
    Destroy();
    music.reset();
    Data::ResetAll();
    // The language texts are shared by all tests, so they are dropped only if this fixture was the
    // one to load them.
    if (!languageWasLoaded) LanguageController::Reset();
  }

  UiHarness ui;
  bool languageWasLoaded = false;
  std::unique_ptr<MusicController> music;
};
}  // namespace

TEST_F(MusicPausedButtonTest, ThePillShowsWhileThePauseHoldsAndResumeBringsTheMusicBack) {
  EXPECT_FALSE(ui.Has("Resume"));
  music->Pause();
  ui.RunSeconds(0.7f);
  ASSERT_TRUE(ui.Has("Resume")) << ui.Drawn();
  EXPECT_FALSE(music->Output().IsPlaying());
  ASSERT_TRUE(ui.Click("Resume"));
  ui.RunSeconds(1.2f);
  EXPECT_TRUE(music->Output().IsPlaying());
  EXPECT_FALSE(music->musicPausedButton);
  EXPECT_FALSE(ui.Has("Resume"));
}
