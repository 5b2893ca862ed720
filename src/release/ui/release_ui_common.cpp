// Shared pieces of the release screens; see release_ui_common.h.
#include "release/ui/release_ui_common.h"

#include <algorithm>
#include <cmath>

#include "release/ui/release_art.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "ui_kit/ui_probe.h"

namespace ReleaseUi {

// Each call needs a matching EndOverlay. Without `takesInput` the window ignores the mouse, so
// clicks reach what lies beneath, and it is not raised above the others.
ImDrawList* BeginOverlay(const char* id, bool takesInput, std::string_view title) {
  ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(io.DisplaySize);
  ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                           ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                           ImGuiWindowFlags_NoScrollWithMouse;
  if (!takesInput) flags |= ImGuiWindowFlags_NoInputs;
  // Begin reads the padding, so the style is popped straight after it and does not leak into later
  // windows.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(Widgets::DialogWindowName(id, title).c_str(), nullptr, flags);
  ImGui::PopStyleVar();
  // A release page is modal: it stays above the desktop's windows, and a
  // page drawn after another (the analysis over the reveal) above that one.
  if (takesInput) Widgets::KeepModalOnTop();
  return ImGui::GetWindowDrawList();
}

void EndOverlay() { ImGui::End(); }

bool Button(const char* label, float x, float y, float w, float h, Widgets::ButtonKind kind, bool enabled) {
  ImGui::SetCursorScreenPos(ReleaseArt::R(x, y));
  return Widgets::PillButton(label, ImVec2(ReleaseArt::S(w), ReleaseArt::S(h)), kind, enabled);
}

bool ClickArea(const char* id, ImVec2 min, ImVec2 max) {
  ImGui::SetCursorScreenPos(min);
  // ImGui does not accept an invisible button of zero size, so an empty or inverted rectangle
  // becomes one pixel.
  const ImVec2 size(std::max(1.0f, max.x - min.x), std::max(1.0f, max.y - min.y));
  const bool clicked = ImGui::InvisibleButton(id, size);
  // Has to follow the button directly, as it records the last item.
  UiProbe::RecordLastItem(id);
  return clicked;
}

float Fade(float time, float start, float duration) {
  // A zero or negative duration becomes a step at `start`, which avoids the division. Otherwise a
  // time of 1.5 with start 1 and duration 2 gives 0.25.
  if (duration <= 0.0f) return time >= start ? 1.0f : 0.0f;
  return std::clamp((time - start) / duration, 0.0f, 1.0f);
}

float EaseOut(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Half the progress gives 0.75.
  return 1.0f - (1.0f - t) * (1.0f - t);
}

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }
std::string Text(const char* key) { return LanguageController::GetString(key); }

std::string Format(std::string pattern, const std::string& arg) {
  // Only the first "{0}" is replaced; a pattern without one comes back unchanged.
  const size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, arg);
  return pattern;
}

std::string Utf8Prefix(std::string_view text, float fraction) {
  const size_t count = Utf8::Length(text);
  // Rounds to the nearest character: half of five characters keeps three.
  const size_t keep = static_cast<size_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(count)));
  size_t end = 0;
  // Walks from boundary to boundary, turning the character count into a byte offset that never
  // splits a code point.
  for (size_t seen = 0; seen < keep && end < text.size(); ++seen) end = Utf8::NextBoundary(text, end);
  return std::string(text.substr(0, end));
}

}  // namespace ReleaseUi
