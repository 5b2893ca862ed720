// One window of the in-game desktop: where it stands, how big it is, whether
// it is open, hidden or full screen, how it opens and hides, and the frame
// look each window design gives it. The desktop (os_preview.h) owns the
// windows, draws them and feeds them the pointer; positions are the window
// centre's offset from the desktop's centre in canvas units (y down).
#pragma once

#include <imgui.h>

namespace OsWindowRules {
inline constexpr float kOpenSeconds = 0.25f;
inline const ImVec2 kFirstSize{800, 450};
enum Handle { kLeft = 0, kRight = 1, kBottom = 2 };

// A resize by an edge handle: the window's centre moves by half the
// pointer's movement and the size grows by twice that, so the opposite edge
// stays still; the size never drops below `minSize`.
void Resize(int handle, ImVec2 startPos, ImVec2 startSize, ImVec2 minSize, ImVec2 pointerDelta, ImVec2& pos,
            ImVec2& size);
}  // namespace OsWindowRules

// The frame a window design and theme give a window.
struct OsFrameLook {
  bool closeOnly = false;  // design 0: one close button
  bool circles = false;    // design 4 and above: three coloured circles
  float rounding = 0.0f;   // corner rounding in canvas units
  bool shadow = false;     // design 5 and above
  // The inner area's `background` is opaque; the `titleBar` may be see-through.
  ImU32 background = 0, titleBar = 0, title = 0, buttons = 0, closeColor = 0;
};
OsFrameLook FrameLookFor(int windowDesign, bool isLight, bool fullScreen);

struct OsWindow {
  bool active = false;  // open, shown or hidden
  bool inited = false;  // look and place applied since the last close
  bool blockClose = false;
  bool shown = false;
  bool fullScreen = false;
  ImVec2 pos{0, 0}, size = OsWindowRules::kFirstSize;
  ImVec2 startPos{0, 0}, startSize = OsWindowRules::kFirstSize;  // before full screen
  int order = 0;                                                 // stacking: higher is in front
  // Opening, hiding and full-screen tweens, 0..1.
  float open = 1.0f;
  bool hiding = false;
  float full = 0.0f;
  int animationsLevel = 0;

  // Shows the window, animated by the system's animation level or at once.
  void Activate(bool anim, int animLevel);
  // Hides it; the app stays open.
  void Hide(int animLevel);
  // The first placement after a close: 800 x 450 at a random spot, not full screen.
  void Place(int randomX, int randomY);
  void FullScreenClick();
  void Update(float dt);
  // Scale and opacity of the opening or hiding tween (eased).
  float Scale() const;
  float Alpha() const;
  // The window's rectangle on a desktop of `canvas` units (full screen blends in).
  void Rect(ImVec2 canvas, ImVec2& min, ImVec2& max) const;
  // The title bar moves the window and the handles resize it only out of full screen.
  bool Movable() const { return !fullScreen; }
};
