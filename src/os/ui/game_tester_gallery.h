// Demo states of the game tester for the screenshot gallery: the browser
// demo's laptop as the device, with the list of games, a game running with
// its readouts, or a finished run's results, drawn in a window of its own
// over the desktop.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "os/ui/os_app_content.h"

namespace GameTesterGallery {

// A desktop that only lends its look to an app drawn outside the system's
// own desktop (the gallery, the app's tests); it does nothing it is asked.
class PlainDesktop : public OsDesktop {
 public:
  void ShowNotification(const std::string&, const std::string&, int, bool, bool, std::function<void()>) override {}
  void OpenApp(int) override {}
  void CloseApp(int) override {}
  void BlockClose(int) override {}
  int AppLevel(int) const override { return 1; }
  const OsLook& Look() const override { return look; }
  const OsAppStyle& Style() const override { return style; }
  void EditWallpaper(int) override {}
  void EditTheme(bool) override {}
  void EnableSounds(bool) override {}
  void EnableNotifications(bool) override {}
  OsLook look;
  OsAppStyle style;
};

// Whether `name` is one of the tester's demo states.
bool IsState(std::string_view name);
// Prepares state `name` on the game screen's tester; false without one.
bool Prepare(std::string_view name);
// A few results kept for the player's laptop (kind 7) or PC (9) number `id`.
void StoreDemoResults(int kind, int id);

}  // namespace GameTesterGallery
