// What the store, antivirus, calendar, file explorer and e-mail windows of
// the in-game system share: each reads its level from the desktop at the
// first frame after its window opens (the opened hook brings no desktop) and
// draws in the system's font. An app fills in Opened, DrawClient and Tick.
#pragma once

#include "os/ui/os_app_content.h"

class OsLevelledApp : public OsAppContent {
 public:
  void OnAppOpened(int /*appsDesignLevel*/, bool /*isLight*/) override { opening_ = true; }
  void Update(OsDesktop& desktop, float dt) final {
    ApplyOpening(desktop);
    Tick(dt);
  }
  void Draw(OsDesktop& desktop, ImVec2 size) final {
    ApplyOpening(desktop);
    const OsAppStyle& s = desktop.Style();
    if (s.font) ImGui::PushFont(s.font);
    DrawClient(s, size);
    if (s.font) ImGui::PopFont();
  }

 protected:
  // The window has opened: the app reads its level (and look) from `desktop`.
  virtual void Opened(OsDesktop& desktop) = 0;
  virtual void DrawClient(const OsAppStyle& s, ImVec2 size) = 0;
  // The app's timers, every frame while the desktop is shown.
  virtual void Tick(float /*dt*/) {}

 private:
  void ApplyOpening(OsDesktop& desktop) {
    if (!opening_) return;
    opening_ = false;
    Opened(desktop);
  }
  bool opening_ = true;
};
