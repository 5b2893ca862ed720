// The sandbox editor's window (taskbar slot 10): a row per value of the
// running game, each with its field and, while the field holds a new valid
// value, a confirm and a cancel button; a line telling whether this game is
// already a sandbox game; and the button that opens the panel of the
// calendar and the multipliers. The panel shows the date fields with their
// complaints and buttons, the multiplier sliders and a close button; Esc
// closes the panel first, then the window.
#pragma once

#include "shell/app.h"

class Sandbox;
struct SandboxChar;

class SandboxApp : public App {
 public:
  explicit SandboxApp(Sandbox& sandbox);
  // Registers the app; the editor is open to every profile.
  void Start() override;
  // Every row reads its value again.
  void Open() override;
  void Draw() override;

 private:
  Sandbox& sandbox_;
  void DrawRow(SandboxChar& row, float width);
  void DrawPanel();
  void CloseWindow();
};
