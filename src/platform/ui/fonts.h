// The game's fonts, built into the ImGui atlas at the sizes the interface
// uses: the system's DejaVu family for Latin, Cyrillic and signs, Noto Sans
// CJK merged in for the Chinese characters the current language's tables
// use, and the shaped Arabic and Devanagari glyphs those tables need (see
// text_shaping.h) as custom glyphs of every size.
#pragma once

#include <cstddef>

struct ImFont;

struct Fonts {
  static ImFont* Regular;  // body text
  static ImFont* Bold;     // headings, buttons
  static ImFont* Large;    // titles
  static ImFont* Huge;     // splash and big numbers
  static ImFont* Small;    // captions
  // Adds the fonts of the current language to the current ImGui context's
  // atlas and builds it (call before the first frame).
  static void Load();
  // Whether the language changed since the atlas was built; answers true
  // once per change. The frame loop then rebuilds before the next frame.
  static bool TakeRebuild();
  // Empties the current atlas and loads the current language's fonts again.
  static void Reload();

  // What the last Load built.
  struct AtlasFigures {
    int width = 0;
    int height = 0;
    int chineseChars = 0;      // code points merged from the CJK font
    int shapedGlyphs = 0;      // glyph instances of shaped scripts
    bool chineseKept = false;  // the Chinese glyphs came from an earlier run's, not drawn afresh
  };
  static AtlasFigures LastAtlas();
};
