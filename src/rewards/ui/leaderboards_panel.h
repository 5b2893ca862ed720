// The game service's leaderboards screen: the seven boards with the best
// each has confirmed for this profile, and for the completion boards the
// days a game took. The service of the desktop keeps its boards on this
// computer, so the screen shows the player's own records. Close or Esc
// leaves it.
#pragma once

class LeaderboardsPanel {
 public:
  static inline LeaderboardsPanel* Instance = nullptr;

  LeaderboardsPanel() { Instance = this; }
  ~LeaderboardsPanel() {
    if (Instance == this) Instance = nullptr;
  }
  LeaderboardsPanel(const LeaderboardsPanel&) = delete;
  LeaderboardsPanel& operator=(const LeaderboardsPanel&) = delete;

  void Open() { open_ = true; }
  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }
  void Draw(float dt);

 private:
  bool open_ = false;
  float alpha_ = 0.0f;
};
