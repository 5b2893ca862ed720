/*
 * Opens an SDL window with an OpenGL context, attaches ImGui to both, and carries each frame from
 * input to screen. Open must succeed before the rest is used. A frame then runs PollEvents,
 * BeginFrame, the caller's ImGui drawing, EndFrame, and Present if something was drawn. EndFrame
 * compares digests of the new drawing with those of the last rendered one, so an unchanged picture
 * costs no GPU work. Now and WaitUntil share one clock for pacing the loop.
 */
#include "platform/ui/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <stb_image_write.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/device.h"
#include "platform/ui/fonts.h"
#include "platform/ui/gamepad.h"
#include "platform/ui/picture_digest.h"
#include "platform/ui/text_shaping.h"

Window::Window() = default;

// Teardown runs in reverse of Open: the OpenGL backend frees its objects while the GL context
// still exists, and both backends go before the ImGui context they are attached to. The checks let
// it clean up after an Open that stopped halfway.
Window::~Window() {
  gamepad_.reset();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool Window::Open(const std::string& title, int width, int height, bool fullScreen) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Cannot start the video system: %s\n", SDL_GetError());
    return false;
  }
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  auto flags = static_cast<SDL_WindowFlags>(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                            (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    std::fprintf(stderr, "Cannot open the window: %s\n", SDL_GetError());
    return false;
  }
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    std::fprintf(stderr, "Cannot create the OpenGL context: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(window_, gl_);
  // Wait for the display's refresh where the driver can; the frame loop's
  // own pacing covers drivers that cannot.
  vsync_ = SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // window layout is the game's, not a file's
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard | ImGuiConfigFlags_NavEnableGamepad;
  // Needs the ImGui context created above, since the fonts go into its atlas.
  Fonts::Load();
  ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
  ImGui_ImplOpenGL3_Init("#version 130");
  // Set only once both backends are up, because the destructor shuts them down on the strength of
  // this flag.
  imgui_ = true;
  gamepad_ = std::make_unique<Gamepad>();
  gamepad_->Open();

  // SDL hands over a buffer the caller must free, so the text is copied into a string first; a
  // null result becomes an empty string.
  Device::GetClipboard = [] {
    char* t = SDL_GetClipboardText();
    std::string s = t ? t : "";
    SDL_free(t);
    return s;
  };
  Device::SetClipboard = [](const std::string& s) { SDL_SetClipboardText(s.c_str()); };
  // This and the next two callbacks capture this Window, so they may be called only while it
  // lives.
  Device::SetFullScreen = [this](bool on) { SetFullScreen(on); };
  Device::IsFullScreen = [this] { return IsFullScreen(); };
  Device::SetWindowSize = [this](int w, int h) {
    SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  };
  return true;
}

bool Window::PollEvents() {
  bool open = true;
  // These flags describe one call only, so they are cleared before the queue is drained; focused_
  // carries over between calls.
  lostFocus_ = false;
  hadEvents_ = false;
  fullScreenKey_ = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    hadEvents_ = true;
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (gamepad_) gamepad_->ProcessEvent(e);
    // Holding F11 sends repeated key-downs; counting only the first keeps full screen from
    // flipping back and forth.
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) fullScreenKey_ = true;
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        if (focused_) lostFocus_ = true;
        focused_ = false;
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
    }
  }
  return open;
}

void Window::BeginFrame() {
  // A language picked during the last frame gets its fonts before this one.
  if (Fonts::TakeRebuild()) {
    // The texture is dropped before the atlas is rebuilt and made again from the new one, so
    // drawing never samples glyph positions that belong to the old atlas.
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    Fonts::Reload();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  TextShaping::NewFrame();
  ImGui_ImplOpenGL3_NewFrame();
  // The first NewFrame uploads the font atlas to the GPU; the CPU copy of its
  // pixels (tens of megabytes) is not needed after that.
  if (ImGui::GetIO().Fonts->TexPixelsRGBA32 || ImGui::GetIO().Fonts->TexPixelsAlpha8)
    ImGui::GetIO().Fonts->ClearTexData();
  // The controller is read by the game itself (the first one plugged in,
  // kept across plugging): the backend only sees navigation without a pad.
  ImGuiIO& io = ImGui::GetIO();
  const ImGuiConfigFlags padNav = io.ConfigFlags & ImGuiConfigFlags_NavEnableGamepad;
  io.ConfigFlags &= ~ImGuiConfigFlags_NavEnableGamepad;
  ImGui_ImplSDL2_NewFrame();
  // Put back before ImGui::NewFrame, which needs the flag to act on the pad input applied next.
  io.ConfigFlags |= padNav;
  NavInput::ApplyPad(gamepad_ ? gamepad_->Read() : PadState{}, io);
  NavInput::ApplyEnterAsActivate(io);
  ImGui::NewFrame();
}

// If only the background differs, with `backgroundCounts` false and `drawBackgroundChanges` true,
// the result is changed = false, drawn = true: the frame is rendered but not reported as a new
// picture.
Window::Shown Window::EndFrame(bool force, bool backgroundCounts, bool drawBackgroundChanges) {
  ImGui::Render();
  const ImDrawData& drawData = *ImGui::GetDrawData();
  const ImDrawList* background = ImGui::GetBackgroundDrawList();
  const uint64_t front = PictureDigest::Of(drawData, background);
  const uint64_t back = PictureDigest::OfList(*background);
  Shown shown;
  const bool backChanged = back != shownBackground_;
  shown.changed = front != shownFront_ || (backgroundCounts && backChanged);
  if (!force && !shown.changed && !(backChanged && drawBackgroundChanges)) return shown;
  // Stored only when rendering, so a skipped frame leaves the comparison against the picture last
  // drawn, not the one last built.
  shownFront_ = front;
  shownBackground_ = back;
  shown.drawn = true;
  int w = 0, h = 0;
  // Size in pixels, which on a high-DPI display can exceed the window size that Size reports.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  glViewport(0, 0, w, h);
  glClearColor(0.05f, 0.06f, 0.09f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  return shown;
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

double Window::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Window::WaitUntil(double deadline, bool wakeOnEvent) {
  const double left = deadline - Now();
  // Written as a negation so that a NaN deadline returns at once too.
  if (!(left > 0)) return;
  // With 0.0042 s left, 4.2 ms rounds up to a 5 ms timeout. The null event pointer leaves the
  // waking event in the queue for PollEvents.
  if (wakeOnEvent) {
    // Whole milliseconds, rounded up so the wait never ends early by itself.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
    return;
  }
  // The system's sleep is precise to well under a millisecond.
  std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

// Reads the back buffer, whose contents are undefined after a swap, so it belongs after an
// EndFrame that drew and before Present.
bool Window::SaveScreenshot(const std::filesystem::path& file) {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w <= 0 || h <= 0) return false;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL returns the bottom row first while PNG starts at the top. This is a global stb setting
  // and stays on for later writes.
  stbi_flip_vertically_on_write(1);
  return stbi_write_png(file.c_str(), w, h, 4, pixels.data(), w * 4) != 0;
}

void Window::SetFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

// SDL's desktop full-screen value includes the plain full-screen bit, so a nonzero test is true
// for either mode.
bool Window::IsFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::Size(int* w, int* h) const { SDL_GetWindowSize(window_, w, h); }
