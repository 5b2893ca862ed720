// The game's fonts, from the system's DejaVu family, built into the ImGui atlas
// at the sizes the interface uses.
#pragma once

struct ImFont;

struct Fonts {
  static ImFont* Regular;  // body text
  static ImFont* Bold;     // headings, buttons
  static ImFont* Large;    // titles
  static ImFont* Huge;     // splash and big numbers
  static ImFont* Small;    // captions
  // Adds the fonts to the current ImGui context's atlas (call before the first frame).
  static void Load();
};
