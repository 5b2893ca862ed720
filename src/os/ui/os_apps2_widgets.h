// Drawing pieces shared by the store, antivirus, calendar, file explorer and
// e-mail apps of the in-game operating system: themed buttons and rows that
// the interface tests can find by label, and the icons and logos they show,
// all drawn in code. Colours follow the system's light or dark theme.
#pragma once

#include <imgui.h>

#include "os/os_file_tree.h"
#include "os/ui/os_app_content.h"

namespace OsApps2 {

// The system's text colour with `alpha` (0..1).
ImU32 TextColor(const OsAppStyle& s, float alpha = 1.0f);
// Black on the light theme, white on the dark one, at `alpha255` of 255.
ImU32 Shade(const OsAppStyle& s, float alpha255);
// Corner rounding of the apps' panels: square at apps design 0.
float Rounding(const OsAppStyle& s, float base = 8.0f);

// A button with a text (shown before any "##"); `selected` lays a darker shade.
bool TextButton(const char* label, ImVec2 size, const OsAppStyle& s, bool selected = false, bool accent = false,
                float alpha = 1.0f);
// An invisible clickable area of `size` at the cursor, found by `label` in tests.
bool HitArea(const char* label, ImVec2 size, bool enabled = true);
// Sets the current window's text to `factor` times the app's size at the
// desktop's scale, so headings and numbers shrink with a small preview;
// `factor` 1 is the app's normal text.
void ScaleAppText(const OsAppStyle& s, float factor = 1.0f);

// One of the seven file type icons in a square; `colored` draws the coloured
// set (apps design 2), else plain glyphs in `tint`.
void DrawFileIcon(ImDrawList* dl, ImVec2 min, float size, OsFileType type, ImU32 tint, bool colored);
// The store logo of catalogue entry `id` in a square (rounded unless `square`).
void DrawStoreLogo(ImDrawList* dl, ImVec2 min, float size, int id, bool square);
// A five-pointed star, filled or as an outline (the favourite marks).
void DrawStar(ImDrawList* dl, ImVec2 center, float radius, ImU32 color, bool filled);
// A round bar from `min` to `max`, filled by `fill` (0..1).
void DrawBar(ImDrawList* dl, ImVec2 min, ImVec2 max, float fill, ImU32 back, ImU32 front);
// Blends two packed colours.
ImU32 MixColor(ImU32 a, ImU32 b, float t);

}  // namespace OsApps2
