// Demo states of the game tester for the screenshot gallery: the browser
// demo's laptop as the device, with the list of games, a game running with
// its readouts, or a finished run's results, drawn in a window of its own
// over the desktop.
#pragma once

#include <string_view>

namespace GameTesterGallery {

// Whether `name` is one of the tester's demo states.
bool IsState(std::string_view name);
// Prepares state `name` on the game screen's tester; false without one.
bool Prepare(std::string_view name);
// A few results kept for the player's laptop (kind 7) or PC (9) number `id`.
void StoreDemoResults(int kind, int id);
// Draws the tester's window (once a frame, after the game screen).
void Draw(float dt);

}  // namespace GameTesterGallery
