// Laptop, monitor and PC shapes from their levels; see device_geometry.h.
#include "designer/device_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "state/custom_debug.h"
#include "state/data.h"
#include "state/language_controller.h"

namespace DeviceGeometry {

namespace {

// Add value `i` of `add` held to 0..`top`: a level outside it reads as 0.
int Bound(std::vector<int>& add, size_t i, int top) {
  // A missing value reads as 0 without growing the array, while a value out of range is also
  // overwritten in the caller's array.
  if (i >= add.size()) return 0;
  if (add[i] < 0 || add[i] > top) add[i] = 0;
  return add[i];
}

// The highest level of a characteristic, as the divisor of a share; a
// characteristic with a single level (or no database) counts as level 0 of 1.
float MaxLevel(int kind, int characteristic) {
  // A result of 0 means there is no level to divide by; callers test for it before computing a
  // share.
  const int m = Data::ComponentMaxLevel(kind, characteristic);
  return m > 0 ? static_cast<float>(m) : 0.0f;
}

void AddOnce(std::vector<std::string>& list, const char* key) {
  if (std::find(list.begin(), list.end(), key) == list.end()) list.emplace_back(key);
}

// Level 4 gives the full 970 and a level less takes 30 off, down to 850 at level 0.
float KeypadWidth(int level) { return kMaxKeypadWidth - 30.0f * static_cast<float>(4 - level); }

}  // namespace

// Works in a fixed order: levels are bounded first, then the body is sized, the screen is fitted
// to the body, the camera to the room left above the screen, and the deck parts to the body. The
// ports depend only on the port counts and the corner multiplier.
Laptop ComputeLaptop(std::vector<int>& add) {
  Laptop g;
  // A short array returns the default shape with valid false and leaves the levels untouched, so
  // callers need to look at valid before using the sizes.
  if (add.size() < static_cast<size_t>(kLaptopAddCount)) {
    CustomDebug::Log(add.empty() ? "Add values is null" : "Add values too short");
    return g;
  }
  g.valid = true;
  // Levels a save may hold out of range read as the built-in look's.
  const int wl = Bound(add, kWidth, kMaxWidthLevel - 1), hl = Bound(add, kHeight, kMaxHeightLevel - 1);
  const int angles = Bound(add, kAngles, kMaxAnglesLevel - 1), thick = Bound(add, kThickness, kMaxThicknessLevel - 1);
  const int side = Bound(add, kSideAngles, kMaxAnglesLevel - 1);
  const int sw = Bound(add, kScreenWidth, kMaxScreenSizeLevel - 1),
            sh = Bound(add, kScreenHeight, kMaxScreenSizeLevel - 1);
  const int tech = Bound(add, kScreenTechnology, kMaxScreenTechnologyLevel - 1);
  const float resMax = MaxLevel(7, 10);
  // The top comes from the database, not from a constant, so the same stored level can be in range
  // or not depending on the characteristic's highest level.
  const int res = Bound(add, kScreenResolution, static_cast<int>(resMax));
  const int screenAngles = Bound(add, kScreenAngles, kMaxScreenAnglesLevel);
  const int camera = Bound(add, kCamera, 2), style = Bound(add, kCameraStyle, 4);
  // The result is dropped because only the correction in place matters: the keypad code below
  // reads add[kKeypadSize] directly.
  Bound(add, kKeypadSize, 4);
  const int track = Bound(add, kTrackpadSize, 4);
  g.keypadBacklight = Bound(add, kKeypadBacklight, 2);
  g.touchbar = Bound(add, kTouchbar, 1) != 0;
  const int speakers = Bound(add, kSpeakers, 99);
  const int usbA = Bound(add, kUsbA, 99), usbC = Bound(add, kUsbC, 99), hdmi = Bound(add, kHdmi, 99),
            jack = Bound(add, kMiniJack, 99);
  const int borderLevel = Bound(add, kScreenBorder, 4);

  // The top level gives the full size and lower ones shrink it: width level 7 is 1220, level 0 is
  // 1220 - 15 * 7 = 1115.
  g.W = static_cast<float>(kLaptopMaxWidth - 15 * (kMaxWidthLevel - 1 - wl));
  g.H = static_cast<float>(kLaptopMaxHeight - 8 * (kMaxHeightLevel - 1 - hl));
  // A higher thickness level makes a thinner laptop: T runs from 28.25 at level 0 to 12.5 at level
  // 9.
  g.T = (static_cast<float>(kMaxThicknessLevel - 1 - thick) * 3.5f + 25.0f) * 0.5f;
  g.L = static_cast<float>(kMaxThicknessLevel - 1 - thick) * 1.5f + 20.0f;
  // The two corner multipliers run in opposite directions: R rises from 1 to 4 with its level, S
  // falls from 5 to 1.
  g.R = static_cast<float>(angles) / static_cast<float>(kMaxAnglesLevel - 1) * 3.0f + 1.0f;
  g.S = static_cast<float>(side) / static_cast<float>(kMaxAnglesLevel - 1) * -4.0f + 5.0f;

  // Front: the screen within the lid, its border, corners and picture.
  const int wmax = kScreenMaxWidth - 20 * (kMaxScreenSizeLevel - 1 - sw);
  const int hmax = kScreenMaxHeight - 12 * (kMaxScreenSizeLevel - 1 - sh);
  // The body caps the screen: a 1115 wide body holds at most 1095, even at the top screen level of
  // 1200.
  g.screenW = wmax < 0 ? 0.0f : std::min(g.W - kMinBorderSize, static_cast<float>(wmax));
  // The screen's offset from the middle is taken off twice because it uses up room on one side
  // only. A 705 high body therefore holds 705 - 20 - 16 = 669.
  g.screenH =
      hmax < 0 ? 0.0f : std::min(g.H - kMinBorderSize - 2.0f * std::abs(kLaptopScreenY), static_cast<float>(hmax));
  g.border = borderLevel != 0;
  // Levels 1 to 4 give insets of 10, 7, 4 and 1.
  g.borderInset = g.border ? static_cast<float>(13 - 3 * borderLevel) : 0.0f;
  g.screenMultiplier = screenAngles == 0
                           ? 100.0f
                           : static_cast<float>(screenAngles) / static_cast<float>(kMaxScreenAnglesLevel) * 3.0f + 1.0f;
  g.qualityAlpha = 1.0f - static_cast<float>(tech) / static_cast<float>(kMaxScreenTechnologyLevel - 1);
  const float resShare = resMax > 0 ? static_cast<float>(res) / resMax : 0.0f;
  // The share spans 150 to 900, so half the highest resolution level gives 525.
  g.textureWidth = static_cast<int>(resShare * static_cast<float>(kMaxScreenTextureSize - kMinScreenTextureSize)) +
                   kMinScreenTextureSize;
  // The camera: a plain one needs room above the screen; the other styles
  // sit at their own height and always fit.
  g.camera = camera == 0 ? 0 : camera == 1 ? 1 : 2;
  g.cameraStyle = style;
  g.cameraShown = camera != 0;
  if (g.cameraShown) {
    // Half the gap above the screen, as a negative offset. A plain camera needs y of -30 or lower,
    // which means a body at least 70 higher than the screen.
    const float y = (g.H - g.screenH - 10.0f) * -0.5f;
    if (y > -30.0f && style == 0) {
      g.cameraShown = false;
      AddOnce(g.problems, "incompatibility.laptop_camera");
    }
    // Style 4 has a fixed height and must stay out of the table lookup, since kLaptopAddCameraYs
    // ends at index 3.
    if (style == 0)
      g.cameraY = y * 0.5f;
    else if (style != 4)
      g.cameraY = y + kLaptopAddCameraYs[style];
    else
      g.cameraY = -12.0f;
  }

  // Top: keypad, touchbar, trackpad and speakers on the deck.
  const auto setKeypad = [&](float width) {
    g.keypadW = width;
    g.keypadAreaW = width - 10.0f;
  };
  setKeypad(KeypadWidth(add[kKeypadSize]));
  g.trackpadW = kMaxTouchpadWidth - 40.0f * static_cast<float>(4 - track);
  g.trackpadH = kMaxTouchpadHeight - 15.0f * static_cast<float>(4 - track);
  // The free strip on either side of the keypad. A 1220 wide body with the widest keypad leaves
  // (1220 - 960) / 2 = 130, enough for the wide grilles; a strip of 100 to just under 120 gets the
  // narrow ones.
  const float e = (g.W - g.keypadAreaW) * 0.5f;
  if (speakers > 2) {
    if (e < 100.0f) {
      AddOnce(g.problems, "incompatibility.laptop_speakers");
    } else {
      g.speakers = true;
      g.speakerW = e < 120.0f ? 60.0f : 80.0f;
    }
  }
  g.speakerX = g.keypadAreaW * 0.5f + e * 0.5f;
  if (e < 10.0f) {
    AddOnce(g.problems, "incompatibility.laptop_keypad_size");
    while (add[kKeypadSize] > 0) {
      --add[kKeypadSize];
      setKeypad(KeypadWidth(add[kKeypadSize]));
      if ((g.W - g.keypadAreaW) * 0.5f >= 10.0f) break;
    }
  }
  // Vertical fit: the trackpad gives way first, then the keypad.
  float f = g.trackpadH;
  // The 50 held back is the 35 above the keypad and the 15 below the trackpad used in the
  // positions further down.
  const float room = g.H - 50.0f;
  float free = room - f;
  for (int j = 0; free < 45.0f && j < track; ++j) {
    g.trackpadH = kMaxTouchpadHeight - static_cast<float>(75 - 15 * track) - 15.0f * static_cast<float>(j);
    f -= 15.0f;
    free = room - f;
  }
  // The second shrink stops after four steps, so a laptop that still does
  // not fit is reported instead of getting a trackpad of no height.
  for (int j = 0; free < 45.0f && j < 4; ++j) {
    g.trackpadH = kMaxTouchpadHeight - 70.0f - 10.0f * static_cast<float>(j);
    f -= 5.0f;
    free = room - f;
  }
  if (free < 45.0f) {
    AddOnce(g.problems, "incompatibility.laptop_keypad_size");
    for (int j = 0; j < add[kKeypadSize]; ++j)
      setKeypad(kMaxKeypadWidth - static_cast<float>(150 - 30 * add[kKeypadSize]) - 30.0f * static_cast<float>(j));
  }
  // The free height is split into three equal gaps. With H 705 and a trackpad of 250, free is 405
  // and t is 135, which puts keypadY at 182.5 and trackpadY at -77.5.
  const float t = free / 3.0f;
  g.keypadY = g.H * 0.5f - 35.0f - t;
  g.trackpadY = t + g.trackpadH * 0.5f - g.H * 0.5f + 15.0f;

  // Side: the ports the motherboard gives.
  g.portsInset = 90.0f / g.R;
  const int half = static_cast<int>(std::ceil(static_cast<float>(usbC) * 0.5f));
  // When both USB kinds round up, one A port is taken back so that the pair does not show one too
  // many.
  const int oddBoth = (usbA % 2 == 1 && half % 2 == 1) ? 1 : 0;
  g.usbA = std::clamp(static_cast<int>(std::ceil(static_cast<float>(usbA + 1) * 0.5f)) - oddBoth, 1, 4);
  g.usbC = std::clamp(half, 1, 3);
  int n = g.usbA + g.usbC;
  const int limit = static_cast<int>(std::ceil(static_cast<float>(usbA + usbC + hdmi + jack + 1) * 0.5f));
  // HDMI takes a remaining place before the jack. With one port of each kind, the limit is ceil(5
  // / 2) = 3 and the two USB ports use 2, so HDMI shows and the jack does not.
  if (n < limit && hdmi > 0) {
    g.hdmi = true;
    ++n;
  }
  g.miniJack = n < limit && jack > 0;
  return g;
}

// Runs the full computation, so the caller's levels are corrected here as well, not only read.
std::vector<std::string> LaptopIncompatibilities(std::vector<int>& add) {
  std::vector<std::string> out;
  for (const std::string& key : ComputeLaptop(add).problems) out.push_back(LanguageController::GetCapString(key));
  return out;
}

Monitor ComputeMonitor(std::vector<int>& add) {
  Monitor g;
  // Bounds a level in place and gives its share of the highest level, or 0 when there is no
  // highest level.
  const auto level = [&](size_t i, int characteristic, float& share) {
    const float m = MaxLevel(8, characteristic);
    const int v = Bound(add, i, static_cast<int>(m));
    share = m > 0 ? static_cast<float>(v) / m : 0.0f;
    return v;
  };
  float s0, s1, s2, s3, s4, s5, s6;
  const int a0 = level(0, 0, s0), a1 = level(1, 1, s1), a2 = level(2, 2, s2), a3 = level(3, 3, s3);
  const int a4 = level(4, 4, s4);
  // Called for the share and the correction in place; the level itself is not needed.
  level(5, 5, s5);
  level(6, 6, s6);
  const auto divided = [](int product, int characteristic) {
    const float m = MaxLevel(8, characteristic);
    return m > 0 ? static_cast<float>(product) / m : 0.0f;
  };
  g.w = divided(a0 * (kMaxMonitorScreenWidth - kMinMonitorScreenWidth), 0) + kMinMonitorScreenWidth;
  g.h = divided(a1 * (kMaxMonitorScreenHeight - kMinMonitorScreenHeight), 1) + kMinMonitorScreenHeight;
  // Borders shrink as their level rises, from 50 at level 0 to 5 at the highest.
  g.c = kMaxMonitorSideBorder - divided(a2 * (kMaxMonitorSideBorder - kMinMonitorSideBorder), 2);
  g.d = kMaxMonitorBottomBorder - divided(a3 * (kMaxMonitorBottomBorder - kMinMonitorBottomBorder), 3);
  if (a4 != 0) {
    g.multiplier = s4 * 4.0f + 2.0f;
    // A smaller multiplier means rounder corners, which need a wider border. At a quarter of the
    // top level the multiplier is 3 and the border must be at least 8.33, so a border of 5 falls
    // back to level 0 and multiplier 15.
    if (g.c < 25.0f / g.multiplier) {
      // Corners rounder than the side border can hold are not built.
      add[4] = 0;
      g.compatible = false;
      g.multiplier = 15.0f;
    }
  }
  g.qualityAlpha = 1.0f - s5;
  g.textureWidth = static_cast<int>(s6 * 750.0f) + 150;
  g.camera = add.size() > 7 ? (add[7] == 1 ? 1 : add[7] == 2 ? 2 : 0) : 0;
  if (g.camera > 0) {
    g.cameraOnTop = g.c < 15.0f;
    // Within the border the camera sits at its middle, -25 for a border of 50; on top it clears
    // the border by 10, so -15 for a border of 5.
    g.cameraY = g.cameraOnTop ? -10.0f - g.c : -g.c * 0.5f;
  }
  g.ambient = add.size() > 8 && add[8] != 0;
  return g;
}

// Takes the levels as const and corrects nothing: missing values read as 0, and a type other than
// 0 or 2 becomes a mini PC.
Pc ComputePc(const std::vector<int>& add) {
  Pc g;
  const auto at = [&](size_t i) { return i < add.size() ? add[i] : 0; };
  g.type = at(0) == 2 ? 2 : at(0) == 0 ? 0 : 1;
  // The cooler and fan lights are read only for a standard case with a window; the LED panel below
  // applies to all types.
  if (g.type == 0 && at(1) != 0) {
    g.window = true;
    g.coolerBacklight = at(2) != 0;
    g.fansBacklight = at(3) != 0;
  }
  g.ledPanel = at(4) != 0;
  return g;
}

}  // namespace DeviceGeometry
