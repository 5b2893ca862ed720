/*
 * Draws one frame of a notice with two buttons and tells the caller whether to keep showing it. A
 * single flag, whether new offices are available, picks the message, the first button's label and
 * the app that button opens, so the three agree. Nothing is kept here between frames: the caller
 * has to stop calling once the answer is false.
 */
#include "designer/ui/closed_office_panel.h"

#include <imgui.h>

#include <string>

#include "management/upgrades.h"
#include "platform/ui/text_shaping.h"
#include "rewards/path_to_glory.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/language_controller.h"
#include "state/text_format.h"
#include "state/variables.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace ClosedOfficePanel {

bool Draw(int kind) {
  const auto cap = [](const char* key) { return LanguageController::GetCapString(key); };
  const bool available = Upgrades::NewOfficesAvailable();
  bool open = true;
  ImVec2 size(560.0f, 250.0f);
  const ImVec2 p = Widgets::BeginPanelOverWindow("##closed_office", size);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  Icons::DrawPadlock(dl, ImVec2(p.x + 44, p.y + 50), 48.0f, Theme::ToU32(Theme::Palette::Warning));
  ImGui::SetCursorScreenPos(ImVec2(p.x + 84, p.y + 22));
  ImGui::BeginGroup();
  Widgets::Heading(Variables::OfficeTitle(kind, true).c_str());
  // The wrap position is relative to the window, hence the subtraction; it leaves 24 pixels at the
  // right edge.
  ImGui::PushTextWrapPos(p.x + size.x - 24 - ImGui::GetWindowPos().x);
  const std::string level = cap("reach_path_to_glory_level");
  // If the level cannot be put into the text, the unformatted text is shown.
  const std::string text =
      available ? cap("unlock_new_components_in_upgrades")
                : TextFormat::TryFormat(level, {std::to_string(PathToGlory::LevelOfReward("NewOfficesUnlocked"))})
                      .value_or(level);
  TextShaping::TextWrapped(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::EndGroup();
  ImGui::SetCursorScreenPos(ImVec2(p.x + 24, p.y + size.y - 66));
  // 560 - 60 leaves 250 for each button: 24 + 250 + 12 + 250 + 24 fills the width.
  const float bw = (size.x - 60) * 0.5f;
  if (Widgets::PillButton(cap(available ? "open_upgrades" : "open_level_track").c_str(), ImVec2(bw, 44))) {
    open = false;
    if (available && Upgrades::Instance) Upgrades::Instance->ShowNewOffice(kind);
    if (UIController::Instance)
      UIController::Instance->OpenApp(available ? AppTable::kUpgrades : AppTable::kLevelTrack);
  }
  ImGui::SameLine(0, 12);
  if (Widgets::PillButton(cap("close").c_str(), ImVec2(bw, 44), Widgets::ButtonKind::Secondary) ||
      Widgets::EscapePressed())
    open = false;
  ImGui::End();
  return open;
}

}  // namespace ClosedOfficePanel
