/*
 * Turns a stored component value into the text the player reads by trying one reading after
 * another: the two presence markers, a whole-word match, a known prefix followed by a number, and
 * last the value itself through CustomMath::LocalDecimals. Value fetches the stored string of one
 * level and hands it to Shown, which also accepts strings directly. The first reading that fits
 * wins.
 */
#include "designer/characteristic_text.h"

#include <array>
#include <string_view>
#include <utility>

#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/text_format.h"

namespace CharacteristicText {

namespace {
// The component tables' values that are words rather than figures or names
// of standards, and the texts that show them in the player's language.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kWords = {{
    {"Advanced", "value.advanced"},
    {"Basic", "value.basic"},
    {"Box cooler", "value.box_cooler"},
    {"Dual", "value.dual"},
    {"Single", "value.single"},
    {"Liquid cooling", "value.liquid_cooling"},
    {"Tower cooler", "value.tower_cooler"},
    {"Multicolor", "value.multicolor"},
    {"One color", "value.one_color"},
    {"None", "value.none"},
    {"Standard", "value.standard"},
}};
// Numbered steps: "Level 3", "Size 2", "Style 5".
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kNumbered = {{
    {"Level ", "value.level"},
    {"Size ", "value.size"},
    {"Style ", "value.style"},
}};
}  // namespace

std::string Value(int kind, int id, int level) { return Shown(Data::ComponentStringValue(kind, id, level)); }

std::string Shown(const std::string& v) {
  if (v == "V") return LanguageController::GetCapString("yes");
  if (v == "X") return LanguageController::GetCapString("no");
  for (const auto& [word, key] : kWords)
    if (v == word) return LanguageController::GetString(key);
  for (const auto& [prefix, key] : kNumbered) {
    // A prefix with nothing after it is refused, so the number below has at least one character.
    if (v.size() <= prefix.size() || v.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string number = v.substr(prefix.size());
    // Digits only: "Size 2" passes, while "Size 2x" drops through to the last return.
    if (number.find_first_not_of("0123456789") != std::string::npos) continue;
    return TextFormat::FormatOrRaw(LanguageController::GetString(key), {number});
  }
  return CustomMath::LocalDecimals(v);
}

}  // namespace CharacteristicText
