// The contract between the in-game operating system's desktop and the apps
// that run in its windows. The desktop owns the windows (frame, title bar,
// buttons, moving, resizing, full screen, stacking) and hands each app its
// client area; an app draws only inside it and asks the desktop for the few
// things it cannot do itself.
#pragma once

#include <imgui.h>

#include <functional>
#include <memory>
#include <string>

#include "os/os_look.h"

// The current look of the system, as apps draw with it.
struct OsAppStyle {
  bool isLight = true;
  int appsDesignLevel = 0;  // 0..2
  int windowDesignLevel = 0;
  ImU32 windowBackground = IM_COL32(250, 250, 252, 255);
  ImU32 text = IM_COL32(20, 20, 24, 255);
  ImU32 mutedText = IM_COL32(110, 110, 120, 255);
  ImU32 textAndIcons = IM_COL32(20, 20, 24, 255);           // the design's accent for texts and icons
  ImU32 backgroundElements = IM_COL32(255, 255, 255, 255);  // the design's colour of panels
  ImU32 accent = IM_COL32(60, 120, 230, 255);
  ImFont* font = nullptr;  // the system's font; null keeps the current one
  float rounding = 6.0f;   // corner rounding of the app's own panels
  float scale = 1.0f;      // client pixels per reference pixel (1600 x 900 desktop)
};

// What an app may ask of the desktop it runs on.
class OsDesktop {
 public:
  virtual ~OsDesktop() = default;
  // The banner; `sound` loops until the banner is clicked when `autoClose` is false.
  virtual void ShowNotification(const std::string& title, const std::string& description, int iconApp, bool autoClose,
                                bool sound, std::function<void()> clickAction) = 0;
  virtual void OpenApp(int appIndex) = 0;
  virtual void CloseApp(int appIndex) = 0;
  // Keeps the window on screen through the next close (a theme change restyles it).
  virtual void BlockClose(int appIndex) = 0;
  // Level of an app in the shown system; 0 when it is absent.
  virtual int AppLevel(int appIndex) const = 0;
  virtual const OsLook& Look() const = 0;
  virtual const OsAppStyle& Style() const = 0;
  // Settings app: the desktop's own switches.
  virtual void EditWallpaper(int id) = 0;
  virtual void EditTheme(bool isLight) = 0;
  virtual void EnableSounds(bool on) = 0;
  virtual void EnableNotifications(bool on) = 0;
};

class OsAppContent {
 public:
  virtual ~OsAppContent() = default;
  virtual int AppIndex() const = 0;
  // The window's title, from the language table.
  virtual std::string Title() const = 0;
  // Runs each time the window's look is applied (first opening after a
  // close, a restyle of a window kept open); the app rebuilds its look.
  virtual void OnAppOpened(int /*appsDesignLevel*/, bool /*isLight*/) {}
  // Runs when the window really closes; the app resets its content.
  virtual void OnAppClosed() {}
  // Draws the client area: an ImGui child of `size` has been begun, with the
  // cursor at its top left.
  virtual void Draw(OsDesktop& desktop, ImVec2 size) = 0;
  // Every frame while the desktop is shown, open or not (a timer keeps running).
  virtual void Update(OsDesktop& /*desktop*/, float /*dt*/) {}
  virtual ImVec2 MinSize() const { return {380, 240}; }
};

using OsAppPtr = std::unique_ptr<OsAppContent>;
