// Screen fitting. Every screen is laid out on a reference area of 1600x900
// layout units. A window of another shape keeps that reference and grows the
// layout box along one axis (a wider window makes it wider, a squarer one
// taller), so nothing is stretched and nothing is cut; the box then fills the
// window exactly. VirtualCanvas turns layout units into pixels, and
// RectTransformScaler / SafeAreaController keep the box in step with the window.
#pragma once

#include <imgui.h>

#include <vector>

// A rectangle: x, y of its lower-left corner (or top-left on screen), width, height.
struct UiRectF {
  float x = 0, y = 0, width = 0, height = 0;
};

namespace ScreenFit {
inline constexpr float ReferenceWidth = 1600.0f;
inline constexpr float ReferenceHeight = 900.0f;
// The layout box for an aspect (either orientation): at least 1600x900, always landscape.
ImVec2 BoxForAspect(float aspect);
// The larger side over the smaller (1 for a degenerate size).
float Aspect(float width, float height);
}  // namespace ScreenFit

// The mapping from layout units to window pixels for the current frame.
class VirtualCanvas {
 public:
  // Computes the mapping for a window of `displaySize` pixels.
  static VirtualCanvas For(ImVec2 displaySize);
  // For the current ImGui frame; also applies the font scale and (when it
  // changed) the theme scale. Call once a frame after ImGui::NewFrame().
  static VirtualCanvas& BeginFrame();
  // The mapping computed by the last BeginFrame().
  static VirtualCanvas& Current();

  ImVec2 box{1600, 900};  // layout box in units
  float scale = 1.0f;     // pixels per unit
  ImVec2 display{1600, 900};
  // Offset in units of the 1600x900 reference area inside the box (centred).
  ImVec2 referenceOffset{0, 0};

  // Layout units (origin top-left of the box) to pixels.
  ImVec2 ToScreen(ImVec2 units) const { return ImVec2(units.x * scale, units.y * scale); }
  float ToScreen(float units) const { return units * scale; }
  // Units of the centred 1600x900 reference area to pixels.
  ImVec2 RefToScreen(ImVec2 units) const {
    return ImVec2((units.x + referenceOffset.x) * scale, (units.y + referenceOffset.y) * scale);
  }
  ImVec2 ToUnits(ImVec2 pixels) const;
  // The font scale that keeps text legible: the canvas scale, held at 0.75 or more.
  float FontScale() const;
  // Places the next ImGui window at a rectangle of the reference area (units).
  void SetNextWindowRect(ImVec2 posUnits, ImVec2 sizeUnits, ImGuiCond cond = ImGuiCond_Always) const;
};

// Layout units to pixels of the current frame (for widget sizes).
inline float Px(float units) { return VirtualCanvas::Current().ToScreen(units); }
inline ImVec2 Px(ImVec2 units) { return VirtualCanvas::Current().ToScreen(units); }

// Fits an element to the window's (or safe area's) aspect: its size becomes the layout box.
struct RectTransformScaler {
  bool safeArea = false;
  bool x = true;
  bool y = true;
  // The element's size after the last UpdateScale (units), and its anchored position.
  ImVec2 size{1600, 900};
  ImVec2 anchoredPosition{0, 0};
  bool centeredAnchors = false;

  RectTransformScaler() = default;
  RectTransformScaler(const RectTransformScaler&) = delete;
  RectTransformScaler& operator=(const RectTransformScaler&) = delete;
  ~RectTransformScaler();
  // Lays the element out from the recorded (or, before any controller, live) sizes.
  void UpdateScale();
  // Switching on lays out and registers; switching off unregisters (destruction too).
  void SetEnabled(bool on);
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_ = false;
};

struct SafeAreaController {
  enum class SafeAreaMode { Standard = 0, Open = 1, Dynamic = 2 };
  static UiRectF SafeArea;
  static int ScreenSize[2];
  static SafeAreaMode Mode;
  static std::vector<RectTransformScaler*> SAFE_AREAS;

  // The live window: set by the frame loop (desktop: the safe area is the whole window).
  static void SetLiveScreen(int width, int height, UiRectF safeArea);
  static void SetLiveScreen(int width, int height);
  static UiRectF LiveSafeArea();
  static void LiveScreenSize(int* width, int* height);

  // The controller's start: records the sizes and switches to Dynamic.
  void Start();
  // Once a frame: re-scales every scaler when the window changed.
  void Update();
  // Back to the state before any controller (tests).
  static void ResetForTests();

  int _lastWidth = 0;
  int _lastHeight = 0;
};

namespace RectTransformExtensions {
// A rectangle (centre and size in world units) of an element drawn at `centre`.
UiRectF WorldRect(ImVec2 centre, ImVec2 size, ImVec2 scale = ImVec2(1, 1));
// True when the rectangles overlap; rectangles that only touch do not.
bool Overlaps(const UiRectF& a, const UiRectF& b);
}  // namespace RectTransformExtensions
