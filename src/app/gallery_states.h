// The game screen's demo states for the screenshot gallery: each starts from a
// fresh company on the game screen and then prepares what its picture shows.
// The states are a table of names, each with its set-up step; the galleries
// of the in-game system's apps keep lists of their own.
#pragma once

#include <string>
#include <vector>

namespace GalleryStates {
// Every state's name, in the order the command line's help lists them.
std::vector<std::string> Names();
bool Has(const std::string& name);
// Prepares demo state `name` on the live game screen (after its start step).
// Answers false when the screen's objects it needs are missing.
bool Prepare(const std::string& name);
// Before a frame: the keys a player presses in the state's picture.
void PressKeys(const std::string& name, double runTime);
// After the screens' frame: what the state draws over them.
void DrawOver(const std::string& name, float dt, double runTime);
}  // namespace GalleryStates
