// The level track's window: the level reached with its progress bar and the
// gem balance at the top; below, the track of level cards scrolling
// sideways (arrows or wheel), each with its free and its premium reward and
// their collect buttons; after the last card the extra level whose gems
// grow with every further level-up. A reward's "?" opens its explanation
// over the track (Close or Esc leaves it); Esc otherwise closes the window.
#pragma once

#include <functional>
#include <string>

#include "rewards/daily_quests.h"
#include "shell/app.h"

class PathToGlory;

class PathToGloryApp : public App {
 public:
  // Width of one level card on the track, in layout units.
  static constexpr float kCardWidth = 230.0f;

  PathToGloryApp(PathToGlory& track, DailyQuests& wallet);
  ~PathToGloryApp() override;
  PathToGloryApp(const PathToGloryApp&) = delete;
  PathToGloryApp& operator=(const PathToGloryApp&) = delete;

  // Registers the app and unlocks it: the track is where the rewards are
  // collected, so it is never locked.
  void Start() override;
  // The ping follows what is left to collect.
  void ClosePing() override;
  // Scrolls the track to the level reached.
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // The level-up banner's click: the track, opened or brought to the front.
  void ClickLevelUpNotification();
  // Opens the explanation of a reward (a language key).
  void ShowRewardInfo(const std::string& key);
  // Scrolls the track by `cards` cards (negative: back).
  void ScrollBy(int cards);

  // The button beside the balance: the games of chance (unset: no button).
  std::function<void()> openGemGames;

  std::string infoText;
  // The explanation shown over the track ("" none).
  std::string rewardInfoKey;
  // The scroll position the next frame applies (-1 none), in pixels.
  float pendingScroll = -1;
  float scrollX = 0;

 private:
  PathToGlory& track_;
  DailyQuests& wallet_;
  void DrawHeader(float width);
  void DrawTrack(float width, float height);
  void DrawLevelCard(int id, float height);
  void DrawExtraCard(float height);
  void DrawRewardRow(int id, bool premium, float width);
  void DrawRewardInfo();
  void CloseWindow();
};
