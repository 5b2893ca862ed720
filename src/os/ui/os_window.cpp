// The desktop's windows; see os_window.h.
#include "os/ui/os_window.h"

#include <algorithm>

namespace OsWindowRules {
// Works from the rectangle at the start of the drag and the total pointer movement, so errors
// don't build up between calls. Each handle changes one axis, and an unknown handle returns the
// start rectangle. For kRight, a width of 800 centred on 0 and d.x = 100 give centre 50 and width
// 900; the left edge stays at -400.
void Resize(int handle, ImVec2 startPos, ImVec2 startSize, ImVec2 minSize, ImVec2 d, ImVec2& pos, ImVec2& size) {
  pos = startPos;
  size = startSize;
  const float x = startPos.x + d.x * 0.5f, y = startPos.y + d.y * 0.5f;
  switch (handle) {
    case kLeft: {
      // The furthest right the centre may go before the width falls below the minimum. With widths
      // 800 and 400 that is 200 past the start, where the size comes out at exactly 400.
      const float limit = startPos.x + (startSize.x - minSize.x) * 0.5f;
      pos.x = std::min(x, limit);
      size.x = startSize.x - (pos.x - startPos.x) * 2.0f;
      break;
    }
    case kRight: {
      const float limit = startPos.x - (startSize.x - minSize.x) * 0.5f;
      pos.x = std::max(x, limit);
      size.x = startSize.x + (pos.x - startPos.x) * 2.0f;
      break;
    }
    case kBottom: {
      // y grows downwards here: the top edge stays, the bottom follows the pointer.
      const float limit = startPos.y - (startSize.y - minSize.y) * 0.5f;
      pos.y = std::max(y, limit);
      size.y = startSize.y + (pos.y - startPos.y) * 2.0f;
      break;
    }
    default:
      break;
  }
}
}  // namespace OsWindowRules

OsFrameLook FrameLookFor(int windowDesign, bool isLight, bool fullScreen) {
  OsFrameLook f;
  // Negative designs are treated as design 0.
  const int d = std::max(0, windowDesign);
  f.closeOnly = d == 0;
  f.circles = d >= 4;
  f.rounding = d >= 3 && !fullScreen ? 14.0f : 3.0f;
  f.shadow = d > 4;
  // The frame of designs 2 and above is a little see-through; the inner
  // area never is, so a window in front hides what stands behind it.
  const int frameAlpha = d > 1 ? 217 : 255;
  f.background = isLight ? IM_COL32(246, 246, 249, 255) : IM_COL32(34, 35, 40, 255);
  f.titleBar = isLight ? IM_COL32(228, 229, 234, frameAlpha) : IM_COL32(50, 52, 58, frameAlpha);
  f.title = isLight ? IM_COL32(0, 0, 0, 255) : IM_COL32(255, 255, 255, 255);
  // Designs 1 to 3 draw their buttons in the title's colour, so these follow the theme; the others
  // use a fixed grey.
  f.buttons = d >= 1 && d <= 3 ? f.title : IM_COL32(90, 90, 96, 255);
  f.closeColor = d == 0 ? IM_COL32(226, 64, 58, 255) : IM_COL32(236, 92, 86, 255);
  return f;
}

void OsWindow::Activate(bool anim, int animLevel) {
  animationsLevel = animLevel;
  // Cleared even when the window is already shown: one caught while hiding keeps its present
  // `open`, and Update carries it back up from there.
  hiding = false;
  if (!anim) {
    shown = true;
    open = 1.0f;
    return;
  }
  if (shown) return;
  shown = true;
  open = animLevel == 1 || animLevel == 2 ? 0.0f : 1.0f;
}

void OsWindow::Hide(int animLevel) {
  if (!shown) return;
  animationsLevel = animLevel;
  if (animLevel == 1 || animLevel == 2) {
    // `shown` stays true while the tween runs; Update clears it once `open` reaches 0.
    hiding = true;
    return;
  }
  shown = false;
  hiding = false;
}

void OsWindow::Place(int randomX, int randomY) {
  fullScreen = false;
  // Resetting the tween as well as the flag keeps the window from shrinking out of full screen as
  // it appears.
  full = 0.0f;
  size = OsWindowRules::kFirstSize;
  pos = ImVec2(static_cast<float>(randomX), static_cast<float>(randomY));
}

void OsWindow::FullScreenClick() {
  fullScreen = !fullScreen;
  if (fullScreen) {
    startPos = pos;
    startSize = size;
  } else {
    // Back to where and how big it was before.
    pos = startPos;
    size = startSize;
  }
}

void OsWindow::Update(float dt) {
  // Both tweens take kOpenSeconds from end to end: a dt of 0.05 moves them by 0.2.
  const float step = dt / OsWindowRules::kOpenSeconds;
  if (hiding) {
    open = std::max(0.0f, open - step);
    if (open <= 0.0f) {
      hiding = false;
      shown = false;
      open = 1.0f;
    }
  } else if (open < 1.0f) {
    open = std::min(1.0f, open + step);
  }
  full = std::clamp(full + (fullScreen ? step : -step), 0.0f, 1.0f);
}

// At `open` 0.5 an opening window has scale 0.75 and a hiding one 0.25. Levels other than 1 and 2
// don't scale.
float OsWindow::Scale() const {
  if (animationsLevel != 1 && animationsLevel != 2) return 1.0f;
  // Opening decelerates, hiding accelerates.
  if (hiding) return open * open;
  const float u = 1.0f - open;
  return 1.0f - u * u;
}

// Only level 2 fades; level 1 scales at full opacity.
float OsWindow::Alpha() const {
  if (animationsLevel != 2) return 1.0f;
  return open * open * (3.0f - 2.0f * open);
}

// As `full` rises, the centre slides to the desktop's middle and the size grows to the canvas,
// both by the same eased share. Halfway, a width of 800 on a canvas of 1600 is 1200, before Scale
// is applied.
void OsWindow::Rect(ImVec2 canvas, ImVec2& min, ImVec2& max) const {
  const float t = full * full * (3.0f - 2.0f * full);
  const ImVec2 c(pos.x * (1 - t), pos.y * (1 - t));
  const ImVec2 half((size.x + (canvas.x - size.x) * t) * 0.5f * Scale(),
                    (size.y + (canvas.y - size.y) * t) * 0.5f * Scale());
  min = ImVec2(c.x - half.x, c.y - half.y);
  max = ImVec2(c.x + half.x, c.y + half.y);
}
