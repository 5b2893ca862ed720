// The screenshot gallery's pictures of the in-game system: the desktop in
// each taskbar variant, the installer, the log-in screen, the settings and
// browser apps open, and every other app's demo in its window, full screen
// with a demo system.
#pragma once

#include <string>

class OSPreview;

namespace OsGallery {
// Whether `name` is one of the system's pictures ("os-...").
bool Has(const std::string& name);
// Prepares picture `name`; answers false for a name it does not know.
bool Show(OSPreview& os, const std::string& name);
// The apps' own pictures (the clock, music, store, antivirus, calendar,
// files, e-mail and game tester states of their galleries) taken on the real
// desktop: the system full screen in the look the picture shows the app in,
// the app's demo in its own window. Answers false for another name or when
// the picture's demo cannot be made.
bool HasApp(const std::string& name);
bool ShowApp(OSPreview& os, const std::string& name);
// The pictures' names, for the gallery's list.
extern const char* const kNames[];
extern const int kCount;
}  // namespace OsGallery
