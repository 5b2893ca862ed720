// The game's look in one place: the colour palette, the Dear ImGui style built
// from it (rounded panels, generous padding), and drawing helpers for the
// shapes every screen reuses: rounded gradient panels, soft shadows, pill
// buttons and glow. Screens take colours from here rather than writing their
// own numbers, so the whole game stays in one palette.
#pragma once

#include <imgui.h>

namespace Theme {

// Colours as 0..1 channels. The dark desk-at-night look: deep blue-grey
// backgrounds, translucent panels, a cyan accent and warm money gold.
namespace Palette {
inline const ImVec4 Background{0.055f, 0.067f, 0.098f, 1.0f};      // window clear colour
inline const ImVec4 BackgroundTop{0.09f, 0.12f, 0.20f, 1.0f};      // top of the desktop gradient
inline const ImVec4 BackgroundBottom{0.03f, 0.04f, 0.07f, 1.0f};   // bottom of the desktop gradient
inline const ImVec4 Panel{0.11f, 0.13f, 0.18f, 0.94f};             // windows and cards
inline const ImVec4 PanelLight{0.16f, 0.19f, 0.26f, 0.96f};        // raised rows, headers
inline const ImVec4 PanelNoBlur{0.12f, 0.14f, 0.20f, 1.0f};       // panels when blur is off
inline const ImVec4 PanelTranslucent{0.10f, 0.12f, 0.17f, 0.72f};  // panels over the wallpaper
inline const ImVec4 Border{1.0f, 1.0f, 1.0f, 0.08f};
inline const ImVec4 Text{0.93f, 0.95f, 0.98f, 1.0f};
inline const ImVec4 TextDim{0.62f, 0.67f, 0.76f, 1.0f};
inline const ImVec4 TextDisabled{0.42f, 0.46f, 0.54f, 1.0f};
inline const ImVec4 Accent{0.25f, 0.79f, 1.0f, 1.0f};  // #40CAFF, the game's highlight blue
inline const ImVec4 AccentDark{0.12f, 0.50f, 0.78f, 1.0f};
inline const ImVec4 Positive{0.35f, 0.85f, 0.50f, 1.0f};  // income, success
inline const ImVec4 Negative{1.0f, 0.38f, 0.38f, 1.0f};   // costs, errors
inline const ImVec4 Warning{1.0f, 0.74f, 0.28f, 1.0f};
inline const ImVec4 Money{1.0f, 0.82f, 0.30f, 1.0f};
inline const ImVec4 Gem{0.78f, 0.42f, 1.0f, 1.0f};
inline const ImVec4 Research{0.30f, 0.92f, 0.85f, 1.0f};
inline const ImVec4 Fans{1.0f, 0.45f, 0.62f, 1.0f};
inline const ImVec4 Shadow{0.0f, 0.0f, 0.0f, 0.35f};
}  // namespace Palette

// Spacing of the layout in 1600x900 units (the style scales them to the window).
inline constexpr float PanelRounding = 14.0f;
inline constexpr float ButtonRounding = 10.0f;
inline constexpr float Padding = 16.0f;
inline constexpr float ItemSpacing = 10.0f;

// Builds the ImGui style from the palette, scaled by `scale` (screen pixels per
// layout unit). Call again when the scale changes; it starts from scratch.
void Apply(float scale = 1.0f);
// The scale last applied (1 before the first Apply).
float Scale();
// Has Apply run at least once?
bool Applied();

// Colour helpers.
ImU32 ToU32(const ImVec4& c, float alphaFactor = 1.0f);
ImVec4 WithAlpha(ImVec4 c, float alpha);
ImVec4 Mix(const ImVec4& a, const ImVec4& b, float t);
ImVec4 Lighten(const ImVec4& c, float amount);  // towards white by amount 0..1

// Drawing helpers on a draw list (screen pixels). `alpha` multiplies every colour
// (pass ImGui::GetStyle().Alpha to follow a pushed group opacity).
void DrawShadow(ImDrawList* dl, ImVec2 min, ImVec2 max, float rounding, float spread = 12.0f, float alpha = 1.0f);
// Rounded rectangle with a vertical gradient from `top` to `bottom`.
void DrawGradientPanel(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 top, ImVec4 bottom, float rounding,
                       float alpha = 1.0f);
// A card: soft shadow, gradient fill from `base`, thin light border.
void DrawPanel(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 base = Palette::Panel, float rounding = PanelRounding,
               float alpha = 1.0f);
// Gradient at `angleDegrees` (0 = left to right) filling a rounded rectangle.
void DrawAngledGradient(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 from, ImVec4 to, float angleDegrees,
                        float rounding, float alpha = 1.0f);
// Soft round glow around a point.
void DrawGlow(ImDrawList* dl, ImVec2 center, float radius, ImVec4 color, float alpha = 1.0f);
// The desktop background: vertical gradient with a faint grid.
void DrawBackdrop(ImDrawList* dl, ImVec2 min, ImVec2 max);

}  // namespace Theme
