// The in-game system's window-only apps: the calculator (9), movies (10)
// and the weather (11). Each shows a still, pleasant page and does nothing
// more, as the scenery of the desktop.
#pragma once

#include "os/ui/os_app_content.h"

class OsCalculatorApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
};

class OsMoviesApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
};

class OsWeatherApp : public OsAppContent {
 public:
  int AppIndex() const override;
  std::string Title() const override;
  void Draw(OsDesktop& desktop, ImVec2 size) override;
};
