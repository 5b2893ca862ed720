// The desktop's canvas fits; see os_layout.h.
#include "os/ui/os_layout.h"

#include <algorithm>
#include <cmath>

namespace OsLayout {
namespace {
// Fits the desktop to a screen by keeping the 1600 x 900 reference whole and stretching just one
// axis of the canvas. The free functions are plain arithmetic on a ratio; OsLayoutState keeps the
// outcome and counts a relayout when it changes. SetPreviewSize enters the device state and
// SetSafeAreaState moves between states, after which WindowInsets answers from the stored bound or
// from the display's ratio.
constexpr float kWide = 16.0f / 9.0f;
float Upright(float ratio) { return ratio < 1.0f ? 1.0f / ratio : ratio; }
}  // namespace

ImVec2 CanvasFit(float ratio) {
  // The negated test also catches NaN, which would slip past a plain ratio <= 0.
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) return {kCanvasWidth, kCanvasHeight};
  const float a = Upright(ratio);
  // A ratio of 2 gives 1800 x 900, and 4:3 gives 1600 x 1200.
  if (a > kWide) return {kCanvasHeight * a, kCanvasHeight};
  return {kCanvasWidth, kCanvasWidth / a};
}

ImVec2 FullScreenInsets(float ratio) {
  if (!(ratio > 0.0f) || !std::isfinite(ratio)) return {0, 0};
  const float a = Upright(ratio);
  if (a > kWide) return {(kCanvasHeight * a - kCanvasWidth) * 0.5f, 0.0f};
  return {0.0f, (kCanvasWidth / a - kCanvasHeight) * 0.5f};
}

ImVec2 DeviceElementSize(ImVec2 usable, float bound, bool x, bool y) {
  const float b2 = 2.0f * bound;
  if (x && y) return usable;
  if (!x && !y) return {usable.x + b2, usable.y + b2};
  // The mixed rows take a further 2b off the flagged axis.
  if (x) return {usable.x - b2, usable.y + b2};
  return {usable.x + b2, usable.y - b2};
}
}  // namespace OsLayout

bool OsLayoutState::SetPreviewSize(float width, float height, float cornerMultiplier) {
  // An empty or degenerate screen keeps the reference canvas rather than
  // dividing by zero.
  const float ratio = height > 0.0f ? width / height : 0.0f;
  canvas = OsLayout::CanvasFit(ratio);
  scale = ImVec2(width > 0 ? width / canvas.x + 0.002f : 1.0f, height > 0 ? height / canvas.y + 0.002f : 1.0f);
  const float bound = cornerMultiplier > 0.0f ? 22.5f / cornerMultiplier : 0.0f;
  const ImVec2 usable(canvas.x - 2 * bound, canvas.y - 2 * bound);
  const float dx = usable.x - safeAreaSize.x, dy = usable.y - safeAreaSize.y;
  // Canvas and scale are already refreshed here, so they follow the new size even on a false
  // answer. The state test makes a return from another state count at an unchanged usable size.
  if (state == OsLayout::kDevice && dx * dx + dy * dy < 1e-10f) return false;
  state = OsLayout::kDevice;
  safeAreaSize = usable;
  safeAreaBound = bound;
  ++relayouts;
  return true;
}

bool OsLayoutState::SetSafeAreaState(int id) {
  if (id == state) return false;
  state = id;
  if (id != OsLayout::kDevice) {
    canvas = ImVec2(OsLayout::kCanvasWidth, OsLayout::kCanvasHeight);
    scale = ImVec2(1, 1);
  }
  ++relayouts;
  return true;
}

ImVec2 OsLayoutState::WindowInsets(float displayRatio) const {
  if (state == OsLayout::kDevice) return {safeAreaBound, safeAreaBound};
  return OsLayout::FullScreenInsets(displayRatio);
}
