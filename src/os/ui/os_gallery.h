// The screenshot gallery's pictures of the in-game system: the desktop in
// each taskbar variant, the installer, the log-in screen, and the settings
// and browser apps open, full screen with a demo system.
#pragma once

#include <string>

class OSPreview;

namespace OsGallery {
// Whether `name` is one of the system's pictures ("os-...").
bool Has(const std::string& name);
// Prepares picture `name`; answers false for a name it does not know.
bool Show(OSPreview& os, const std::string& name);
// The pictures' names, for the gallery's list.
extern const char* const kNames[];
extern const int kCount;
}  // namespace OsGallery
