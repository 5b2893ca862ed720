// How the in-game desktop's 1600 x 900 reference canvas fits the place it is
// shown in: the whole display (full screen), the designer's design page
// (preview) or the screen of a drawn laptop or monitor (device), whose
// rounded corners cut into the picture and so need an inset on every side.
#pragma once

#include <imgui.h>

namespace OsLayout {
inline constexpr float kCanvasWidth = 1600.0f;
inline constexpr float kCanvasHeight = 900.0f;
enum State { kFullScreen = 0, kPreview = 1, kDevice = 2 };

// The canvas for a width-over-height ratio (its inverse when below 1): wider
// than 16:9 widens it, narrower heightens it. A ratio of 0 or less (an empty
// rectangle) gives the reference canvas.
ImVec2 CanvasFit(float ratio);
// The insets a full-screen window keeps on each side (left/right in x,
// top/bottom in y) so that its parts stay on the 16:9 area of a display of
// that ratio.
ImVec2 FullScreenInsets(float ratio);
// An element's size in the device layout for its two axis flags.
ImVec2 DeviceElementSize(ImVec2 usable, float bound, bool x, bool y);
}  // namespace OsLayout

// The layout state of one desktop.
struct OsLayoutState {
  int state = OsLayout::kPreview;
  ImVec2 safeAreaSize{0, 0};   // usable size inside a drawn screen
  float safeAreaBound = 0.0f;  // inset that the drawn screen's corners need
  ImVec2 canvas{OsLayout::kCanvasWidth, OsLayout::kCanvasHeight};
  ImVec2 scale{1, 1};
  int relayouts = 0;  // how often the desktop's elements were laid out anew

  // Fits the desktop into a drawn device screen of that size whose corners
  // use that corner multiplier; switches to the device layout. Answers
  // whether the elements were laid out anew (not when nothing changed).
  bool SetPreviewSize(float width, float height, float cornerMultiplier);
  // Answers whether the state changed.
  bool SetSafeAreaState(int id);
  // The insets a full-screen window's parts keep in this layout for a display of `displayRatio`.
  ImVec2 WindowInsets(float displayRatio) const;
};
