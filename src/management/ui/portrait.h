// Staff portraits, drawn in code: a friendly head-and-shoulders face on a
// rounded tile. The portrait index chooses a man's or a woman's look; the
// person's name picks skin tone, hair style and colour, shirt colour, and
// small touches (glasses, beard), so the same person always looks the same
// and a team looks varied. Also the small kind badge of a specialisation.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <string_view>

struct Employee;

namespace Portrait {

// The look of one person, derived from portrait index and name.
struct Look {
  int gender = 0;  // 0 man, 1 woman
  ImU32 skin = 0;
  ImU32 hair = 0;
  ImU32 shirt = 0;
  ImU32 background = 0;
  int hairStyle = 0;  // 0..3 per gender
  bool glasses = false;
  bool beard = false;
};

// Four looks of hair per gender.
inline constexpr int kHairStyles = 4;

// The look for a portrait index (clamped to 0..1) and a name.
Look LookFor(int portrait, std::string_view name);
// Draws the portrait of `e` into the square at `min` with side `size`.
// `alpha` multiplies every colour (for fades).
void Draw(ImDrawList* dl, const Employee& e, ImVec2 min, float size, float alpha = 1.0f);
void DrawLook(ImDrawList* dl, const Look& look, ImVec2 min, float size, float alpha = 1.0f);

// Colour of a product kind 0..9 (specialisation badges, kind buttons).
ImVec4 KindColor(int kind);
// Short kind label in the player's language ("CPU", "GPU", ...); "" outside 0..9.
std::string KindShortName(int kind);
// A small rounded badge with the kind's short label.
void DrawKindBadge(ImDrawList* dl, int kind, ImVec2 min, float height, float alpha = 1.0f);

}  // namespace Portrait
