/*
 * Draws the inputs, captions, notes and close button of the tool panels. Both inputs go through
 * Edit, which copies the caller's string into a temporary buffer, lets the widget work on it and
 * writes it back only after a change, so no text is stored here between frames.
 */
#include "tools/ui/tools_fields.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "state/utf8.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {
// The field edits a buffer; the string takes its text back each frame.
bool Edit(const char* id, std::string& text, size_t cap, ImGuiInputTextFlags flags, ImVec2 size, bool multiline) {
  // The extra byte holds the terminator, so a cap of 256 gives a 257-byte buffer and room for 256
  // bytes of text.
  std::vector<char> buffer(cap + 1, '\0');
  // A longer string is cut for display only; the caller's copy keeps its full length until the
  // user edits the field.
  std::memcpy(buffer.data(), text.data(), std::min(text.size(), cap));
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(1, 1, 1, 0.07f));
  bool changed = multiline ? ImGui::InputTextMultiline(id, buffer.data(), buffer.size(), size, flags)
                           : ImGui::InputText(id, buffer.data(), buffer.size(), flags);
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(id);
  if (changed) {
    text.assign(buffer.data());
    text.resize(Utf8::FloorBoundary(text, std::min(text.size(), cap)));
  }
  return changed;
}
}  // namespace

namespace ToolsFields {

bool Password(const char* id, std::string& text, float width) {
  ImGui::SetNextItemWidth(width);
  return Edit(id, text, 256, ImGuiInputTextFlags_Password, ImVec2(0, 0), false);
}

bool Multiline(const char* id, std::string& text, ImVec2 size, size_t maxLength) {
  return Edit(id, text, maxLength, 0, size, true);
}

void Label(const char* text) {
  ImGui::PushStyleColor(ImGuiCol_Text, Theme::Palette::TextDim);
  ImGui::TextUnformatted(Shaped(text));
  ImGui::PopStyleColor();
}

void Note(const std::string& text, const ImVec4& color) {
  ImGui::PushStyleColor(ImGuiCol_Text, color);
  TextShaping::TextWrapped(text.c_str());
  ImGui::PopStyleColor();
  UiProbe::RecordLastItem(text);
}

bool CloseButton(float width) {
  // With a width of 600 the button starts at 468 and, being 160 wide, ends at 628, which is 28 +
  // width.
  ImGui::SetCursorPosX(28 + width - 160);
  // The button comes first so it is drawn every frame; Esc is asked for only when the button was
  // not pressed.
  return Widgets::PillButton(LanguageController::GetCapString("close").c_str(), ImVec2(160, 46),
                             Widgets::ButtonKind::Secondary) ||
         Widgets::EscapePressed();
}

}  // namespace ToolsFields
