// The drawn art of the shell's screens: the game's chip logo, the circuit-board
// backdrop of the menu and the loading screen, and the loading ring. All of it
// is drawn with ImGui draw lists in screen pixels, so no picture ships.
#pragma once

#include <imgui.h>

#include <string_view>

#include "ui_kit/theme.h"

namespace MenuArt {
// The colours of these screens are the game's palette.
namespace Colors = ::Theme::Palette;

// A colour with its alpha multiplied by `alpha`, packed for a draw list.
ImU32 Col(const ImVec4& c, float alpha = 1.0f);

// The 1600x900 layout of these screens, centred in the window and scaled to
// fit it; the backdrops fill the whole window around it.
struct Canvas {
  float scale = 1.0f;   // pixels per layout unit
  ImVec2 offset{0, 0};  // pixel position of the layout's top-left corner
  ImVec2 display{1600, 900};
  ImVec2 Ref(ImVec2 units) const { return ImVec2(offset.x + units.x * scale, offset.y + units.y * scale); }
  float S(float units) const { return units * scale; }
};
// The canvas of the current ImGui frame.
Canvas CurrentCanvas();
// The logo: a processor die with pins and the dynasty crown, centred on
// `center`, `size` pixels wide. `glow` (0..1) lights the die's edge.
void DrawLogo(ImDrawList* dl, ImVec2 center, float size, float alpha, float glow = 0.0f);
// Dark gradient with circuit traces, pads and signals travelling along them;
// `time` (seconds) moves the signals; `scale` is pixels per layout unit.
// `accent` colours the signals and the light (the menu's seasonal look changes it).
void DrawCircuitBackdrop(ImDrawList* dl, ImVec2 min, ImVec2 max, float scale, float time, float alpha = 1.0f,
                         const ImVec4* accent = nullptr);
// A ring of `radius` with a bright arc covering `fill` (0..1) of it, turned by
// `angleDegrees` (clockwise for negative angles in screen space).
void DrawRing(ImDrawList* dl, ImVec2 center, float radius, float thickness, float fill, float angleDegrees, ImU32 track,
              ImU32 arc);
// A small cloud outline (the game-service indicator).
void DrawCloud(ImDrawList* dl, ImVec2 center, float size, ImU32 color);
// A tick mark centred on `center`.
void DrawCheck(ImDrawList* dl, ImVec2 center, float size, float thickness, ImU32 color);
// Text centred on `center` in `font` at `size` pixels.
void CenteredText(ImDrawList* dl, ImFont* font, float size, ImVec2 center, ImU32 color, const char* text);

// A centred card window of `size` layout units (Begin; EndCard closes it,
// whatever Begin answered). It keeps itself on top of the menu.
bool BeginCard(const char* id, const Canvas& c, ImVec2 size, float alpha, std::string_view title = {});
void EndCard();
// A themed button inside a card; true when clicked.
bool CardButton(const char* label, const Canvas& c, float width, bool primary = true, float height = 46);
// Dims everything drawn so far in the current window.
void Dimmer(float alpha);
}  // namespace MenuArt
