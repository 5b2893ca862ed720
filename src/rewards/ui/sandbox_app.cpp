// Drawing the sandbox editor and feeding its fields and buttons to Sandbox.
#include "rewards/ui/sandbox_app.h"

#include <imgui.h>

#include <string>

#include "platform/ui/text_shaping.h"
#include "rewards/sandbox.h"
#include "rewards/sandbox_use.h"
#include "rewards/shop.h"
#include "shell/app_table.h"
#include "shell/ui_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace {
namespace Pal = Theme::Palette;
// Returns a string by value, so a c_str() taken from the result is good just until the end of that
// full expression.
std::string Cap(std::string_view key) { return LanguageController::GetCapString(key); }
// The shop's confirmation is over everything: Esc belongs to it.
bool ConfirmationOpen() { return ShopController::Instance && ShopController::Instance->ConfirmationOpen(); }

// The player's words for a complaint of the date check.
std::string DateComplaint(const std::string& message) {
  // Keyed by the exact English text that Sandbox puts in dateMessages. Rewording a message there
  // without changing it here makes the lookup miss.
  static const std::pair<const char*, const char*> kTexts[] = {
      {"Can't parse year", "sandbox_year_not_number"},   {"Incorrect year", "sandbox_year_out_of_range"},
      {"Can't parse month", "sandbox_month_not_number"}, {"Incorrect month", "sandbox_month_out_of_range"},
      {"Can't parse day", "sandbox_day_not_number"},     {"Incorrect day", "sandbox_day_out_of_range"},
      {"Date not changed", "sandbox_date_not_changed"},
  };
  for (const auto& [line, key] : kTexts)
    if (message == line) return Cap(key);
  // An unlisted message is shown as it came, untranslated, rather than dropped.
  return message;
}
}  // namespace

SandboxApp::SandboxApp(Sandbox& sandbox) : sandbox_(sandbox) {
  // Set before the next line, which looks the title key up by this id.
  appID = AppTable::kSandbox;
  appKey = std::string(AppTable::TitleKey(appID));
}

void SandboxApp::Start() {
  App::Start();
  // Written on every start, so the window does not depend on what the profile has saved for this
  // slot.
  Data::SetBoolSetting("AppUnlocked" + std::to_string(appID), true);
}

void SandboxApp::Open() { sandbox_.OpenApp(); }

// Closes the panel first, so that it is not still open when the window comes back. CloseApp()
// takes no id, hence the check that this app is the one on top.
void SandboxApp::CloseWindow() {
  sandbox_.CloseSandbox();
  if (UIController::Instance && UIController::Instance->IsOnTop(appID)) UIController::Instance->CloseApp();
}

void SandboxApp::Draw() {
  const float width = ImGui::GetContentRegionAvail().x;
  Widgets::Heading(Cap("sandbox_values").c_str());
  const bool used = SandboxUse::Used();
  Icons::Inline(used ? Icon::Warning : Icon::Info, ImGui::GetTextLineHeight(),
                Theme::ToU32(used ? Pal::Warning : Pal::TextDim));
  ImGui::SameLine(0, 6);
  ImGui::TextColored(used ? Pal::Warning : Pal::TextDim, "%s",
                     Shaped(Cap(used ? "sandbox_used_note" : "sandbox_unused_note").c_str()));
  ImGui::Dummy(ImVec2(0, 6));
  // Rows are taken by reference: the widgets edit Sandbox's own input and slider values, and no
  // copy is kept here.
  for (SandboxChar& row : sandbox_.appChars) DrawRow(row, width);
  ImGui::Dummy(ImVec2(0, 10));
  if (Widgets::PillButton((Cap("sandbox_open_panel") + "##sb_open_panel").c_str(), ImVec2(320, 42)))
    sandbox_.OpenSandbox();
  // Tested after the button, so a panel opened by this click is drawn in the same frame. The
  // either-or also means one press of Esc closes the panel and leaves the window open, because the
  // window's own check is skipped for that frame.
  if (sandbox_.panelOpen) {
    DrawPanel();
  } else if (!ConfirmationOpen() && ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) &&
             Widgets::EscapePressed()) {
    CloseWindow();
  }
}

