// The debug console window; see debug_console.h.
#include "state/ui/debug_console.h"

#include <imgui.h>

#include <string>

#include "platform/ui/text_shaping.h"
#include "state/custom_debug.h"
#include "state/language_controller.h"

void DebugConsole::Draw(bool* open) {
  ImGui::SetNextWindowSize(ImVec2(560, 300), ImGuiCond_FirstUseEver);
  // The "###" part keeps the window's identity when the language changes.
  const std::string title = LanguageController::GetCapString("debug_console_title") + "###DebugConsole";
  if (!ImGui::Begin(title.c_str(), open)) {
    ImGui::End();
    return;
  }

  CustomDebug::Console* console = CustomDebug::Instance();
  if (console == nullptr || !console->HasLineArea()) {
    ImGui::TextDisabled("%s", Shaped(LanguageController::GetCapString("debug_console_empty").c_str()));
    ImGui::End();
    return;
  }

  if (ImGui::SmallButton(Shaped(LanguageController::GetCapString("debug_console_clear").c_str()))) console->Clear();
  ImGui::Separator();

  ImGui::BeginChild("##lines", ImVec2(0, 0), false, ImGuiWindowFlags_HorizontalScrollbar);
  const auto& lines = console->Lines();
  // Only the visible rows are drawn: a long debug session holds thousands.
  ImGuiListClipper clipper;
  clipper.Begin(static_cast<int>(lines.size()));
  while (clipper.Step()) {
    for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
      const CustomDebug::Line& line = lines[static_cast<size_t>(i)];
      if (line.error) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 0.0f, 0.0f, 1.0f));
      ImGui::TextUnformatted(line.text.c_str(), line.text.c_str() + line.text.size());
      if (line.error) ImGui::PopStyleColor();
    }
  }
  clipper.End();
  // Follow new lines while the view is at the bottom.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
  ImGui::End();
}
