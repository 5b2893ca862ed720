/*
 * Derives the menu's look from one flag and moves the smoke along a straight line by elapsed time.
 * Start and the theme buttons both go through Apply, which sets the fields the view draws.
 */
#include "shell/halloween_menu_animator.h"

#include "platform/random.h"
#include "state/data.h"

void HalloweenMenuAnimator::Start() {
  unlocked_ = Data::GetBoolSetting("HaloweenMenuUnlocked", false);
  if (!unlocked_) return;
  _isHaloweenTheme = Data::GetBoolSetting("HaloweenMenuSelected", false);
  Apply();
}

void HalloweenMenuAnimator::ClickThemeButton(bool isHaloween) {
  _isHaloweenTheme = isHaloween;
  Apply();
}

void HalloweenMenuAnimator::Apply() {
  haloweenThemeButtons[0] = !_isHaloweenTheme;
  haloweenThemeButtons[1] = _isHaloweenTheme;
  graphicsColor = _isHaloweenTheme ? haloweenColor : defaultColor;
  haloweenShadows = _isHaloweenTheme;
  defaultObjects = !_isHaloweenTheme;
  haloweenObjects = _isHaloweenTheme;
  // A drift under way is left alone, so switching back and forth doesn't throw the smoke back to
  // its start.
  if (_isHaloweenTheme && !smokeRunning) StartSmoke();
}

void HalloweenMenuAnimator::StartSmoke() {
  smoke = kSmokeFrom;
  smokeElapsed_ = 0;
  smokeDuration = static_cast<float>(Random::RangeInclusive(kSmokeMinSeconds, kSmokeMaxSeconds));
  smokeRunning = true;
}

void HalloweenMenuAnimator::Update(float dt) {
  if (!smokeRunning) return;
  smokeElapsed_ += dt;
  // A zero duration counts as arrived. After 5 of 20 seconds t is 0.25 and the smoke is at (-1320,
  // 770).
  float t = smokeDuration > 0 ? smokeElapsed_ / smokeDuration : 1.0f;
  if (t >= 1.0f) {
    smoke = kSmokeTo;
    smokeRunning = false;
    // On arrival the drift starts over, but only while the theme is still on.
    if (_isHaloweenTheme) StartSmoke();
    return;
  }
  smoke = {kSmokeFrom.x + (kSmokeTo.x - kSmokeFrom.x) * t, kSmokeFrom.y + (kSmokeTo.y - kSmokeFrom.y) * t};
}
