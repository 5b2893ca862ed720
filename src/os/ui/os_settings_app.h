// The in-game system's settings app (app 3): the dark theme, Wi-Fi,
// Bluetooth, sounds, notifications, night shift and the wallpaper choice.
// The theme and the wallpaper restyle the whole desktop; nothing is saved.
#pragma once

#include <array>

#include "os/ui/os_app_content.h"

class OSPreview;

class OsSettingsApp : public OsAppContent {
 public:
  enum Row { kDarkTheme, kWifi, kBluetooth, kSounds, kNotifications, kNightShift, kWallpapers, kRows };

  explicit OsSettingsApp(OSPreview& preview) : preview_(preview) {}
  int AppIndex() const override;
  std::string Title() const override;
  void OnAppOpened(int appsDesignLevel, bool isLight) override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;

  // A switch row changed to `on` (rows 0 to 5).
  void ToggleEnable(int id, bool on);
  // The wallpaper row: opens the wallpaper list.
  void ButtonClick(int id);
  void SelectWallpaper(int id);
  void CloseWallpaperSelection() { wallpaperList_ = false; }
  bool WallpaperListOpen() const { return wallpaperList_; }
  bool Toggle(int id) const { return id >= 0 && id < kRows && toggles_[static_cast<size_t>(id)]; }
  int CheckedWallpaper() const { return selWallpaper_; }

 private:
  void DrawRows(OsDesktop& desktop, ImVec2 size);
  void DrawWallpaperList(OsDesktop& desktop, ImVec2 size);

  OSPreview& preview_;
  std::array<bool, kRows> toggles_{false, true, true, true, true, false, false};
  bool isLight_ = true;
  int designLevel_ = 0;
  bool wallpaperList_ = false;
  int selWallpaper_ = -1;
};
