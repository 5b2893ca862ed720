// A Dear ImGui context without a window, for interface tests and the frame
// benchmark: fixed display size, a built font atlas, frames run on the CPU.
#pragma once

struct ImGuiContext;

class HeadlessImGui {
 public:
  HeadlessImGui(float width = 1600, float height = 900);
  ~HeadlessImGui();
  HeadlessImGui(const HeadlessImGui&) = delete;
  HeadlessImGui& operator=(const HeadlessImGui&) = delete;
  void NewFrame(float deltaSeconds = 1.0f / 60.0f);
  // Ends the frame and builds its draw lists; answers the number of vertices drawn.
  int EndFrame();
  // Times the atlas was rebuilt for a new language since the harness opened.
  int FontRebuilds() const { return fontBuilds_; }

 private:
  void UploadFonts();
  int fontBuilds_ = 0;
  ImGuiContext* context_ = nullptr;
  ImGuiContext* previous_ = nullptr;
};
