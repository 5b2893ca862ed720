/*
 * Runs the splash and the cloud indicator, both advanced by Update. EndSplash starts the closing
 * tweens, and the black one's callback hands over to the next screen.
 */
#include "shell/initialization_controller.h"

#include "state/data.h"

InitializationController::InitializationController() {
  blackVisible = true;
  blackAlpha = 1.0f;
  checkmarkAlpha = 0.0f;
  cloudIconColor = {1, 1, 1, 0};
  ringFill = 0.75f;
  statusText.clear();
  blackTween_.Start(0.0f, 0.5f);
}

void InitializationController::Start(int64_t memoryMegabytes) {
  // No translucent blur is drawn anywhere yet, so there is nothing to switch
  // off for slow machines here.
  ApplyFirstRunDefaults(memoryMegabytes);
}

void InitializationController::ApplyFirstRunDefaults(int64_t memoryMegabytes) {
  // A stored setting is kept; defaults fill in missing ones. With 3000 MB the open animation stays
  // on and the new graphs are off.
  if (!Data::HasBoolSetting("disable_app_open_animation"))
    Data::SetBoolSetting("disable_app_open_animation", memoryMegabytes < 2048);
  if (!Data::HasBoolSetting("use_new_graphs")) Data::SetBoolSetting("use_new_graphs", memoryMegabytes > 4095);
}

void InitializationController::EndSplash() {
  _splashFinished = true;
  ringTween_.Start(1.0f, 0.25f);
  checkTween_.Start(200.0f / 255.0f, 0.25f);
  blackTween_.Start(1.0f, 0.5f, 0.5f, Ease::Smooth, [this] {
    // Hands over once, even if this callback runs again.
    if (handedOver_) return;
    handedOver_ = true;
    if (onSplashFinished) onSplashFinished();
  });
}

void InitializationController::Update(float dt) {
  // Splash step.
  ringAngle -= 700.0f * dt;
  if (ringAngle <= -360.0f) ringAngle += 360.0f;
  if (!_splashFinished) {
    _timePassed += dt;
    // A running cloud connection holds the splash beyond the minimum, but not beyond
    // kMaximumSplash.
    if ((_timePassed > kMinimumSplash && !CloudConnectionStarted) || _timePassed >= kMaximumSplash) EndSplash();
  }

  // Indicator step.
  if (CloudConnectionStarted) {
    statusText = ConnectionStatus;
    bool hasTarget = true;
    Color target{};
    if (CloudConnectionFailed)
      target = cloudFailColor;
    else if (CloudConnectionSucceded)
      target = cloudSuccessColor;
    else if (CloudConnectionCanceled)
      target = {1, 1, 1, 0};
    else
      hasTarget = false;
    // Without a result the icon's alpha moves between about 0.2 and 0.8 at 0.75 a second, turning
    // at either end.
    if (!hasTarget) {
      if (cloudIconColor.a >= 0.8f)
        _cloudColorUp = false;
      else if (!_cloudColorUp && cloudIconColor.a <= 0.2f)
        _cloudColorUp = true;
      cloudIconColor.a += (_cloudColorUp ? 0.75f : -0.75f) * dt;
    } else {
      cloudTween_.Start(target, 0.25f);
      // Clearing the flag makes the final colour tween start once and lets the splash end after
      // its minimum time.
      CloudConnectionStarted = false;
    }
  }

  // Advanced last, so tweens started above already move in this frame.
  blackTween_.Advance(dt, blackAlpha);
  ringTween_.Advance(dt, ringFill);
  checkTween_.Advance(dt, checkmarkAlpha);
  cloudTween_.Advance(dt, cloudIconColor);
}
