// The interface tests' mouse and keyboard; see ui_harness.h.
#include "test_support/ui_harness.h"

#include <imgui_internal.h>

#include <algorithm>

#include "ui_kit/screen_fit.h"
#include "ui_kit/theme.h"

UiHarness::UiHarness(FrameFn frame, float width, float height) : imgui_(width, height), frame_(std::move(frame)) {
  ImGuiIO& io = ImGui::GetIO();
  // The keys the screens ask for, mapped to themselves (the game maps SDL's).
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  // The theme of the game, in this context and at this size.
  Theme::Apply(VirtualCanvas::For(io.DisplaySize).scale);
  UiProbe::Enable(true);
}

UiHarness::~UiHarness() { UiProbe::Enable(false); }

void UiHarness::Frame(float dt) {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = mouse_;
  io.MouseDown[0] = mouseDown_;
  UiProbe::BeginFrame();
  imgui_.NewFrame(dt);
  VirtualCanvas::BeginFrame();
  if (frame_) frame_(dt);
  imgui_.EndFrame();
  last_ = UiProbe::Items();
}

void UiHarness::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Frame(dt);
}

void UiHarness::RunSeconds(float seconds, float dt) {
  for (float t = 0; t < seconds; t += dt) Frame(dt);
}

bool UiHarness::RunUntil(const std::function<bool()>& done, float maxSeconds, float dt) {
  for (float t = 0; t < maxSeconds; t += dt) {
    if (done()) return true;
    Frame(dt);
  }
  return done();
}

bool UiHarness::WaitFor(std::string_view label, float maxSeconds) {
  return RunUntil(
      [&] {
        const UiProbe::Item* item = Find(label);
        return item && item->enabled;
      },
      maxSeconds);
}

int UiHarness::Depth(const std::string& window) {
  ImGuiWindow* w = ImGui::FindWindowByName(window.c_str());
  if (!w) return -1;
  ImGuiContext& g = *ImGui::GetCurrentContext();
  for (int i = g.Windows.Size - 1; i >= 0; --i)
    if (g.Windows[i] == w->RootWindow) return i;
  return -1;
}

const UiProbe::Item* UiHarness::Find(std::string_view label) const {
  const UiProbe::Item* best = nullptr;
  int bestDepth = -2;
  for (const bool byId : {false, true}) {
    for (const UiProbe::Item& item : last_) {
      if ((byId ? item.id : item.label) != label) continue;
      // The one a player sees: in the frontmost window, the last drawn there.
      const int depth = Depth(item.window);
      if (depth >= bestDepth) {
        best = &item;
        bestDepth = depth;
      }
    }
    if (best) return best;
  }
  return nullptr;
}

std::string UiHarness::Drawn() const {
  std::string out;
  for (const UiProbe::Item& item : last_) {
    if (!out.empty()) out += ", ";
    out += "\"" + (item.label.empty() ? item.id : item.label) + "\"";
    if (!item.enabled) out += " (disabled)";
  }
  return out.empty() ? "nothing" : out;
}

void UiHarness::MoveMouse(ImVec2 point) {
  mouse_ = point;
  Frame(kFrameSeconds);
}

void UiHarness::ClickAt(ImVec2 point) {
  MoveMouse(point);
  mouseDown_ = true;
  Frame(kFrameSeconds);
  mouseDown_ = false;
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}

void UiHarness::Drag(ImVec2 from, ImVec2 to, int steps) {
  MoveMouse(from);
  mouseDown_ = true;
  Frame(kFrameSeconds);
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    mouse_ = ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    Frame(kFrameSeconds);
  }
  mouseDown_ = false;
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}

bool UiHarness::Click(std::string_view label) {
  const UiProbe::Item* item = Find(label);
  if (!item || !item->enabled) return false;
  MoveMouse(ImVec2((item->min.x + item->max.x) * 0.5f, (item->min.y + item->max.y) * 0.5f));
  // A button that moved as the mouse came over it (a hover lift, a layout
  // that settled) is followed, as a player's hand follows it.
  item = Find(label);
  if (!item || !item->enabled) return false;
  ClickAt(ImVec2((item->min.x + item->max.x) * 0.5f, (item->min.y + item->max.y) * 0.5f));
  return true;
}

void UiHarness::PressKey(ImGuiKey key) {
  ImGuiIO& io = ImGui::GetIO();
  io.KeysDown[key] = true;
  Frame(kFrameSeconds);
  io.KeysDown[key] = false;
  Frame(kFrameSeconds);
}

void UiHarness::Type(std::string_view text) {
  ImGui::GetIO().AddInputCharactersUTF8(std::string(text).c_str());
  Frame(kFrameSeconds);
  Frame(kFrameSeconds);
}