void SandboxApp::DrawRow(SandboxChar& row, float width) {
  // The row's key goes into each widget id, since ImGui tells widgets apart by id and this
  // function draws many rows, both in the window and in the panel.
  const std::string id = "##sb_" + row.key;
  Widgets::BeginCard((id + "_card").c_str(), ImVec2(width, 74));
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(Shaped(Cap(row.labelKey).c_str()));
  ImGui::SameLine(260);
  if (row.type == SandboxChar::SaveFloat) {
    ImGui::SetNextItemWidth(220);
    // The empty format keeps ImGui from printing the number on the slider; SliderText() supplies
    // it beside the slider instead.
    if (ImGui::SliderFloat(Shaped(id.c_str()), &row.slider, row.sliderMin, row.sliderMax, "")) row.SliderValueChanged();
    ImGui::SameLine(0, 12);
    ImGui::TextUnformatted(Shaped(row.SliderText().c_str()));
  } else if (Widgets::TextField(id.c_str(), row.input, 280, nullptr, 24)) {
    row.InputFieldValueChanged();
  }
  // Read after the field has run its change handler, so the buttons can follow an edit within the
  // same frame.
  if (row.buttonsShown) {
    ImGui::SameLine(0, 12);
    if (Widgets::IconButton((id + "_confirm").c_str(), Icon::Check, 38)) sandbox_.ConfirmChange(row);
    // IsItemHovered() refers to the last item submitted, so each tooltip check has to stay
    // directly behind its button.
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Cap("confirm").c_str());
    ImGui::SameLine(0, 8);
    if (Widgets::IconButton((id + "_cancel").c_str(), Icon::Close, 38)) row.CancelChange();
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Cap("cancel").c_str());
  }
  Widgets::EndCard();
}

void SandboxApp::DrawPanel() {
  const ImVec2 size(720, 470);
  Widgets::BeginModal("##sandbox_panel", size, 1.0f, Cap("sandbox_panel_title"));
  const float inner = size.x - 56;
  Widgets::Heading(Cap("sandbox_panel_title").c_str());
  Widgets::Caption(Cap("sandbox_date").c_str());
  // The order matches dateInputs: 0 day, 1 month, 2 year. The year, index 2, gets the wider field.
  const char* labels[3] = {"day", "month", "year"};
  const char* ids[3] = {"##sb_day", "##sb_month", "##sb_year"};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) ImGui::SameLine(0, 14);
    // Grouping makes the label and the field below it one item, so SameLine() places the next pair
    // beside both.
    ImGui::BeginGroup();
    ImGui::TextColored(Pal::TextDim, "%s", Shaped(Cap(labels[i]).c_str()));
    if (Widgets::TextField(ids[i], sandbox_.dateInputs[static_cast<size_t>(i)], i == 2 ? 120.0f : 80.0f, nullptr, 6))
      sandbox_.DateValueChanged();
    ImGui::EndGroup();
  }
  if (sandbox_.dateButtonsShown) {
    ImGui::SameLine(0, 14);
    // Moves the buttons down past the label line, level with the fields.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 20);
    if (Widgets::IconButton("##sb_date_confirm", Icon::Check, 38)) sandbox_.ConfirmDateClick();
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Cap("confirm").c_str());
    ImGui::SameLine(0, 8);
    if (Widgets::IconButton("##sb_date_cancel", Icon::Close, 38)) sandbox_.CancelDateClick();
    if (ImGui::IsItemHovered()) Widgets::Tooltip(Cap("cancel").c_str());
  }
  for (const std::string& m : sandbox_.dateMessages)
    ImGui::TextColored(Pal::Warning, "%s", Shaped(DateComplaint(m).c_str()));
  ImGui::Dummy(ImVec2(0, 8));
  for (SandboxChar& row : sandbox_.panelChars) DrawRow(row, inner);
  // Pins the close button at 470 - 70 = 400, however many complaints were listed above.
  ImGui::SetCursorPosY(size.y - 70);
  if (Widgets::PillButton((Cap("close") + "##sb_panel_close").c_str(), ImVec2(180, 42), Widgets::ButtonKind::Secondary))
    sandbox_.CloseSandbox();
  // Closing here does not return early: EndModal() still has to match the BeginModal() above.
  if (!ConfirmationOpen() && Widgets::EscapePressed()) sandbox_.CloseSandbox();
  Widgets::EndModal();
}
