// The game's one window: SDL2 with an OpenGL 3 context and Dear ImGui on top.
// Under Xvfb it renders with Mesa's software driver.
#pragma once

#include <filesystem>
#include <string>

struct SDL_Window;
struct ImFont;

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window, the GL context and the ImGui context; false when the
  // desktop refuses (no display).
  bool Open(const std::string& title, int width, int height, bool fullScreen);
  // Pumps window events into ImGui; false once the window was asked to close.
  bool PollEvents();
  void BeginFrame();
  // Renders the frame into the back buffer; Present() shows it. A screenshot
  // is read between the two.
  void EndFrame();
  void Present();
  // Writes what the last frame showed as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file);
  void SetFullScreen(bool on);
  bool IsFullScreen() const;
  bool HasFocus() const { return focused_; }
  // True on the frame the window lost focus (the game saves then).
  bool LostFocusThisFrame() const { return lostFocus_; }
  void Size(int* w, int* h) const;

 private:
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  bool focused_ = true;
  bool lostFocus_ = false;
  bool imgui_ = false;
};
