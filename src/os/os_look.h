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

// The look of a system from its stored arrays: `additionalValues` are its 28
// characteristic levels, `designValues` and `colors` its look's choices and
// colours. Everything is bounded as it is read: a choice, level or
// wallpaper outside its range takes the built-in look's value, so a damaged
// save or rival record still gives a system that can be shown.
OsLook MakeOsLook(const std::string& title, const std::vector<int>& additionalValues,
                  const std::vector<int>& designValues, const std::vector<Color>& colors, int companyLogo);
// The player's operating system number `n` (its name, look and levels as
// stored); a number that names no system gives the built-in look.
OsLook PlayerOsLook(int n);
// Rival `company`'s released system number `n` of the market catalogue,
// drawn with the rival's look and logo.
OsLook RivalOsLook(int company, int n);
