// Small drawing helpers shared by the staff and research windows: texts by
// key, "{0}" formatting, skill bars with their potential, state bars and the
// energy colours, and the hand-drawn signature of a hire.
#pragma once

#include <imgui.h>

#include <string>

namespace StaffUi {

// A price the player is short of, and one that is covered.
inline const ImVec4 kShort(1.0f, 200 / 255.0f, 200 / 255.0f, 1.0f);
inline const ImVec4 kCovered(200 / 255.0f, 1.0f, 200 / 255.0f, 1.0f);

// The text of a key with a capital first letter.
std::string Cap(const char* key);
// Replaces "{0}" in `text` with `arg`.
std::string Format(std::string text, const std::string& arg);
void Caption(const std::string& text);
void Heading(const std::string& text);
// "Label: 55%" over a bar filled to value / 100 with a lighter bar behind it
// up to the potential (none when potential < 0).
void SkillBar(const std::string& label, float value, float potential, ImVec4 color, float width);
// A label and a value over a bar filled to `fraction`.
void StateBar(const std::string& label, float fraction, ImVec4 color, float width, const std::string& right);
// Green when rested, through yellow and orange, to red when exhausted.
ImVec4 EnergyColor(float energy);
// A signature scribble drawn up to `progress` (0..1) of its length.
void DrawSignature(ImDrawList* dl, ImVec2 min, float width, float progress);

}  // namespace StaffUi
