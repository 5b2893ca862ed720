// The gallery's pictures of the in-game system's store, antivirus, calendar,
// notes, file explorer and e-mail apps, each in a plain window over the game
// screen with demo content, and the plain desktop that hosts them there and
// in the interface tests.
#pragma once

#include <string>
#include <vector>

#include "os/os_look.h"
#include "os/ui/os_app_content.h"

namespace OsApps2Gallery {

// A stand-in for the system's desktop: it answers levels and looks and
// records what the app asked of it.
class PlainDesktop : public OsDesktop {
 public:
  PlainDesktop();
  void ShowNotification(const std::string& title, const std::string&, int, bool, bool, std::function<void()>) override {
    notifications.push_back(title);
  }
  void OpenApp(int appIndex) override { opened.push_back(appIndex); }
  void CloseApp(int appIndex) override { closed.push_back(appIndex); }
  void BlockClose(int) override {}
  int AppLevel(int appIndex) const override;
  const OsLook& Look() const override { return look; }
  const OsAppStyle& Style() const override { return style; }
  void EditWallpaper(int) override {}
  void EditTheme(bool isLight) override { SetTheme(isLight, style.appsDesignLevel); }
  void EnableSounds(bool) override {}
  void EnableNotifications(bool) override {}

  // The light or dark look of apps design `design` (0..2).
  void SetTheme(bool isLight, int design);
  void SetLevel(int appIndex, int level);

  OsLook look;
  OsAppStyle style;
  std::vector<std::string> notifications;
  std::vector<int> opened, closed;
};

// Draws `app` as a window of `size` at `pos` titled by the app (client area
// and all), after advancing it by `dt`.
void DrawAppWindow(OsAppContent& app, OsDesktop& desktop, ImVec2 pos, ImVec2 size, float dt);

// The pictures' names ("os-app-store", ...).
const std::vector<std::string>& States();
bool IsState(const std::string& name);
// Builds the app of picture `name` with its demo content; false for another name.
bool Prepare(const std::string& name);
// Hands over the prepared picture's app and the look it shows it in (apps
// design, theme), for a picture on the real desktop; nullptr without one.
OsAppPtr TakeApp(int& design, bool& isLight);

}  // namespace OsApps2Gallery
