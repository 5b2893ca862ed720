// The achievements window: how many goals this game reached, then one row
// per goal (gems to collect first, then open goals with their progress,
// then the collected ones), each with its medal, title, bar, reward and
// collect button. Secret goals keep their title and bar hidden until
// reached. In vantor mode the window only says that achievements are not
// part of it. A button beside the count opens the leaderboards. Esc
// closes the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/app.h"

class Achievements;

class AchievementsApp : public App {
 public:
  explicit AchievementsApp(Achievements& achievements);
  ~AchievementsApp() override;
  AchievementsApp(const AchievementsApp&) = delete;
  AchievementsApp& operator=(const AchievementsApp&) = delete;

  void ClosePing() override;
  // The rows are ordered when the window opens, so collecting does not move them.
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // The button beside the count: the leaderboards screen (unset: no button).
  std::function<void()> openLeaderboards;

 private:
  Achievements& achievements_;
  std::string shortInfoText;
  std::vector<int> order_;
  void DrawRow(int i, float width);
  void CloseWindow();
};
