// Screen fitting: the layout box, the virtual canvas and the safe-area bookkeeping.
#include "ui_kit/screen_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "ui_kit/theme.h"

namespace ScreenFit {
// Gives the same answer for a window and for the same window turned on its side: 900x1600 and
// 1600x900 both give 1.78.
float Aspect(float width, float height) {
  float big = std::max(width, height), small = std::min(width, height);
  // Written as a negated test because a comparison with NaN is false, so NaN ends up here together
  // with zero and negative sizes.
  if (!(small > 0) || !(big > 0)) return 1.0f;
  return big / small;
}

// A portrait ratio is turned over first, so 0.5 counts as 2 and gives 1800x900. Ratios wider than
// 16:9 keep the height of 900 and grow in width. The others keep the width of 1600 and grow in
// height, as 4:3 does with 1600x1200. Zero, negative or NaN counts as a square, 1600x1600.
ImVec2 BoxForAspect(float aspect) {
  float r = aspect >= 1.0f ? aspect : (aspect > 0 ? 1.0f / aspect : 1.0f);
  if (r > 16.0f / 9.0f) return ImVec2(ReferenceHeight * r, ReferenceHeight);
  return ImVec2(ReferenceWidth, ReferenceWidth / r);
}
}  // namespace ScreenFit

namespace {
VirtualCanvas g_current;
}

VirtualCanvas VirtualCanvas::For(ImVec2 displaySize) {
  VirtualCanvas c;
  c.display = displaySize;
  // Sizes of 1 or less count as 1, which keeps the divisions below defined for a minimised window;
  // `display` still holds the size as given.
  float w = displaySize.x > 1 ? displaySize.x : 1, h = displaySize.y > 1 ? displaySize.y : 1;
  c.box = ScreenFit::BoxForAspect(w / h);
  // The box has the window's shape, so both axes give the same scale. A
  // portrait window keeps the landscape box and fits it by width.
  c.scale = std::min(w / c.box.x, h / c.box.y);
  // Half of what the box has beyond 1600x900. For a 1920x1200 window the box is 1600x1000, the
  // scale 1.2 and the offset (0, 50).
  c.referenceOffset =
      ImVec2((c.box.x - ScreenFit::ReferenceWidth) * 0.5f, (c.box.y - ScreenFit::ReferenceHeight) * 0.5f);
  return c;
}

VirtualCanvas& VirtualCanvas::BeginFrame() {
  ImGuiIO& io = ImGui::GetIO();
  VirtualCanvas next = For(io.DisplaySize);
  // Compares with the scale the theme was last built for, not with last frame's, so a slow drift
  // still triggers a rebuild once it adds up to more than 0.0005.
  bool changed = !Theme::Applied() || std::abs(next.scale - Theme::Scale()) > 0.0005f;
  g_current = next;
  io.FontGlobalScale = g_current.FontScale();
  if (changed) Theme::Apply(g_current.scale);
  return g_current;
}

VirtualCanvas& VirtualCanvas::Current() { return g_current; }

// Undoes ToScreen, not RefToScreen: the result counts from the corner of the box, with the
// reference offset still in it.
ImVec2 VirtualCanvas::ToUnits(ImVec2 pixels) const {
  float s = scale > 0 ? scale : 1.0f;
  return ImVec2(pixels.x / s, pixels.y / s);
}

// Below a scale of 0.75 text shrinks less than the layout: at 0.5 it is half as large again as its
// surroundings expect, so tight boxes can overflow.
float VirtualCanvas::FontScale() const { return std::max(0.75f, scale); }

// The offset of the reference area moves the position only; a size has no origin and is just
// scaled.
void VirtualCanvas::SetNextWindowRect(ImVec2 posUnits, ImVec2 sizeUnits, ImGuiCond cond) const {
  ImGui::SetNextWindowPos(RefToScreen(posUnits), cond);
  ImGui::SetNextWindowSize(ToScreen(sizeUnits), cond);
}

// ---- Safe areas ------------------------------------------------------------

UiRectF SafeAreaController::SafeArea{0, 0, 1600, 900};
int SafeAreaController::ScreenSize[2] = {1600, 900};
SafeAreaController::SafeAreaMode SafeAreaController::Mode = SafeAreaController::SafeAreaMode::Standard;
std::vector<RectTransformScaler*> SafeAreaController::SAFE_AREAS;

namespace {
// What the window is now. SafeArea and ScreenSize hold what the controller last accepted, and
// Update works by comparing the two sets.
int g_liveW = 1600, g_liveH = 900;
UiRectF g_liveSafe{0, 0, 1600, 900};
}  // namespace

