// The power buttons of a laptop or PC and the full-screen view of a device,
// as the designer's preview and the product browser's device view both use
// them: a laptop or an all-in-one lights its own screen (on until switched
// off), a standard or mini PC boots its system over the whole view until it
// is closed. Full screen hides the panels around the device; inside it a
// laptop or an all-in-one can be zoomed until only its screen shows.
//
// This holds the state and its rules; the drawing is DeviceView's
// (designer/ui/device_view.h) and the screens say through the hooks what a
// press means for them (parts missing, a game test to stop).
#pragma once

#include <functional>
#include <string>

class DevicePower {
 public:
  struct Hooks {
    std::function<bool()> canPower;           // unset: always; the designer needs every part chosen
    std::function<bool()> fullScreenAllowed;  // entering only; unset: always
    std::function<void()> switchedOn;         // a screen came on or a PC booted: read its system
    std::function<void()> switchedOff;        // a screen went off: stop a running game test
  };
  Hooks hooks;

  // Seconds after a full-screen switch during which another is refused.
  float fullScreenCooldownSeconds = 0.0f;

  bool laptopOn = false;
  bool monitorOn = false;
  bool pcPreviewOn = false;
  bool fullScreen = false;
  bool laptopFullScreen = false;
  bool monitorFullScreen = false;
  float fullScreenCooldown = 0.0f;
  // Seconds since the shown system started (its boot picture comes first).
  float bootTime = 0.0f;
  // The power buttons' fade: 30/255 off, 100/255 on, over a quarter second.
  float laptopButtonAlpha = kOffAlpha;
  float monitorButtonAlpha = kOffAlpha;
  static constexpr float kOffAlpha = 30.0f / 255.0f;
  static constexpr float kOnAlpha = 100.0f / 255.0f;
  static constexpr float kBootSeconds = 2.5f;

  void ClickLaptopPowerButton();
  void ClickMonitorPowerButton();
  void ClickPcPowerButton();
  // Closes the system booted over the view by a PC's power button.
  void ClosePcPreview();
  // The full-screen switch: leaves a zoom first; answers whether it did anything.
  bool FullScreen();
  void FullScreenEvent(bool on);
  void ClickLaptopFullScreen();
  void ClickMonitorFullScreen();
  // Switches the laptop and monitor screens off (a page or product change).
  void SwitchScreensOff();
  // Leaves every layer: zoom, full screen, the PC's system, lit screens.
  void Reset();
  // Per frame: the cooldown, the boot clock and the button fades.
  void Update(float dt);
  bool ScreenOn() const { return laptopOn || monitorOn || pcPreviewOn; }
  bool Booting() const { return ScreenOn() && bootTime < kBootSeconds; }

 private:
  bool CanPower() const { return !hooks.canPower || hooks.canPower(); }
  // Switches a laptop's or an all-in-one's screen on or off.
  void Toggle(bool& screen);
};

// The operating system installed on a device: the part in its system slot,
// the player's own (company -1) or a rival's from the market catalogue.
struct InstalledOs {
  bool found = false;
  std::string name, series, version;
  std::string design;  // the player's own system's look; a rival's shows the kind's own
  int company = -1;
  int number = -1;  // the system's number among its maker's
  bool operator==(const InstalledOs&) const = default;
};
InstalledOs FindInstalledOs(int company, int number);
// The series and version of a system named "series words version".
void SplitOsName(const std::string& name, std::string& series, std::string& version);
