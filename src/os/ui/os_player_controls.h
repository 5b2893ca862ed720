// Round buttons with drawn glyphs and section buttons as the clock and
// music apps of the in-game operating system use them, coloured by the
// system's look. Each button is recorded under its label so that a test
// presses it as a player would.
#pragma once

#include <imgui.h>

namespace OsPlayerControls {
enum class Glyph { Play, Pause, Reset, Previous, Next, Plus, Heart, Clock, Stopwatch, Timer, Bell, Note, List, Text };

// Grey of byte `value` (0..255) at byte `alpha`.
ImU32 Grey(int value, int alpha = 255);
// `color` with its alpha multiplied by `alpha` (0..1).
ImU32 Fade(ImU32 color, float alpha);

// Draws `glyph` centred at `c`, `size` pixels across.
void DrawGlyph(ImDrawList* dl, Glyph glyph, ImVec2 c, float size, ImU32 color);
// A filled round button with a glyph; `label` names it for the player's
// tooltip and the tests. Answers true when clicked.
bool RoundButton(const char* label, Glyph glyph, float diameter, ImU32 fill, ImU32 glyphColor);
// A square button of a section column: the glyph in `color`, no fill.
bool SectionButton(const char* label, Glyph glyph, float size, ImU32 color, bool selected, ImU32 selectedFill);

// One button of a section column: its name's text key and its glyph.
struct SectionEntry {
  const char* key;
  Glyph glyph;
};
// The first `count` of `entries` as a column `width` pixels wide at the
// cursor; section `selected` is marked. Answers the section pressed, or -1.
int SectionColumn(const SectionEntry* entries, int count, int selected, float width, float scale, ImU32 color,
                  ImU32 selectedColor, ImU32 selectedFill);
}  // namespace OsPlayerControls
