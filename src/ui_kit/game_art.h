// The pictures of the game tester's well-known games, drawn in code: each
// game's logo (a tile in its colours with its motif and initials) and the
// scene it shows while it runs, which moves on one step per simulated frame,
// so a slow device shows a jerky picture. Games are named by their position
// in the tester's list; any position draws (the look repeats past sixteen).
#pragma once

#include <imgui.h>

#include <string_view>

namespace GameArt {

// The logo of game `game` filling the rectangle; `title` gives its initials.
void DrawLogo(ImDrawList* dl, int game, std::string_view title, ImVec2 min, ImVec2 max, float alpha = 1.0f);
// The running game's picture at picture frame `frame`.
void DrawScene(ImDrawList* dl, int game, ImVec2 min, ImVec2 max, int frame, float alpha = 1.0f);

}  // namespace GameArt
