// The game's one window: SDL2 with an OpenGL 3 context and Dear ImGui on top.
// Under Xvfb it renders with Mesa's software driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
struct ImFont;
class Gamepad;

class Window {
 public:
  Window();
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window, the GL context and the ImGui context; false when the
  // desktop refuses (no display).
  bool Open(const std::string& title, int width, int height, bool fullScreen);
  // Pumps window events into ImGui; false once the window was asked to close.
  bool PollEvents();
  // Whether the last PollEvents found any event (input, a window change).
  bool HadEvents() const { return hadEvents_; }
  void BeginFrame();
  // What EndFrame did: whether the picture changed (see below) and whether
  // the frame was rendered (only then is there anything to Present()).
  struct Shown {
    bool changed = false;
    bool drawn = false;
  };
  // Ends the ImGui frame and renders it into the back buffer; Present()
  // shows it. A screenshot is read between the two. The picture counts as
  // changed when anything differs from the frame on screen outside the
  // background layer (the wallpaper's drifting decoration), or in it too
  // with `backgroundCounts`. The frame is rendered when `force` is set, when
  // it changed, or when only the background moved and `drawBackgroundChanges`
  // is set; otherwise the screen keeps the last frame.
  Shown EndFrame(bool force, bool backgroundCounts, bool drawBackgroundChanges);
  void Present();
  // Whether the driver accepted waiting for the display's refresh on Present().
  bool HasVsync() const { return vsync_; }

  // Seconds on a steady clock.
  static double Now();
  // Sleeps until `deadline` (on Now()'s clock). With `wakeOnEvent` an event
  // arriving meanwhile ends the wait early.
  static void WaitUntil(double deadline, bool wakeOnEvent);
  // Writes what the last frame showed as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file);
  void SetFullScreen(bool on);
  bool IsFullScreen() const;
  bool HasFocus() const { return focused_; }
  // True on the frame the window lost focus (the game saves then).
  bool LostFocusThisFrame() const { return lostFocus_; }
  void Size(int* w, int* h) const;
  // True on the frame F11 went down (full screen on or off, on any screen).
  bool FullScreenKeyPressed() const { return fullScreenKey_; }

 private:
  SDL_Window* window_ = nullptr;
  std::unique_ptr<Gamepad> gamepad_;
  void* gl_ = nullptr;
  bool focused_ = true;
  bool lostFocus_ = false;
  bool imgui_ = false;
  bool vsync_ = false;
  bool hadEvents_ = false;
  bool fullScreenKey_ = false;
  // Digests of the drawing last rendered: all but the background layer, and that layer.
  uint64_t shownFront_ = 0;
  uint64_t shownBackground_ = 0;
};
