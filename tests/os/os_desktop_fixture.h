// The in-game desktop with its own apps registered, for the desktop's tests.
#pragma once

#include <memory>

#include "os/ui/os_browser_app.h"
#include "os/ui/os_misc_apps.h"
#include "os/ui/os_preview.h"
#include "os/ui/os_settings_app.h"

// Registers five apps in its constructor, handing ownership of each to `os`. The `settings` and
// `browser` pointers are taken before the move and point at objects the desktop holds, so use them
// only while `os` lives.
struct OsDesktopApps {
  OsDesktopApps() {
    auto s = std::make_unique<OsSettingsApp>(os);
    settings = s.get();
    os.AddApp(std::move(s));
    auto b = std::make_unique<OsBrowserApp>();
    browser = b.get();
    os.AddApp(std::move(b));
    os.AddApp(std::make_unique<OsCalculatorApp>());
    os.AddApp(std::make_unique<OsMoviesApp>());
    os.AddApp(std::make_unique<OsWeatherApp>());
  }
  OSPreview os;
  OsSettingsApp* settings = nullptr;
  OsBrowserApp* browser = nullptr;
};
