/*
 * Runs ImGui frames without a renderer, in a context of its own that the constructor makes
 * current; the destructor puts the earlier one back. Each NewFrame needs an EndFrame after it.
 */
#include "platform/ui/headless.h"

#include <imgui.h>

#include <cstdint>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"

HeadlessImGui::HeadlessImGui(float width, float height) {
  previous_ = ImGui::GetCurrentContext();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(width, height);
  Fonts::Load();
  UploadFonts();
}

void HeadlessImGui::UploadFonts() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // Asking for the pixels builds the atlas, which ImGui::NewFrame needs.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(1)));
}

HeadlessImGui::~HeadlessImGui() {
  ImGui::DestroyContext(context_);
  ImGui::SetCurrentContext(previous_);
}

void HeadlessImGui::NewFrame(float deltaSeconds) {
  // As in the game's window: a language picked during the last frame gets its fonts now.
  if (Fonts::TakeRebuild()) {
    // Must come before ImGui::NewFrame, which locks the atlas for the frame.
    Fonts::Reload();
    UploadFonts();
    ++fontBuilds_;
  }
  TextShaping::NewFrame();
  // ImGui wants a positive step, so zero or less becomes 1/60 s.
  ImGui::GetIO().DeltaTime = deltaSeconds > 0 ? deltaSeconds : 1.0f / 60.0f;
  ImGui::NewFrame();
}

int HeadlessImGui::EndFrame() {
  ImGui::Render();
  ImDrawData* d = ImGui::GetDrawData();
  return d ? d->TotalVtxCount : 0;
}
