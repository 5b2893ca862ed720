// The in-game system's gallery pictures; see os_gallery.h.
#include "os/ui/os_gallery.h"

#include <algorithm>
#include <iterator>

#include "os/ui/game_tester_gallery.h"
#include "os/ui/os_apps2_gallery.h"
#include "os/ui/os_apps_gallery.h"
#include "os/ui/os_browser_app.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_settings_app.h"

namespace OsGallery {

const char* const kNames[] = {"os-desktop-0", "os-desktop-1", "os-desktop-2", "os-desktop-3",
                              "os-desktop-4", "os-desktop-5", "os-desktop-6", "os-installer",
                              "os-login",     "os-settings",  "os-browser"};
const int kCount = static_cast<int>(std::size(kNames));

namespace {
// A rich demo system: every app present, the given taskbar variant.
OsLook DemoLook(int taskbar) {
  OsLook look;
  look.title = "Nimbus OS 3";
  look.taskbarDesignLevel = taskbar;
  look.appsDesignLevel = taskbar % 3;
  look.windowDesignLevel = std::min(5, taskbar);
  look.widgetsLevel = 2 + taskbar % 3;
  look.darkThemeAvailable = true;
  look.wallpapersAvailable = 5;
  OSPreview::ApplyWallpaper(look, taskbar % OSPreview::kWallpapers, true);
  look.logo = 1 + taskbar % 4;
  look.logoColor1 = {0.15f, 0.55f, 1.0f, 1};
  look.logoColor2 = {0.62f, 0.25f, 0.95f, 1};
  look.logoGradientAngle = 35.0f;
  look.installLevel = taskbar % OSPreview::kInstallScreens;
  look.loginLevel = taskbar % OSPreview::kLogInScreens;
  look.appLevels.assign(OsApps::kCount, 1);
  look.appLevels[OsApps::kBrowser] = 3;
  return look;
}

// The real desktop in the richest taskbar variant, full screen, in the
// given apps design and theme, every app at its richest as in its demo.
void ShowDemoDesktop(OSPreview& os, int design, bool isLight) {
  OsLook look = DemoLook(6);
  look.appLevels.assign(OsApps::kCount, 3);
  look.appsDesignLevel = design;
  look.isLight = isLight;
  OSPreview::ApplyWallpaper(look, look.wallpaper, isLight);
  os.InitializeOS(look);
  os.OpenFullScreen();
  os.OpenDefaultPreview();
}

// Opens window `index` in the middle of the desktop, `size` canvas units.
void OpenCentred(OSPreview& os, int index, ImVec2 size) {
  os.OpenApp(index, false);
  os.MutableWindow(index).pos = ImVec2(0, 0);
  os.MutableWindow(index).size = size;
}
}  // namespace

bool HasApp(const std::string& name) {
  return OsAppsGallery::IsState(name) || OsApps2Gallery::IsState(name) || GameTesterGallery::IsState(name);
}

bool ShowApp(OSPreview& os, const std::string& name) {
  if (GameTesterGallery::IsState(name)) {
    // The desktop's own tester window shows the game's tester, which the
    // demo sets up once the window is open (a new system stops a test).
    ShowDemoDesktop(os, 2, true);
    if (!os.Content(OsApps::kGameTester)) return false;
    OpenCentred(os, OsApps::kGameTester, ImVec2(1000, 640));
    return GameTesterGallery::Prepare(name);
  }
  int design = 2;
  bool isLight = true;
  OsAppPtr app;
  if (OsAppsGallery::IsState(name) && OsAppsGallery::Prepare(name)) app = OsAppsGallery::TakeFirstApp(design, isLight);
  if (OsApps2Gallery::IsState(name) && OsApps2Gallery::Prepare(name)) app = OsApps2Gallery::TakeApp(design, isLight);
  if (!app) return false;
  ShowDemoDesktop(os, design, isLight);
  // The window opens first and the demo takes its place after, so opening
  // does not reset the demo (a paused player would go back to its start).
  const int index = app->AppIndex();
  OpenCentred(os, index, ImVec2(900, 600));
  os.AddApp(std::move(app));
  return os.Window(index).shown;
}

bool Has(const std::string& name) {
  return std::any_of(kNames, kNames + kCount, [&](const char* n) { return name == n; });
}

bool Show(OSPreview& os, const std::string& name) {
  if (!Has(name)) return false;
  int variant = 6;
  if (name.rfind("os-desktop-", 0) == 0) variant = name.back() - '0';
  if (name == "os-installer") variant = 1;
  if (name == "os-login") variant = 2;
  if (name == "os-settings") variant = 0;
  if (name == "os-browser") variant = 5;
  os.InitializeOS(DemoLook(variant));
  os.OpenFullScreen();
  if (name == "os-installer") {
    os.OpenOsInstallPanel();
    return true;
  }
  if (name == "os-login") {
    os.OpenLogInPage();
    return true;
  }
  os.OpenDefaultPreview();
  if (name == "os-settings") {
    os.OpenApp(OsApps::kWeather, false);
    os.OpenApp(OsApps::kSettings, false);
    os.MutableWindow(OsApps::kWeather).pos = ImVec2(-260, -60);
    os.MutableWindow(OsApps::kSettings).pos = ImVec2(120, 20);
  } else if (name == "os-browser") {
    os.OpenApp(OsApps::kBrowser, false);
    os.MutableWindow(OsApps::kBrowser).pos = ImVec2(-80, 0);
    os.MutableWindow(OsApps::kBrowser).size = ImVec2(980, 560);
  } else {
    // A window or two, and the banner on the richest variant.
    os.OpenApp(OsApps::kCalculator, false);
    os.MutableWindow(OsApps::kCalculator).pos = ImVec2(-380, -40);
    os.MutableWindow(OsApps::kCalculator).size = ImVec2(420, 520);
    if (variant % 2 == 0) {
      os.OpenApp(OsApps::kMovies, false);
      os.MutableWindow(OsApps::kMovies).pos = ImVec2(120, 10);
    } else {
      os.OpenApp(OsApps::kWeather, false);
      os.MutableWindow(OsApps::kWeather).pos = ImVec2(140, 10);
    }
    if (variant == 6) os.ShowNotification("Alarm", "Team meeting at 10:30", OsApps::kClock, false, false, nullptr);
    if (variant == 3) os.ClickStartPanel();
  }
  return true;
}

}  // namespace OsGallery
