// The in-game system's app icons, drawn in code: three sets (flat squares,
// round badges, glossy tiles) of the twelve apps and the game tester.
#pragma once

#include <imgui.h>

// Draws app `appIndex` (0..11, 12 the game tester) of set `iconSet` (0..2)
// centred at `center`, `size` pixels across. Values out of range draw the
// nearest set and a neutral tile.
void DrawOsAppIcon(ImDrawList* dl, int appIndex, int iconSet, ImVec2 center, float size);
// The colour that stands for an app (its icon's base).
ImU32 OsAppColor(int appIndex);
