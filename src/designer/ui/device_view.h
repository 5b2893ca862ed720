// A laptop or PC on screen with its power buttons: the designer's preview
// and the product browser's device view both draw a device through this.
// It draws the look (zoomed to its screen when asked), lights a laptop's or
// an all-in-one's screen with the installed system, shows a standard or mini
// PC's system over the whole view, and draws the buttons that switch power,
// full screen, zoom and the laptop's views. The rules are DevicePower's.
//
// Without the in-game operating system a lit screen shows the system's boot
// picture and then its look; with `hooks.drawDesktop` the simulated desktop
// boots and draws itself into the screen instead.
#pragma once

#include <imgui.h>

#include <functional>

#include "designer/device_power.h"
#include "designer/ui/component_designs.h"

class DeviceView {
 public:
  struct Hooks {
    // Draws the running system into a lit screen (pixels, corner rounding).
    std::function<void(ImVec2 min, ImVec2 max, float rounding)> drawDesktop;
    // The screen came on (or shows another system): boot `os` on the
    // desktop; `pc` for a PC's system over the whole view. `power` is the
    // device's, for the desktop's own power button.
    std::function<void(const InstalledOs& os, bool pc, DevicePower& power)> bootDesktop;
  };
  Hooks hooks;

  // The system the device boots.
  void SetSystem(const InstalledOs& os);
  const InstalledOs& System() const { return os_; }

  // Draws `look` into the rectangle with its lit screen; `interactive`
  // passes the designer's drag handles through.
  void Draw(ComponentDesigns& look, DevicePower& power, ImVec2 min, ImVec2 max, float time, bool interactive = false);
  // The system a PC's power button booted, over the whole rectangle, with
  // its close button. Esc is the screen's to handle.
  void DrawPcSystem(DevicePower& power, ImVec2 min, ImVec2 max, float time);
  // The row of buttons at `at`, `h` high: full screen (or leave it), the
  // zoom inside full screen, power. `kind` is the product's (7 laptop, 9 PC).
  // Answers the width taken.
  float Buttons(DevicePower& power, int kind, int pcType, ImVec2 at, float h);
  // The laptop's view tabs (front, top, side, back, box); answers the width.
  static float ViewTabs(ComponentDesigns& look, ImVec2 at, float h);

 private:
  void DrawScreen(DevicePower& power, ImVec2 min, ImVec2 max, float rounding, float time, bool pc = false);

  InstalledOs os_;
  ComponentDesigns osLook_;
  float zoom_ = 0.0f;
  ImVec2 screenOffset_{0, 0};  // the screen's centre from the look's, as a share of its size
  bool wasLaptopOn_ = false;
  // The frame the desktop was last drawn in and the system it booted.
  int desktopFrame_ = -10;
  InstalledOs desktopOs_;
  bool desktopPc_ = false;
};
