// A characteristic's value as the screens show it. The component tables mark
// the levels of a feature that is simply present or absent with "V" and "X";
// players read "Yes" and "No" instead.
#pragma once

#include <string>

namespace CharacteristicText {

std::string Value(int kind, int id, int level);
// A stored value as the player reads it: the on/off markers as "Yes" and
// "No", the tables' words ("Advanced", "Level 3") in the player's language;
// figures and names of standards as they are.
std::string Shown(const std::string& stored);

}  // namespace CharacteristicText
