// The in-game operating system's music app: a player with a cover, a
// progress bar, previous, play and next, likes, a list of every song and of
// the liked ones, and the song's text. The songs are the game's own: their
// covers are drawn in code and their music is composed by the same
// generator as the soundtracks, heard through the music player while a song
// plays (the soundtrack waits meanwhile). Likes and the place in the list
// last as long as the desktop; nothing is saved.
#pragma once

#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "os/ui/os_app_content.h"

// One song of the list.
struct OsSong {
  std::string title;    // the composed piece of the same name
  std::string author;   // a made-up artist
  std::string textKey;  // the song's text in the language table
  int cover = 0;        // which drawn cover
  ImU32 coverA = 0, coverB = 0;
  int length = 1;  // seconds of play
};
const std::vector<OsSong>& OsSongs();
// Draws song cover `song` into the rectangle (rounded by `rounding`).
void DrawOsSongCover(ImDrawList* dl, const OsSong& song, ImVec2 min, ImVec2 max, float rounding);

// What the desktop's music widgets show.
struct OsMusicNowPlaying {
  std::string title, author;
  bool playing = false;
};

class OsMusicApp : public OsAppContent {
 public:
  static constexpr int kPlayer = 0, kAllSongs = 1, kLiked = 2, kSongText = 3;
  static constexpr float kAnimSpeed = 0.5f;  // the now-playing mark's growth per second

  explicit OsMusicApp(std::vector<OsSong> songs = OsSongs());
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void OnAppClosed() override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
  void Update(OsDesktop& desktop, float dt) override;
  ImVec2 MinSize() const override { return {460, 320}; }

  // The player's operations.
  void ClickPlayButton();
  void ChangeSong(int step);
  void PlaySong(int id);
  void LikeClick();
  void ListLikeClick(int id);
  void SelectSection(int id);
  // A list row pressed: the current song plays or pauses, another one is picked.
  void RowClick(int id);
  // A row's own like mark; in the liked view an unliked row leaves the list.
  void RowLikeClick(int id);

  int CurrentSong() const { return currentSong_; }
  float SongTime() const { return songTime_; }
  bool IsPlaying() const { return isPlaying_; }
  int SelectedSection() const { return selSection_; }
  bool Liked(int id) const;
  bool RowShown(int id) const;
  float RowMarkScale(int id) const;
  const std::vector<OsSong>& Songs() const { return songs_; }
  const OsMusicNowPlaying& NowPlaying() const { return nowPlaying_; }
  // The desktop's music widgets hear every change of title, author or play state.
  std::function<void(const OsMusicNowPlaying&)> widgetChanged;

 private:
  struct Row {
    bool playing = false;  // the selected song's row
    bool paused = false;
    bool shown = true;  // in the list view shown
    bool inLikedView = false;
    bool markShown = false;  // the now-playing mark
    bool growing = true;
    bool shrinking = false;  // stopping: the mark shrinks away
    float scale = 0;
  };
  void UpdateWidgets();
  void UpdateRows(float dt);
  void DrawSectionColumn(const OsAppStyle& style, float width);
  void DrawPlayer(const OsAppStyle& style, ImVec2 size);
  void DrawList(const OsAppStyle& style, ImVec2 size);

  std::vector<OsSong> songs_;
  std::vector<bool> likes_;
  std::vector<Row> rows_;
  int currentSong_ = 0;
  float songTime_ = 0;
  bool isPlaying_ = false;
  int selSection_ = kPlayer;
  int level_ = 1;
  int appsDesignLevel_ = 0;
  bool isLight_ = true;
  int playId_ = 0;  // a new id restarts the song's sound from its beginning
  OsMusicNowPlaying nowPlaying_;
};

OsAppPtr MakeOsMusicApp();
