// The taskbar ping of a rewards app, as the logic halves' showPing hooks want it.
#pragma once

#include <functional>

#include "shell/ui_controller.h"

namespace RewardsUi {
// Lights (true) or hides (false) the ping of app `appID` on the game screen's hub.
inline std::function<void(bool)> PingHook(int appID) {
  return [appID](bool show) {
    UIController* hub = UIController::Instance;
    if (!hub) return;
    if (show) {
      hub->OpenPing(appID);
    } else {
      hub->ClosePing(appID);
    }
  };
}
}  // namespace RewardsUi
