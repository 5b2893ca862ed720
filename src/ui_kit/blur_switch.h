// Background blur switches. Panels of the game can show a translucent blurred
// picture of what lies behind them, or a plain translucent colour when the
// player switched blur off ("disable_blur"). This build draws every panel in
// the plain (no-blur) palette: the blur itself is not rendered, but the
// switches, the per-element colours and the refresh-rate bookkeeping behave as
// the game expects, so screens colour their panels through BlurDisabler and
// the rate rules can be tested.
#pragma once

#include <imgui.h>

#include <cstdint>

#include "ui_kit/animations.h"

class Scheduler;

// On every element that would show a blurred image.
struct BlurDisabler : UiObject {
  bool hasTranslucentImage = true;  // the element was made with a blurred image
  bool hasImage = false;            // the plain replacement exists
  ImVec4 translucentColor{1, 1, 1, 1};
  ImVec4 imageColor{1, 1, 1, 1};  // colour of the plain replacement
  bool checkBlurOnAwake = true;
  bool disableWithoutBlur = false;
  bool isDynamic = false;

  static bool DisableBlur;
  // DisableBlur = the setting "disable_blur".
  static void CheckBlurDisable();

  // The creation step: applies the setting when checkBlurOnAwake.
  void Awake();
  // Applies DisableBlur to this element (a replaced image stays plain).
  void CheckBlur();
  void SetColor(ImVec4 color);
  void SetColor(ImVec4 translucent, ImVec4 noBlur);
  // The colour to draw the element's panel in now.
  ImVec4 Color() const { return hasImage ? imageColor : translucentColor; }
  // Counts the element in or out of the shown blurred images.
  void SetEnabled(bool on);
  // Draws the panel (rounded, in Color()) at a screen rectangle when active.
  void Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, float rounding) const;

 private:
  bool counted_ = false;
};

// One per screen: how often the (notional) blur source re-renders.
class BlurController {
 public:
  explicit BlurController(Scheduler& scheduler);
  ~BlurController();
  // The start step.
  void Start();
  // The canvas holding blurred images is shown (the refresh window waits for it).
  bool blurCanvasActive = true;
  float refreshRate = 30.0f;  // the blur source's maximum refreshes per second
  int staticImages = 0, dynamicImages = 0;

  static void EnableImage(bool isDynamic);
  static void DisableImage(bool isDynamic);
  // Refreshes a frozen background once.
  static void UpdateBlur();
  void UpdateRefreshRate();
  // Steps of the refresh routine.
  void BeginRefreshWindow();
  void EndRefreshWindow();
  static BlurController* Current() { return _instance; }
  static int ActiveStatic() { return _activeStaticImages; }
  static int ActiveDynamic() { return _activeDynamicImages; }

 private:
  void StartRefresh(float window);
  Scheduler& scheduler_;
  uint64_t id_;
  bool _inUpdate = false;
  static BlurController* _instance;
  static int _activeStaticImages, _activeDynamicImages;
  static bool _isEnabled;

 public:
  // Back to the state before any controller (tests).
  static void ResetForTests() {
    _instance = nullptr;
    _activeStaticImages = _activeDynamicImages = 0;
    _isEnabled = false;
  }
};
