#include "designer/characteristic_text.h"

#include "state/data.h"
#include "state/language_controller.h"

namespace CharacteristicText {

std::string Value(int kind, int id, int level) {
  const std::string v = Data::ComponentStringValue(kind, id, level);
  if (v == "V") return LanguageController::GetCapString("yes");
  if (v == "X") return LanguageController::GetCapString("no");
  return v;
}

}  // namespace CharacteristicText
