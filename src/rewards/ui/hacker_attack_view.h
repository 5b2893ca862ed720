// The hacker attack's screen: a full-screen dark panel with the warning, the
// terminal (the script, the timer bar and four answer buttons, also on the
// keys 1 to 4) and the outcome. Esc in the terminal gives the defence up;
// on the outcome it ends the screen at once.
#pragma once

#include <array>

class HackerAttackMiniGame;

class HackerAttackView {
 public:
  explicit HackerAttackView(HackerAttackMiniGame& game) : g_(game) {}
  // Once a frame, after the game's own step: the screen while an attack runs.
  void Draw(float dt);

 private:
  void DrawTerminal(float alpha);

  HackerAttackMiniGame& g_;
  float panelAlpha_ = 0.0f;
  // Each button's share of the wrong colour (tweened towards 0 or 1).
  std::array<float, 4> wrong_{};
};
