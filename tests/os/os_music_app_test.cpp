// The music app clicked as a player clicks it on a stand-in desktop: the
// player's buttons and its bar, the wrap at both ends of the list, likes
// and the liked view, the song text, the desktop's widgets, closing and
// reopening, and the song heard through the music player while it plays.
#include "os/ui/os_music_app.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "os/ui/os_apps_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/ui_harness.h"
#include "ui_kit/music_controller.h"

namespace {
std::vector<OsSong> ThreeSongs() {
  std::vector<OsSong> songs = OsSongs();
  songs.resize(3);
  songs[0].length = 180;
  songs[1].length = 20;
  songs[2].length = 20;
  return songs;
}

class OsMusicAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    languageWasLoaded = LanguageController::Inited();
    LanguageController::UpdateLanguage();
    app = std::make_unique<OsMusicApp>(ThreeSongs());
    app->widgetChanged = [this](const OsMusicNowPlaying& w) { widget = w; };
    app->OnAppOpened(2, true);
    ui.SetFrame([this](float dt) {
      app->Update(desktop, dt);
      ImGui::SetNextWindowPos(ImVec2(100, 60));
      ImGui::SetNextWindowSize(ImVec2(640, 600));
      ImGui::Begin("Music window", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::BeginChild("##client", ImVec2(620, 580));
      app->Draw(desktop, ImVec2(620, 580));
      ImGui::EndChild();
      ImGui::End();
    });
    Level(3);
  }
  void TearDown() override {
    if (!languageWasLoaded) LanguageController::Reset();
  }
  void Level(int level) {
    desktop.look.appLevels[7] = level;
    ui.RunFrames(2);
  }
  // Plays for `seconds` of the app's own time, without frames.
  void Play(float seconds) {
    for (float t = 0; t < seconds - 1e-3f; t += 0.5f) app->Update(desktop, 0.5f);
  }

  bool languageWasLoaded = false;
  OsGalleryDesktop desktop;
  std::unique_ptr<OsMusicApp> app;
  OsMusicNowPlaying widget;
  UiHarness ui;
};
}  // namespace

TEST_F(OsMusicAppTest, APlayingSongFillsItsBarThenTheNextStartsAndTheListWraps) {
  EXPECT_FALSE(app->IsPlaying());
  ASSERT_TRUE(ui.Click("Play##player"));
  EXPECT_TRUE(app->IsPlaying());
  EXPECT_TRUE(widget.playing);
  Play(179.0f);
  EXPECT_EQ(app->CurrentSong(), 0);
  Play(1.5f);
  EXPECT_EQ(app->CurrentSong(), 1);
  EXPECT_LT(app->SongTime(), 1.0f);
  Play(40.0f);
  EXPECT_EQ(app->CurrentSong(), 0);  // after the last comes the first
  ASSERT_TRUE(ui.Click("Previous"));
  EXPECT_EQ(app->CurrentSong(), 2);  // before the first comes the last
  ASSERT_TRUE(ui.Click("Next"));
  EXPECT_EQ(app->CurrentSong(), 0);
  EXPECT_EQ(widget.title, app->Songs()[0].title);
  EXPECT_EQ(widget.author, app->Songs()[0].author);
  ASSERT_TRUE(ui.Click("Pause##player"));
  EXPECT_FALSE(app->IsPlaying());
  EXPECT_FALSE(widget.playing);
}

TEST_F(OsMusicAppTest, PickingASongWhilePausedKeepsThePlayerPaused) {
  ASSERT_TRUE(ui.Click("All songs"));
  ASSERT_TRUE(ui.Click(app->Songs()[2].title));
  EXPECT_EQ(app->CurrentSong(), 2);
  EXPECT_FALSE(app->IsPlaying());
  EXPECT_EQ(widget.title, app->Songs()[2].title);
  // The current song's row plays and pauses it.
  ASSERT_TRUE(ui.Click(app->Songs()[2].title));
  EXPECT_TRUE(app->IsPlaying());
  ui.RunSeconds(1.0f);
  EXPECT_GT(app->RowMarkScale(2), 0.3f);  // the now-playing mark grows
  ASSERT_TRUE(ui.Click(app->Songs()[0].title));
  EXPECT_TRUE(app->IsPlaying());
  ui.RunSeconds(0.3f);
  EXPECT_EQ(app->RowMarkScale(2), 0.0f);  // the old row's mark has shrunk away
}

