// The quick reader of slot and settings texts. A late game's slot is
// megabytes of text, and building a JSON tree of it before the careful
// readers copy it into the record took most of a load. This reader goes
// from the text straight into the record, but only for texts in the form
// the game writes: the members it knows, each once, plain numbers that fit
// their fields, strings that are valid UTF-8. At the first thing it does not
// take (anything else, damaged or merely unusual) it gives up and the
// careful tree reader reads the text as before, so every text reads to the
// same record, or is refused with the same reason, either way.
#pragma once

#include <string_view>

#include "state/data.h"

namespace SlotTextReader {

// Reads `text` into `out` and answers true when the text is wholly of the
// game's own form; otherwise answers false and leaves `out` as it was.
// Never throws.
bool ReadSaveObject(std::string_view text, Data::SaveObject& out);
bool ReadSettingsObject(std::string_view text, Data::SettingsObject& out);

}  // namespace SlotTextReader
