// Drawing shared by the release screens: placement on the 1600x900
// reference area, a generic look of each product kind drawn in code (chip,
// card, board, memory stick, power supply, drive, system window, laptop,
// monitor, tower) for when a product has no drawing of its own, the rating
// stars, the rating colour and small text helpers.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

namespace ReleaseArt {

// A point of the reference area (units) in pixels, and a length in pixels.
ImVec2 R(float x, float y);
float S(float units);

// The colour of a 0-10 value (CopiesPanel::GetRatingColor) as an ImGui colour.
ImVec4 RatingColor(float value, float alpha = 1.0f);
// The signature colour of a product kind 0..9.
ImVec4 KindColor(int officeID);

// A font if loaded, else the current one.
ImFont* Font(ImFont* f);
// Text centred on `center` in `font` at `size` pixels.
void CenteredText(ImDrawList* dl, ImVec2 center, std::string_view text, ImU32 color, ImFont* font, float size);

// The look of a product of `officeID` centred at `center`, `size` pixels
// wide, with its name printed on it where it has room. `time` drives small
// lights and fans.
void DrawProduct(ImDrawList* dl, int officeID, ImVec2 center, float size, std::string_view name, float time,
                 float alpha = 1.0f);

// Ten stars in a row from `min`, each `size` pixels, filled as `fills`.
void DrawStars(ImDrawList* dl, ImVec2 min, float size, const float* fills, int count, ImVec4 color, float alpha);

// The small glyph of a product kind in a square (for cards and rows).
void DrawKindBadge(ImDrawList* dl, int officeID, ImVec2 min, float size, float alpha = 1.0f);

// A stage: dark floor, back wall, moving spotlights. `time` animates the lights.
void DrawStage(ImDrawList* dl, ImVec2 min, ImVec2 max, float time, ImVec4 tint, float alpha = 1.0f);

// A full-screen dim of the desktop behind a release page.
void DrawDim(ImDrawList* dl, float alpha);

}  // namespace ReleaseArt
