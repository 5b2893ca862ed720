// Whether the current save slot still counts for achievements and the
// leaderboards. A slot in which the player confirmed sandbox use (the shop's
// exchanges, the sandbox editor's rows, a moved date) carries the save flag
// "SandboxUsed" for good; vantor mode (game mode 1) never counts either.
// Profile-wide values that a sandbox slot wrote are remembered by key, so
// that no other slot counts them.
#pragma once

#include <string_view>

namespace SandboxUse {
// The current slot confirmed sandbox use.
bool Used();
// Records sandbox use in the current slot; it is never turned off.
void Mark();
// Achievements and board reports may count the current slot: no sandbox
// use and not vantor mode.
bool SlotCounts();
// A profile-wide setting `key` was written by a sandbox: remembered in the
// profile so that no slot's achievements or boards count it.
void MarkProfileValue(std::string_view key);
bool ProfileValueTouched(std::string_view key);
}  // namespace SandboxUse
