// Silicon Dynasty: opens the window and runs the frame loop.
//
// Flags (for CI and the screenshot gallery):
//   --quit-after SECONDS   end the game by itself after this much real time
//   --data-dir DIR         keep saves and settings in DIR instead of the user's data folder
//   --size WxH             window size (default 1600x900)
//   --screenshot FILE      write the last frame as a PNG before quitting
#include <SDL.h>
#include <imgui.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/device.h"
#include "platform/random.h"
#include "platform/ui/window.h"

namespace {
struct Options {
  double quitAfter = -1;
  std::string dataDir;
  std::string screenshot;
  int width = 1600;
  int height = 900;
};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](const char* what) -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", what);
        return nullptr;
      }
      return argv[++i];
    };
    if (a == "--quit-after") {
      const char* v = next("--quit-after");
      if (!v) return false;
      o.quitAfter = std::atof(v);
    } else if (a == "--data-dir") {
      const char* v = next("--data-dir");
      if (!v) return false;
      o.dataDir = v;
    } else if (a == "--screenshot") {
      const char* v = next("--screenshot");
      if (!v) return false;
      o.screenshot = v;
    } else if (a == "--size") {
      const char* v = next("--size");
      if (!v || std::sscanf(v, "%dx%d", &o.width, &o.height) != 2 || o.width < 320 || o.height < 240) {
        std::fprintf(stderr, "--size wants WIDTHxHEIGHT\n");
        return false;
      }
    } else {
      std::fprintf(stderr, "Unknown option %s\n", a.c_str());
      return false;
    }
  }
  return true;
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) return 2;
  if (!options.dataDir.empty()) Device::SetDataFolder(options.dataDir);
  Random::SeedFromClock();

  Window window;
  if (!window.Open("Silicon Dynasty", options.width, options.height, false)) return 1;

  Uint64 start = SDL_GetPerformanceCounter();
  Uint64 last = start;
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  bool running = true;
  while (running) {
    running = window.PollEvents() && !Device::QuitRequested();
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - last) / freq);
    last = now;
    (void)dt;
    double elapsed = (now - start) / freq;
    bool lastFrame = options.quitAfter >= 0 && elapsed >= options.quitAfter;

    window.BeginFrame();
    ImGui::SetNextWindowPos(ImVec2(40, 40));
    ImGui::Begin("Silicon Dynasty", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Text("Silicon Dynasty %s", Device::ApplicationVersion().c_str());
    ImGui::End();
    window.EndFrame();
    if (lastFrame && !options.screenshot.empty() && !window.SaveScreenshot(options.screenshot))
      std::fprintf(stderr, "Could not write the screenshot %s\n", options.screenshot.c_str());
    window.Present();
    if (lastFrame) running = false;
  }
  return 0;
}
