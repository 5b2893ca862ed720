// The gallery's pictures of the in-game operating system's clock and music
// apps, each drawn in a framed box over the game screen with real content
// (a running stopwatch, a countdown, alarms, songs with likes), and the
// stand-in desktop they run on there and in the apps' tests.
#pragma once

#include <string>
#include <vector>

#include "os/os_look.h"
#include "os/ui/os_app_content.h"

// A desktop that hosts an app without the real shell: it keeps the look,
// the app levels and every notification an app raises.
class OsGalleryDesktop : public OsDesktop {
 public:
  struct Notice {
    std::string title, description;
    int iconApp = -1;
    bool autoClose = true, sound = false;
  };
  std::vector<Notice> notices;
  OsLook look;
  OsAppStyle style;

  OsGalleryDesktop();
  // The look of apps design `design` (0..2) in the light or dark theme.
  void SetLook(int design, bool isLight);

  void ShowNotification(const std::string& title, const std::string& description, int iconApp, bool autoClose,
                        bool sound, std::function<void()> clickAction) override;
  void OpenApp(int) override {}
  void CloseApp(int) override {}
  void BlockClose(int) override {}
  int AppLevel(int appIndex) const override;
  const OsLook& Look() const override { return look; }
  const OsAppStyle& Style() const override { return style; }
  void EditWallpaper(int) override {}
  void EditTheme(bool isLight) override { SetLook(style.appsDesignLevel, isLight); }
  void EnableSounds(bool) override {}
  void EnableNotifications(bool) override {}
};

namespace OsAppsGallery {
// The gallery's states of these apps.
const std::vector<std::string>& States();
bool IsState(const std::string& name);
// Prepares the apps of state `name`; false for an unknown one.
bool Prepare(const std::string& name);
// Hands over the prepared picture's first app and the look it shows it in
// (apps design, theme), for a picture on the real desktop; nullptr without one.
OsAppPtr TakeFirstApp(int& design, bool& isLight);
}  // namespace OsAppsGallery
