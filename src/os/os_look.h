// Everything the in-game operating system needs to show one system: the
// player's own design or a rival's released one. The designer and the
// product screens fill it from the stored product; the desktop reads it and
// keeps nothing else. Values come from saves and rival records, so the
// desktop bounds every index it reads before it draws.
#pragma once

#include <string>
#include <vector>

#include "state/value_types.h"

namespace OsApps {
// App index k is the system's characteristic 16 + k.
inline constexpr int kClock = 0;
inline constexpr int kFiles = 1;
inline constexpr int kBrowser = 2;
inline constexpr int kSettings = 3;
inline constexpr int kEmail = 4;
inline constexpr int kCalendar = 5;
inline constexpr int kAppStore = 6;
inline constexpr int kMusic = 7;
inline constexpr int kAntivirus = 8;
inline constexpr int kCalculator = 9;
inline constexpr int kMovies = 10;
inline constexpr int kWeather = 11;
inline constexpr int kCount = 12;
// Behind the taskbar's last button: the game tester of a laptop or PC.
inline constexpr int kGameTester = 12;
}  // namespace OsApps

struct OsLook {
  std::string title;           // series, a blank, version
  int appsDesignLevel = 0;     // 0..2: icon set and app look
  int windowDesignLevel = 0;   // window frame look
  int taskbarDesignLevel = 0;  // 0..6: taskbar, start panel, banner, widgets
  int widgetsLevel = 0;        // widgets shown
  bool darkThemeAvailable = false;
  int wallpapersAvailable = 0;  // highest wallpaper index offered
  std::vector<int> appLevels;   // by app index; 0 = absent (apps 0..3 always present)
  bool isLight = true;
  int wallpaper = 0;  // below 0 keeps the current wallpaper
  int font = 0;
  int logo = 0;  // 0 the company's logo, else built-in system logo logo - 1
  int companyLogo = -1;
  float logoGradientAngle = 0.0f;
  Color wallpaperColor{1, 1, 1, 1};
  Color backgroundElementsColor{1, 1, 1, 1};
  Color textAndIconsColor{0, 0, 0, 1};
  Color logoColor1{0.2f, 0.5f, 1, 1};
  Color logoColor2{0.6f, 0.2f, 1, 1};
  int animationsLevel = 0;  // 0 instant, 1 fades and zooms, 2 also the wallpaper zoom
  int installLevel = 0;
  int loginLevel = 0;
};
