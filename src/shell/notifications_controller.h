// System notifications outside the game window. The desktop build sends
// none: the call reads the player's "Notifications" setting, as every
// platform does, and shows nothing. Kept so callers need no platform checks.
#pragma once

#include <string_view>

#include "state/data.h"

class NotificationsController {
 public:
  // Would show `text` under `title` after `delaySeconds`; shows nothing here.
  static void SendNotification(std::string_view title, std::string_view text, double delaySeconds) {
    (void)title;
    (void)text;
    (void)delaySeconds;
    (void)Data::GetBoolSetting("Notifications", true);
  }
};
