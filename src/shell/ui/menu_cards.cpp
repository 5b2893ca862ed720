// The cards of the menu's panels: a centred window over a dimmed screen and
// its themed buttons.
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string_view>

#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/ui/menu_art.h"
#include "ui_kit/navigation.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace MenuArt {
using namespace Colors;

// Starts a centred card window of `size` layout units over a dimmed screen.
bool BeginCard(const char* id, const Canvas& c, ImVec2 size, float alpha, std::string_view title) {
  ImVec2 pos = c.Ref(ImVec2(800 - size.x / 2, 450 - size.y / 2));
  ImGui::SetNextWindowPos(pos);
  ImGui::SetNextWindowSize(ImVec2(c.S(size.x), c.S(size.y)));
  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, std::clamp(alpha, 0.0f, 1.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, c.S(18));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(c.S(32), c.S(28)));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, PanelLight);
  ImGui::PushStyleColor(ImGuiCol_Border, ImVec4(1, 1, 1, 0.10f));
  bool open = ImGui::Begin(Widgets::DialogWindowName(id, title).c_str(), nullptr,
                           ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  Widgets::KeepModalOnTop();
  return open;
}

void EndCard() {
  ImGui::End();
  ImGui::PopStyleColor(2);
  ImGui::PopStyleVar(4);
}

// A themed button inside a card.
bool CardButton(const char* label, const Canvas& c, float width, bool primary, float height) {
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, c.S(10));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(c.S(18), c.S(10)));
  ImGui::PushStyleColor(ImGuiCol_Button, primary ? AccentDark : ImVec4(1, 1, 1, 0.08f));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, primary ? Accent : ImVec4(1, 1, 1, 0.14f));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, primary ? AccentDark : ImVec4(1, 1, 1, 0.20f));
  ImGui::PushFont(Fonts::Bold);
  // ImGui would push a long label off centre and clip it at the frame: it
  // is drawn fitted instead (a little inside the frame's edge).
  const ImVec2 size(c.S(width), c.S(height)), pad = ImGui::GetStyle().FramePadding;
  const std::string_view text(label, ImGui::FindRenderedTextEnd(label) - label);
  const Widgets::LabelFit fit =
      Widgets::FitLabel(ImGui::GetFont(), ImGui::GetFontSize(), text, ImVec2(size.x - 2 * c.S(6), size.y - pad.y));
  const bool fitted = !fit.Unchanged() || ImGui::CalcTextSize(Shaped(text)).x > size.x - 2 * pad.x;
  if (fitted) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 0));
  bool clicked = ImGui::Button(Shaped(label), size);
  Navigation::PointerSelectsLastItem();  // pointing at it selects it, as on every button of the game
  if (fitted) {
    ImGui::PopStyleColor();
    Widgets::DrawLabel(ImGui::GetWindowDrawList(), ImGui::GetFont(), fit, ImGui::GetItemRectMin(),
                       ImGui::GetItemRectMax(), ImGui::GetColorU32(ImGuiCol_Text));
  }
  UiProbe::RecordLastItem(label, true, fit.cut);
  ImGui::PopFont();
  ImGui::PopStyleColor(3);
  ImGui::PopStyleVar(2);
  return clicked;
}

// Dims everything drawn so far in the current window.
void Dimmer(float alpha) {
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(0, 0), ImGui::GetIO().DisplaySize,
                                            Col(ImVec4(0.01f, 0.02f, 0.04f, 0.70f), alpha));
}
}  // namespace MenuArt
