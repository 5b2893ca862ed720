// Small drawing helpers shared by the desktop's files: layout units to
// pixels for the current frame, packed colours and text in the game's fonts.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

#include "platform/ui/fonts.h"
#include "ui_kit/theme.h"

namespace DesktopDraw {
// Pixels per layout unit of this frame (the desktop fills the whole window).
float Scale();
inline float S(float units) { return units * Scale(); }
inline ImVec2 P(float x, float y) { return ImVec2(x * Scale(), y * Scale()); }
// The window's size in layout units.
ImVec2 UnitsSize();
inline ImU32 Col(const ImVec4& c, float alpha = 1.0f) { return Theme::ToU32(c, alpha); }
inline ImFont* F(ImFont* f) { return f ? f : ImGui::GetFont(); }
// Text at `pos` (pixels) in `font` at `units` size; answers its size in pixels.
ImVec2 Text(ImDrawList* dl, ImFont* font, float units, ImVec2 pos, ImU32 color, std::string_view text,
            float wrapPixels = 0.0f);
ImVec2 TextSize(ImFont* font, float units, std::string_view text, float wrapPixels = 0.0f);
// Text cut with "..." to fit `maxPixels`.
std::string Fit(ImFont* font, float units, std::string_view text, float maxPixels);
// A glassy panel: soft shadow, translucent gradient, light top edge.
void Glass(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 base, float rounding, float alpha = 1.0f);
// A text key in the language of the game, capitalised.
std::string T(std::string_view key);
// The id of the desktop's own window (its title is the language's).
inline constexpr const char* kDesktopWindow = "desktop";
}  // namespace DesktopDraw
