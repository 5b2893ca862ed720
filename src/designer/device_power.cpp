// Device power buttons and full screen; see device_power.h.
#include "designer/device_power.h"

#include <algorithm>

#include "state/data.h"
#include "state/variables.h"

namespace {
// Holds the power, zoom and full-screen state of a device view and looks up the operating system
// it shows. Button presses flip the flags and restart the boot clock, then call a hook so that the
// owner can react; Update moves the clocks and fades along each frame. Zooming in presses the
// power button when the screen is dark, and leaving full screen drops both zooms. FindInstalledOs
// stands apart from that state and fills its record from the store or the market catalogue.
constexpr int kOS = 6;
constexpr float kFadeSeconds = 0.25f;

// Moves `alpha` towards `target` by a fixed speed, so a full fade takes kFadeSeconds; the min and
// max stop it on the target instead of overshooting. A frame of 0.05 s covers a fifth of the way.
float Fade(float alpha, float target, float dt) {
  const float step = (DevicePower::kOnAlpha - DevicePower::kOffAlpha) * dt / kFadeSeconds;
  return alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step);
}
}  // namespace

void DevicePower::Toggle(bool& screen) {
  // The check guards switching off as well as on, which is why SwitchScreensOff needs a fallback.
  if (!CanPower()) return;
  screen = !screen;
  bootTime = 0.0f;
  // The flag is flipped before this choice, so the hook that runs already sees the new state.
  const std::function<void()>& hook = screen ? hooks.switchedOn : hooks.switchedOff;
  if (hook) hook();
}

void DevicePower::ClickLaptopPowerButton() { Toggle(laptopOn); }

void DevicePower::ClickMonitorPowerButton() { Toggle(monitorOn); }

void DevicePower::ClickPcPowerButton() {
  if (!CanPower()) return;
  bootTime = 0.0f;
  // A second press does not switch off: it restarts the boot and calls the hook again.
  // ClosePcPreview is what ends it.
  pcPreviewOn = true;
  if (hooks.switchedOn) hooks.switchedOn();
}

void DevicePower::ClosePcPreview() {
  // Returning early keeps switchedOff from running when nothing was open, so Reset can call this
  // unconditionally.
  if (!pcPreviewOn) return;
  pcPreviewOn = false;
  if (hooks.switchedOff) hooks.switchedOff();
}

bool DevicePower::FullScreen() {
  if (fullScreenCooldown > 0.0f) return false;
  // The screen may refuse to enter full screen, never to leave it: a view
  // with no way out would hold the player.
  if (!fullScreen && hooks.fullScreenAllowed && !hooks.fullScreenAllowed()) return false;
  // Leaving a zoom counts as a handled press but starts no cooldown, so full screen itself can be
  // left right after.
  if (monitorFullScreen) {
    ClickMonitorFullScreen();
    return true;
  }
  if (laptopFullScreen) {
    ClickLaptopFullScreen();
    return true;
  }
  FullScreenEvent(!fullScreen);
  fullScreenCooldown = fullScreenCooldownSeconds;
  return true;
}

void DevicePower::FullScreenEvent(bool on) {
  fullScreen = on;
  if (!on) laptopFullScreen = monitorFullScreen = false;
}

void DevicePower::ClickLaptopFullScreen() {
  laptopFullScreen = !laptopFullScreen;
  // This press goes through CanPower too, so the zoom can be on while the screen stays dark.
  if (laptopFullScreen && !laptopOn) ClickLaptopPowerButton();
}

void DevicePower::ClickMonitorFullScreen() {
  monitorFullScreen = !monitorFullScreen;
  if (monitorFullScreen && !monitorOn) ClickMonitorPowerButton();
}

void DevicePower::SwitchScreensOff() {
  if (laptopOn) ClickLaptopPowerButton();
  if (monitorOn) ClickMonitorPowerButton();
  // A missing part no longer stops the switch-off.
  if (laptopOn || monitorOn) {
    // Reached when CanPower refused the presses above. Both flags are cleared directly and the
    // hook runs once, whereas two accepted presses run it twice.
    laptopOn = monitorOn = false;
    if (hooks.switchedOff) hooks.switchedOff();
  }
}

void DevicePower::Reset() {
  SwitchScreensOff();
  ClosePcPreview();
  FullScreenEvent(false);
  // Without this, a switch made just before the reset would still block the next one.
  fullScreenCooldown = 0.0f;
}

void DevicePower::Update(float dt) {
  // A long stall counts as one second at most, and a negative step as none.
  dt = std::clamp(dt, 0.0f, 1.0f);
  fullScreenCooldown = std::max(0.0f, fullScreenCooldown - dt);
  if (ScreenOn()) bootTime = std::min(bootTime + dt, 3600.0f);
  laptopButtonAlpha = Fade(laptopButtonAlpha, laptopOn ? kOnAlpha : kOffAlpha, dt);
  monitorButtonAlpha = Fade(monitorButtonAlpha, monitorOn ? kOnAlpha : kOffAlpha, dt);
}

InstalledOs FindInstalledOs(int company, int number) {
  InstalledOs os;
  os.company = company;
  os.number = number;
  const std::string n = std::to_string(number);
  if (company < 0) {
    // Early returns leave `found` false, with only the company and number filled in.
    if (number < 0 || number >= Data::GetInt("OSAmount", 0)) return os;
    os.name = Data::GetString("OSName" + n, "");
    const std::vector<std::string> names = Data::GetStringArray("OSNames");
    const int series = Data::GetInt("OSSeries" + n, 0);
    // A series index outside the list gives an empty series instead of reading past its end.
    os.series = series >= 0 && series < static_cast<int>(names.size()) ? names[static_cast<size_t>(series)] : "";
    os.version = Data::GetString("OSVersionName" + n, "");
    os.design = Data::GetString("OSDesign" + n, "");
  } else {
    if (company >= Data::COMPANY_COUNT || number < 0 || number >= Data::GetComponentsNumber(kOS, company)) return os;
    os.name = Data::GetNewComponent(kOS, company, number).name;
    SplitOsName(os.name, os.series, os.version);
  }
  os.found = true;
  return os;
}

void SplitOsName(const std::string& name, std::string& series, std::string& version) {
  // Cuts at the last space: "Alpha Beta 10" gives "Alpha Beta" and "10". A name without a space is
  // all version. `series` must not be the same string as `name`, because it is written before the
  // version is cut out.
  const size_t space = name.rfind(' ');
  series = space == std::string::npos ? "" : name.substr(0, space);
  version = space == std::string::npos ? name : name.substr(space + 1);
}
