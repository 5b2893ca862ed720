// Shared helpers of the staff and research windows.
#include "management/ui/staff_ui_common.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace StaffUi {

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// Works on its own copy of the text and replaces only the first placeholder; a text without one
// comes back unchanged.
std::string Format(std::string text, const std::string& arg) {
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, arg);
  return text;
}

void Caption(const std::string& text) { Widgets::Caption(text.c_str()); }
void Heading(const std::string& text) { Widgets::Heading(text.c_str()); }

void SkillBar(const std::string& label, float value, float potential, ImVec4 color, float width) {
  // Daily growth may step a little past the potential, and older saves hold
  // people made with less: the potential shown is never below the skill.
  if (potential >= 0) potential = std::max(potential, value);
  const int shown = Num::FloatToInt(value);
  ImGui::TextUnformatted(Shaped(label.c_str()));
  ImGui::SameLine();
  ImGui::TextColored(color, "%s", ShapedF("%d%%", shown));
  if (potential >= 0) {
    ImGui::SameLine();
    ImGui::TextColored(Theme::Palette::TextDisabled, "%s", ShapedF("/ %d%%", Num::FloatToInt(potential)));
  }
  // The position is taken before the Dummy reserves the space, because the bars are then painted
  // over that reserved area.
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float h = 12.0f;
  ImGui::Dummy(ImVec2(width, h + 4));
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  dl->AddRectFilled(p, ImVec2(p.x + width, p.y + h), Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), h * 0.5f);
  if (potential > 0) {
    // Never narrower than the bar is high, so the rounded ends keep their shape: a potential of 3
    // on a 200 pixel bar would be 6 wide and is drawn 12 wide.
    const float pw = std::max(h, width * std::clamp(potential / 100.0f, 0.0f, 1.0f));
    dl->AddRectFilled(p, ImVec2(p.x + pw, p.y + h), Theme::ToU32(Theme::WithAlpha(color, 0.25f), a), h * 0.5f);
  }
  const float fill = std::clamp(value / 100.0f, 0.0f, 1.0f);
  // A skill of zero must draw nothing, as the minimum width would otherwise show a dot. The fill
  // goes over the paler potential bar, leaving the room to grow visible.
  if (fill > 0) {
    Theme::DrawGradientPanel(dl, p, ImVec2(p.x + std::max(h, width * fill), p.y + h), Theme::Lighten(color, 0.25f),
                             color, h * 0.5f, a);
  }
}

void StateBar(const std::string& label, float fraction, ImVec4 color, float width, const std::string& right) {
  const ImVec2 p = ImGui::GetCursorScreenPos();
  ImGui::TextUnformatted(Shaped(label.c_str()));
  const ImVec2 rs = ImGui::CalcTextSize(Shaped(right.c_str()));
  // Right-aligned through the draw list, which leaves the layout cursor alone, so the progress bar
  // still follows directly under the label.
  ImGui::GetWindowDrawList()->AddText(ImVec2(p.x + width - rs.x, p.y), Theme::ToU32(color, ImGui::GetStyle().Alpha),
                                      Shaped(right.c_str()));
  Widgets::ProgressBar(fraction, ImVec2(width, 12), color);
}

ImVec4 EnergyColor(float energy) {
  auto rgb = [](int r, int g, int b) { return ImVec4(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
  // The limits are strict and tested from the top down: 40.5 is green, exactly 40 is already
  // yellow, and 10 or less gives the darkest red.
  if (energy > 40) return rgb(75, 255, 75);
  if (energy > 30) return rgb(255, 255, 75);
  if (energy > 20) return rgb(255, 150, 0);
  if (energy > 10) return rgb(255, 50, 0);
  return rgb(200, 0, 0);
}

void DrawSignature(ImDrawList* dl, ImVec2 min, float width, float progress) {
  // A looping scribble: a few waves of falling amplitude with a flourish.
  const int n = 60;
  const int shown = std::clamp(static_cast<int>(progress * static_cast<float>(n)), 0, n);
  // A line needs at least two points, so the first steps of progress draw nothing.
  if (shown < 2) return;
  const float h = width * 0.18f;
  dl->PathClear();
  for (int i = 0; i < shown; ++i) {
    // Measured against all 60 points, not those shown, so the part already written stays in place
    // while the line grows; progress 0.5 shows the first 30 points.
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const float x = min.x + width * (0.05f + 0.9f * t);
    // The factor 1.1 - t shrinks the waves from 1.1 at the start to 0.1 at the end, and the slower
    // cosine makes the baseline drift.
    const float y = min.y + h * (0.5f - 0.38f * std::sin(t * 18.0f) * (1.1f - t) - 0.12f * std::cos(t * 7.0f));
    dl->PathLineTo(ImVec2(x, y));
  }
  dl->PathStroke(IM_COL32(230, 236, 250, 235), 0, 2.2f);
}

}  // namespace StaffUi
