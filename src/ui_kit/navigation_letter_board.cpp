// The gamepad's letter board; see navigation_letter_board.h.
#include "ui_kit/navigation_letter_board.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string_view>

#include "ui_kit/navigation.h"
#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace LetterBoard {
namespace {
struct Board {
  bool open = false;
  bool justOpened = false;
  bool shift = true;
  Selectable field;
  int frame = -1;  // the last frame the board was drawn
};
Board g_board;

constexpr std::string_view kRows[] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM.'&"};

// Gives the selection back to the field the board typed into.
void Finish() {
  const Selectable field = g_board.field;
  g_board = Board{};
  Navigation::MarkLetterBoardFocused();
  if (ImGuiWindow* w = ImGui::FindWindowByID(field.window)) {
    ImGui::FocusWindow(w->RootWindow);
    ImGui::SetFocusID(field.id, w);
  }
}

bool DrawBoard(std::string& text, size_t maxLength, ImVec2 below) {
  bool changed = false;
  const float s = Theme::Scale();
  const float key = 52.0f * s, gap = 6.0f * s;
  const float width = 10 * key + 9 * gap + 2 * Theme::Padding * s;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImVec2 pos(std::clamp(below.x, 0.0f, std::max(0.0f, display.x - width)), below.y + 8 * s);
  const float height = 5 * key + 4 * gap + 2 * Theme::Padding * s;
  if (pos.y + height > display.y) pos.y = std::max(0.0f, display.y - height);
  ImGui::SetNextWindowPos(pos);
  ImGui::SetNextWindowSize(ImVec2(width, height));
  ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::Palette::PanelNoBlur);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(gap, gap));
  ImGui::Begin("##letter_board", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  Widgets::KeepModalOnTop();
  Navigation::MarkLetterBoardFocused();
  auto type = [&](std::string_view letters) {
    if (text.size() + letters.size() > maxLength) return;
    text += letters;
    changed = true;
  };
  for (std::string_view row : kRows) {
    for (size_t i = 0; i < row.size(); ++i) {
      if (i) ImGui::SameLine();
      char c = row[i];
      if (!g_board.shift && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      const std::string label = std::string(1, c) + "###board_key" + std::to_string(static_cast<int>(row[i]));
      if (Widgets::PillButton(label.c_str(), ImVec2(key, key), Widgets::ButtonKind::Secondary))
        type(std::string_view(&c, 1));
      if (g_board.justOpened && row == kRows[1] && i == 0) {
        // The selection starts on the first letter, highlighted.
        ImGui::SetFocusID(ImGui::GetItemID(), ImGui::GetCurrentWindow());
        ImGuiContext& g = *ImGui::GetCurrentContext();
        g.NavDisableHighlight = false;
        g.NavDisableMouseHover = true;
      }
    }
  }
  const float wide = (width - 2 * Theme::Padding * s - 3 * gap) / 4.0f;
  if (Widgets::PillButton(g_board.shift ? "abc###board_shift" : "ABC###board_shift", ImVec2(wide, key),
                          Widgets::ButtonKind::Secondary))
    g_board.shift = !g_board.shift;
  ImGui::SameLine();
  if (Widgets::PillButton("Space##board_space", ImVec2(wide, key), Widgets::ButtonKind::Secondary)) type(" ");
  ImGui::SameLine();
  if (Widgets::PillButton("Delete##board_delete", ImVec2(wide, key), Widgets::ButtonKind::Secondary) && !text.empty()) {
    // Whole letters: a multibyte letter goes at once.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    changed = true;
  }
  ImGui::SameLine();
  const bool done = Widgets::PillButton("Done##board_done", ImVec2(wide, key));
  g_board.justOpened = false;
  // B leaves the board (the dialog under it stays).
  const ImGuiIO& io = ImGui::GetIO();
  const bool cancel = io.NavInputsDownDuration[ImGuiNavInput_Cancel] == 0.0f;
  ImGui::End();
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  if (done || cancel) Finish();
  return changed;
}
}  // namespace

bool AfterTextField(std::string& text, size_t maxLength) {
  ImGuiContext& g = *ImGui::GetCurrentContext();
  const Selectable item = Navigation::LastItem();
  // A board whose field is no longer drawn (its dialog closed) is gone.
  if (g_board.open && ImGui::GetFrameCount() - g_board.frame > 1 && !g_board.justOpened) g_board = Board{};
  // The field starts taking typing (pressed, or given the typing by its
  // screen) or is pressed again while the pad is in charge.
  const bool padInCharge = g.NavInputSource == ImGuiInputSource_Gamepad &&
                           (g.IO.BackendFlags & ImGuiBackendFlags_HasGamepad) && !g.NavDisableHighlight;
  const bool pressed = (ImGui::IsItemFocused() || ImGui::IsItemActive()) &&
                       (g.IO.NavInputsDownDuration[ImGuiNavInput_Activate] == 0.0f ||
                        g.IO.NavInputsDownDuration[ImGuiNavInput_Input] == 0.0f);
  if (!g_board.open && padInCharge &&
      ((ImGui::IsItemActivated() && g.ActiveIdSource != ImGuiInputSource_Mouse) || pressed)) {
    // The pad has no letters: the board types instead of ImGui's field.
    if (ImGui::IsItemActive()) ImGui::ClearActiveID();
    g_board.open = true;
    g_board.justOpened = true;
    g_board.field = item;
  }
  if (!g_board.open || !(g_board.field == item)) return false;
  g_board.frame = ImGui::GetFrameCount();
  return DrawBoard(text, maxLength, ImVec2(ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y));
}

bool IsOpen() { return g_board.open; }

void Close() { g_board = Board{}; }
}  // namespace LetterBoard
