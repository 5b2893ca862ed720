// The shapes of laptops, monitors and PCs worked out from their
// characteristic levels (a look's add values), apart from drawing them. The
// same numbers are design rules: a camera, speakers or a keypad that do not
// fit the laptop, and monitor corners too round for the side border, are
// reported, and the keypad and the corners are corrected in the given
// levels, so the stored design carries what was drawn.
//
// Add values come from saves, so every level is bounded first: a level
// outside its range reads as the built-in look's (0). Lengths are layout
// units of the preview.
#pragma once

#include <string>
#include <vector>

namespace DeviceGeometry {

// Laptop add values, in the designer's order.
enum LaptopAdd {
  kWidth = 0,
  kHeight = 1,
  kAngles = 2,
  kThickness = 3,
  kSideAngles = 4,
  kScreenWidth = 5,
  kScreenHeight = 6,
  kScreenTechnology = 7,
  kScreenResolution = 8,
  kScreenAngles = 9,
  kCamera = 10,
  kCameraStyle = 11,
  kKeypadSize = 12,
  kTrackpadSize = 13,
  kKeypadBacklight = 14,
  kTouchbar = 15,
  kSpeakers = 16,
  kUsbA = 17,
  kUsbC = 18,
  kHdmi = 19,
  kMiniJack = 20,
  kScreenBorder = 21,
  kLaptopAddCount = 22
};

// Geometry limits of the device looks.
inline constexpr int kScreenMaxWidth = 1200, kScreenMaxHeight = 675, kLaptopMaxWidth = 1220, kLaptopMaxHeight = 705;
inline constexpr int kMinBorderSize = 20, kMaxWidthLevel = 8, kMaxHeightLevel = 8, kMaxThicknessLevel = 10;
inline constexpr int kMaxAnglesLevel = 10, kMaxScreenSizeLevel = 10, kMaxScreenTechnologyLevel = 6;
inline constexpr int kMaxScreenAnglesLevel = 10, kMinScreenTextureSize = 150, kMaxScreenTextureSize = 900;
inline constexpr float kMaxKeypadWidth = 970.0f, kMaxTouchpadWidth = 500.0f, kMaxTouchpadHeight = 250.0f;
inline constexpr int kMinMonitorScreenWidth = 900, kMaxMonitorScreenWidth = 1200;
inline constexpr int kMinMonitorScreenHeight = 450, kMaxMonitorScreenHeight = 600;
inline constexpr int kMinMonitorSideBorder = 5, kMaxMonitorSideBorder = 50;
inline constexpr int kMinMonitorBottomBorder = 5, kMaxMonitorBottomBorder = 50;
// The screen's place in the lid: it sits this far above the lid's middle.
inline constexpr float kLaptopScreenY = 8.0f;
// How much higher than a plain camera the camera styles 1 to 3 sit.
inline constexpr float kLaptopAddCameraYs[4] = {0.0f, 0.0f, 0.0f, -22.0f};
// The speaker grilles' height in the top view.
inline constexpr float kSpeakerHeight = 300.0f;

struct Laptop {
  bool valid = false;  // 22 add values were given
  // Body (lid and deck), deck and lid thickness, corner multipliers of the
  // body and of the side profile (a larger multiplier draws smaller corners).
  float W = 0, H = 0, T = 0, L = 0, R = 1, S = 1;
  // Front view.
  float screenW = 0, screenH = 0;
  bool border = false;
  float borderInset = 0;
  float screenMultiplier = 100;
  float qualityAlpha = 1;  // the dull layer over a plain screen
  int textureWidth = kMinScreenTextureSize;
  int camera = 0;  // 0 none, 1 single, 2 double
  int cameraStyle = 0;
  bool cameraShown = false;
  float cameraY = 0;  // below the lid's top edge (negative)
  // Top view.
  float keypadW = 0, keypadAreaW = 0;
  bool touchbar = false;
  float trackpadW = 0, trackpadH = 0;
  bool speakers = false;
  float speakerW = 80, speakerX = 0;
  float keypadY = 0, trackpadY = 0;  // centres, from the deck's middle
  int keypadBacklight = 0;           // 0 none, 1 one colour, 2 two-colour gradient
  // Side view: visible ports.
  int usbA = 1, usbC = 1;
  bool hdmi = false, miniJack = false;
  float portsInset = 0;
  // Text keys of what does not fit, each once, in the order found.
  std::vector<std::string> problems;
};

// Works the laptop out from `add` (bounded in place; a keypad too wide for
// the body is lowered in place to the widest that fits).
Laptop ComputeLaptop(std::vector<int>& add);
// The laptop's design problems as the player reads them.
std::vector<std::string> LaptopIncompatibilities(std::vector<int>& add);

struct Monitor {
  float w = kMinMonitorScreenWidth, h = kMinMonitorScreenHeight;
  float c = kMaxMonitorSideBorder, d = kMaxMonitorBottomBorder;  // side (and top) border, bottom border
  float multiplier = 15;                                         // corner multiplier
  bool compatible = true;                                        // the corners fit the side border
  float qualityAlpha = 1;
  int textureWidth = 150;
  int camera = 0;  // 0 none, 1 one lens, 2 two
  float cameraY = 0;
  bool cameraOnTop = false;  // the border is too thin: the camera sits on the top edge
  bool ambient = false;
};
// Monitor add values: width, height, side and bottom border, corners,
// screen technology, resolution, camera and ambient light levels.
Monitor ComputeMonitor(std::vector<int>& add);

struct Pc {
  int type = 0;  // 0 standard, 1 mini, 2 all-in-one (drawn as its monitor)
  bool window = false, coolerBacklight = false, fansBacklight = false, ledPanel = false;
};
// PC add values: type, window, cooler backlight, fans backlight and LED panel levels.
Pc ComputePc(const std::vector<int>& add);

}  // namespace DeviceGeometry