void SafeAreaController::SetLiveScreen(int width, int height, UiRectF safeArea) {
  g_liveW = width;
  g_liveH = height;
  g_liveSafe = safeArea;
}
void SafeAreaController::SetLiveScreen(int width, int height) {
  SetLiveScreen(width, height, UiRectF{0, 0, static_cast<float>(width), static_cast<float>(height)});
}
UiRectF SafeAreaController::LiveSafeArea() { return g_liveSafe; }
void SafeAreaController::LiveScreenSize(int* width, int* height) {
  *width = g_liveW;
  *height = g_liveH;
}

// Records the sizes without laying out scalers that are already registered. _lastWidth and
// _lastHeight are left alone, so Update compares the safe area with their earlier values.
void SafeAreaController::Start() {
  Mode = SafeAreaMode::Dynamic;
  SafeArea = LiveSafeArea();
  LiveScreenSize(&ScreenSize[0], &ScreenSize[1]);
}

void SafeAreaController::Update() {
  if (Mode != SafeAreaMode::Dynamic) return;
  UiRectF live = LiveSafeArea();
  int w = 0, h = 0;
  LiveScreenSize(&w, &h);
  int sw = Num::FloatToInt(live.width), sh = Num::FloatToInt(live.height);
  bool safeChanged = sw != _lastWidth || sh != _lastHeight;
  bool screenChanged = w != ScreenSize[0] || h != ScreenSize[1];
  // Both must change: on a desktop they always change together.
  if (!(safeChanged && screenChanged)) return;
  // Stored before the loop below, because in Dynamic mode UpdateScale reads these recorded values
  // and not the live ones.
  SafeArea = live;
  ScreenSize[0] = w;
  ScreenSize[1] = h;
  _lastWidth = sw;
  _lastHeight = sh;
  std::vector<RectTransformScaler*> list = SAFE_AREAS;  // a scaler may switch itself off meanwhile
  for (RectTransformScaler* s : list) s->UpdateScale();
}

void SafeAreaController::ResetForTests() {
  Mode = SafeAreaMode::Standard;
  SafeArea = UiRectF{0, 0, 1600, 900};
  ScreenSize[0] = 1600;
  ScreenSize[1] = 900;
  SAFE_AREAS.clear();
  SetLiveScreen(1600, 900);
}

RectTransformScaler::~RectTransformScaler() { SetEnabled(false); }

void RectTransformScaler::SetEnabled(bool on) {
  // Repeating the current state does nothing, so a scaler cannot enter the list twice.
  if (on == enabled_) return;
  enabled_ = on;
  auto& list = SafeAreaController::SAFE_AREAS;
  if (on) {
    // Lays out at once, since Update reaches the scaler only at the next change of the window.
    UpdateScale();
    list.push_back(this);
  } else {
    std::erase(list, this);
  }
}

void RectTransformScaler::UpdateScale() {
  float sw, sh, W, H;
  if (SafeAreaController::Mode != SafeAreaController::SafeAreaMode::Standard) {
    sw = SafeAreaController::SafeArea.width;
    sh = SafeAreaController::SafeArea.height;
    W = static_cast<float>(SafeAreaController::ScreenSize[0]);
    H = static_cast<float>(SafeAreaController::ScreenSize[1]);
  } else {
    UiRectF live = SafeAreaController::LiveSafeArea();
    int w = 0, h = 0;
    SafeAreaController::LiveScreenSize(&w, &h);
    sw = live.width;
    sh = live.height;
    W = static_cast<float>(w);
    H = static_cast<float>(h);
  }
  // Without `safeArea` the whole screen decides. Otherwise `x` and `y` choose which sides come
  // from the safe area, the rest from the screen. With a 2000x1000 screen, a safe width of 1800
  // and only `x` set, the aspect is 1.8 and the box 1620x900.
  float a;
  if (!safeArea)
    a = ScreenFit::Aspect(W, H);
  else if (x && y)
    a = Num::SafeDiv(sw, sh, 1.0f);
  else if (x)
    a = Num::SafeDiv(sw, H, 1.0f);
  else if (y)
    a = Num::SafeDiv(W, sh, 1.0f);
  else
    a = Num::SafeDiv(W, H, 1.0f);
  centeredAnchors = true;  // the anchored position keeps its numbers, now from the parent's centre
  size = ScreenFit::BoxForAspect(a);
}

namespace RectTransformExtensions {
// Scales about the centre, then steps back half the result to the corner: centre (10, 10), size
// 4x2 and scale 2 give {6, 8, 8, 4}.
UiRectF WorldRect(ImVec2 centre, ImVec2 size, ImVec2 scale) {
  float w = size.x * scale.x, h = size.y * scale.y;
  return UiRectF{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
}

bool Overlaps(const UiRectF& a, const UiRectF& b) {
  // y grows upwards: a rectangle's bottom is y, its top y + height. Touching edges do not overlap.
  return a.y < b.y + b.height && b.x < a.x + a.width && a.x < b.x + b.width && b.y < a.y + a.height;
}
}  // namespace RectTransformExtensions
