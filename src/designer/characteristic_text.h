// A characteristic's value as the screens show it. The component tables mark
// the levels of a feature that is simply present or absent with "V" and "X";
// players read "Yes" and "No" instead.
#pragma once

#include <string>

namespace CharacteristicText {

std::string Value(int kind, int id, int level);

}  // namespace CharacteristicText
