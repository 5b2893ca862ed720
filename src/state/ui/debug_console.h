// The on-screen debug console: a small Dear ImGui window listing the lines of
// the current screen's console (CustomDebug::Instance()), errors in red.
#pragma once

class DebugConsole {
 public:
  // Draws the window for this frame; `open` is cleared when the player closes
  // it (null: no close button). Call once per frame while it should show.
  static void Draw(bool* open);
};
