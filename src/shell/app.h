// The base of every taskbar app. One object per app lives on the game screen;
// the hub (UIController) draws the window frame and calls Draw() for the
// contents while the window is shown.
#pragma once

#include <string>

class App {
 public:
  virtual ~App() = default;

  // The app's slot: index into every per-app list of the hub.
  int appID = -1;
  // Language key of the app's title.
  std::string appKey;
  // Title line of the info panel shown while the taskbar icon is held; empty when the app has none.
  std::string infoTitle;
  bool hasInfoPanel = false;

  // Run once when the game screen starts, after every object of the screen exists:
  // registers the app with the hub under its appID and sets its info title.
  virtual void Start();
  // Hides the app's taskbar ping.
  virtual void ClosePing();
  // Called when the app's window is being closed, after its close animation has started.
  virtual void Close() {}
  // Called when the app's window opens.
  virtual void Open() {}
  // Called just before the info panel is shown; apps fill it here.
  virtual void OpenInfo() {}
  // Draws the window's contents into the current ImGui window. Lives in the
  // app's ui/ file; the logic half never includes ImGui.
  virtual void Draw() {}
  // Draws the info panel's contents (only for apps with hasInfoPanel).
  virtual void DrawInfo() {}
};