TEST_F(OsMusicAppTest, LikesFillTheLikedViewAndUnlikingThereHidesTheRowAtOnce) {
  ASSERT_TRUE(ui.Click("Like##player"));
  EXPECT_TRUE(app->Liked(0));
  ASSERT_TRUE(ui.Click("All songs"));
  ASSERT_TRUE(ui.Click("Like##row3"));
  ASSERT_TRUE(ui.Click("Liked songs"));
  EXPECT_TRUE(app->RowShown(0));
  EXPECT_FALSE(app->RowShown(1));
  EXPECT_TRUE(app->RowShown(2));
  ASSERT_TRUE(ui.Click("Like##row3"));
  EXPECT_FALSE(app->Liked(2));
  EXPECT_FALSE(app->RowShown(2));
  EXPECT_FALSE(ui.Has(app->Songs()[2].title));
  // Liked again from all songs: back in the liked view the next time it is chosen.
  ASSERT_TRUE(ui.Click("All songs"));
  ASSERT_TRUE(ui.Click("Like##row3"));
  ASSERT_TRUE(ui.Click("Liked songs"));
  EXPECT_TRUE(ui.Has(app->Songs()[2].title));
  ASSERT_TRUE(ui.Click("Like##row1"));
  ASSERT_TRUE(ui.Click("Like##row3"));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(app->RowShown(i)) << i;
  EXPECT_FALSE(ui.Has(app->Songs()[0].title));
}

TEST_F(OsMusicAppTest, TheSongTextSectionComesWithLevelThree) {
  Level(2);
  EXPECT_TRUE(ui.Has("Liked songs"));
  EXPECT_FALSE(ui.Has("Song text"));
  Level(1);
  EXPECT_FALSE(ui.Has("All songs"));
  EXPECT_TRUE(ui.Has("Next"));
  Level(3);
  ASSERT_TRUE(ui.Click("Song text"));
  EXPECT_EQ(app->SelectedSection(), OsMusicApp::kSongText);
  EXPECT_TRUE(ui.Has("Play##player"));
  ASSERT_TRUE(ui.Click("Player"));
  EXPECT_EQ(app->SelectedSection(), OsMusicApp::kPlayer);
}

TEST_F(OsMusicAppTest, ClosingPausesAndReopeningWhilePausedRestartsTheSong) {
  ASSERT_TRUE(ui.Click("Play##player"));
  ASSERT_TRUE(ui.Click("All songs"));
  Play(30.0f);
  app->OnAppClosed();
  EXPECT_FALSE(app->IsPlaying());
  EXPECT_EQ(app->SelectedSection(), OsMusicApp::kPlayer);
  EXPECT_GT(app->SongTime(), 29.0f);  // kept in memory...
  app->OnAppOpened(2, true);
  EXPECT_FLOAT_EQ(app->SongTime(), 0.0f);  // ...and the song starts again on reopening
  EXPECT_EQ(app->CurrentSong(), 0);
}

TEST_F(OsMusicAppTest, APlayingSongIsHeardThroughTheMusicPlayer) {
  Data::ResetAll();
  std::vector<std::string> asked;
  MusicController music({"x"}, std::make_unique<SilentMusicOutput>(), std::make_unique<SilentMusicOutput>(),
                        [&](const std::string& name) {
                          asked.push_back(name);
                          std::promise<MusicTrack> p;
                          p.set_value(std::make_shared<const std::vector<int16_t>>(44100 * 200, int16_t{1}));
                          return p.get_future();
                        });
  ASSERT_TRUE(ui.Click("Play##player")) << ui.Drawn();
  for (int i = 0; i < 4; ++i) {
    app->Update(desktop, 0.05f);
    music.Update(0.05f);
  }
  EXPECT_TRUE(music.SongPlaying());
  EXPECT_EQ(asked.back(), app->Songs()[0].title);
  app->ClickPlayButton();
  EXPECT_FALSE(music.SongPlaying());
  Data::ResetAll();
}
