// The game's icons, drawn in code with ImGui draw lists so no picture is
// shipped: one per taskbar app and one per readout (money, fans, gems,
// research points, calendar, speed controls). Each draws inside a square.
#pragma once

#include <imgui.h>

#include <string_view>

enum class Icon {
  None,
  // Taskbar apps.
  Designer,
  Research,
  Products,
  LevelTrack,
  Upgrades,
  Employees,
  News,
  CompaniesRating,
  Marketing,
  Achievements,
  Shop,
  Statistics,
  Sandbox,
  Benchmarks,
  // Readouts and controls.
  Money,
  Fans,
  Gem,
  ResearchPoints,
  Calendar,
  Play,
  Pause,
  Fast,
  // General purpose.
  Settings,
  Close,
  Check,
  Plus,
  Minus,
  ArrowLeft,
  ArrowRight,
  Save,
  Music,
  Warning,
  Info,
  Count
};

namespace Icons {
// Draws `icon` into the square at `min` with side `size`, in `color` (alpha
// multiplied by `alpha`).
void Draw(ImDrawList* dl, Icon icon, ImVec2 min, float size, ImU32 color);
// An app tile: rounded gradient square in the app's colour with the white glyph on it.
void DrawAppTile(ImDrawList* dl, Icon icon, ImVec2 min, float size, float alpha = 1.0f);
// The app's tile colour.
ImVec4 AppColor(Icon icon);
// Lays out an icon of `size` as an ImGui item at the cursor (for use inline with text).
void Inline(Icon icon, float size, ImU32 color);
// The padlock of a locked choice, centred on `c`, about `size` across.
void DrawPadlock(ImDrawList* dl, ImVec2 c, float size, ImU32 col);
// Looks an icon up by its name ("designer", "money", ...); Icon::None when unknown.
Icon FromName(std::string_view name);
std::string_view Name(Icon icon);
}  // namespace Icons
