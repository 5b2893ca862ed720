/*
 * Shows the developer console as a fading modal and passes its typed line to the DevellopingUtile
 * it was given, whose output text it prints back each frame. Opening, submitting and new output
 * only set flags for focus and scrolling; Draw uses them up at the point where the widget
 * concerned is drawn. The view owns neither the console nor the screens it leads to, which it
 * reaches through callbacks that may be unset.
 */
#include "tools/ui/developer_console_view.h"

#include <imgui.h>

#include <algorithm>

#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "tools/ui/tools_fields.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
constexpr float kWidth = 980;
constexpr float kHeight = 640;

std::string Cap(const char* key) { return LanguageController::GetCapString(key); }

// The console key is the letter "`" typed while no field takes the letters,
// on whatever keyboard layout gives it.
bool ConsoleKeyTyped() {
  const ImGuiIO& io = ImGui::GetIO();
  // With a text field active the character belongs to that field, so a backquote typed into a form
  // does not open the console over it.
  if (!DevellopingUtile::Enabled() || io.WantTextInput) return false;
  for (int i = 0; i < io.InputQueueCharacters.Size; ++i)
    if (io.InputQueueCharacters[i] == '`') return true;
  return false;
}
}  // namespace

DeveloperConsoleView::DeveloperConsoleView(DevellopingUtile& console) : console_(console) {
  Instance = this;
  console_.commandsList = LanguageController::GetString("tools.console_commands");
}

DeveloperConsoleView::~DeveloperConsoleView() {
  // A newer view may have taken over Instance, and its pointer must not be cleared by the older
  // one going away.
  if (Instance == this) Instance = nullptr;
}

void DeveloperConsoleView::Open() {
  if (!DevellopingUtile::Enabled()) return;
  open_ = true;
  focusInput_ = true;
  console_.Start();
}

void DeveloperConsoleView::Submit() {
  console_.Launch(input);
  input.clear();
  scrollToEnd_ = true;
  focusInput_ = true;
}

void DeveloperConsoleView::Draw(float dt) {
  // The key only opens; while the console is up the character is left to the command line.
  if (!open_ && ConsoleKeyTyped()) Open();
  alpha_ = std::clamp(alpha_ + (open_ ? dt : -dt) * 5.0f, 0.0f, 1.0f);
  if (alpha_ <= 0) return;
  const Color tint = DevellopingUtile::CurrentColor();
  const ImVec4 tintColor(tint.r, tint.g, tint.b, 1.0f);
  Widgets::BeginModal("##dev_console", ImVec2(kWidth, kHeight), alpha_, Cap("tools.console_title"));
  ImGui::PushStyleColor(ImGuiCol_Text, tintColor);
  Widgets::Heading(Cap("tools.console_title").c_str());
  ImGui::PopStyleColor();
  const float w = kWidth - 56;
  ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(0, 0, 0, 0.35f));
  ImGui::BeginChild("##console_output", ImVec2(w, kHeight - 210), true);
  ImGui::PushStyleColor(ImGuiCol_Text, tintColor);
  ImGui::TextUnformatted(Shaped(console_.outputText.empty() ? "> " : console_.outputText.c_str()));
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem("##console_text " + console_.outputText);
  // Scrolls only after a submit or when the output's length has changed, so a reader who has
  // scrolled back is not pulled down every frame.
  if (scrollToEnd_ || console_.outputText.size() != shownSize_) {
    shownSize_ = console_.outputText.size();
    ImGui::SetScrollHereY(1.0f);
    scrollToEnd_ = false;
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(0, 6));
  if (focusInput_) {
    // Gives the focus to the next widget, so it has to stay directly before the command line's
    // field.
    ImGui::SetKeyboardFocusHere();
    focusInput_ = false;
  }
  Widgets::TextField("##console_line", input, w - 150, Cap("tools.console_hint").c_str(), 512);
  // The field must have lost its focus in this frame with Enter down; clicking elsewhere also
  // deactivates it but runs nothing.
  const bool enter = ImGui::IsItemDeactivated() && ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter));
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("tools.console_run").c_str(), ImVec2(140, 0)) || enter) Submit();
  ImGui::Dummy(ImVec2(0, 10));
  // The button is drawn even when no callback is set, and a click then leaves the console open.
  if (Widgets::PillButton(Cap("tools.developer_screen").c_str(), ImVec2(260, 46), Widgets::ButtonKind::Secondary) &&
      openTools) {
    Close();
    openTools();
  }
  ImGui::SameLine();
  if (Widgets::PillButton(Cap("feedback.title").c_str(), ImVec2(200, 46), Widgets::ButtonKind::Secondary) &&
      openFeedback) {
    Close();
    openFeedback();
  }
  ImGui::SameLine();
  // CloseButton comes first in the test so that it is also drawn during the fade-out, when open_
  // is already false.
  if (ToolsFields::CloseButton(w) && open_) Close();
  Widgets::EndModal();
}
