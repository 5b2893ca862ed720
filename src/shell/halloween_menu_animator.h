// The main menu's seasonal (autumn night) look. It is offered only once the
// profile has it unlocked ("HaloweenMenuUnlocked"); then the menu shows a
// button to switch between it and the normal look, recolours its graphics,
// shows its seasonal decorations and sends a drift of smoke across the
// screen. The choice made with the buttons is not stored.
#pragma once

#include "state/value_types.h"

class HalloweenMenuAnimator {
 public:
  // The smoke's path, in layout units, and its range of durations (whole seconds).
  static constexpr Vector2 kSmokeFrom{-2640, 1540};
  static constexpr Vector2 kSmokeTo{2640, -1540};
  static constexpr int kSmokeMinSeconds = 20;
  static constexpr int kSmokeMaxSeconds = 29;

  // The start step: with the theme unlocked, takes the stored choice
  // ("HaloweenMenuSelected") and applies it; otherwise the menu keeps its look.
  void Start();
  // The theme buttons: switches to the seasonal look (true) or back.
  void ClickThemeButton(bool isHaloween);
  // One frame: moves the smoke while the theme is on.
  void Update(float dt);

  bool IsHaloweenTheme() const { return _isHaloweenTheme; }
  bool Unlocked() const { return unlocked_; }

  // ---- What the view draws ----
  // [0] offers the seasonal look, [1] offers the normal look.
  bool haloweenThemeButtons[2] = {false, false};
  bool defaultObjects = true;
  bool haloweenObjects = false;
  bool haloweenShadows = false;
  Color defaultColor{0.25f, 0.79f, 1.0f, 1.0f};
  Color haloweenColor{1.0f, 0.55f, 0.15f, 1.0f};
  Color graphicsColor{0.25f, 0.79f, 1.0f, 1.0f};  // what the recoloured graphics show now
  Vector2 smoke = kSmokeFrom;
  bool smokeRunning = false;
  float smokeDuration = 0;

 private:
  void Apply();
  void StartSmoke();

  bool _isHaloweenTheme = false;
  bool unlocked_ = false;
  float smokeElapsed_ = 0;
};
