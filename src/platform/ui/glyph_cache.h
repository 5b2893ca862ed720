// Glyphs drawn once and kept in the data folder for the next start: drawing
// the thousand-odd Chinese characters of a Chinese table at three sizes is
// most of what a Chinese start-up costs beyond an English one. A cache file
// is made for one key (whatever decided its glyphs: the font file as it is
// now, the characters, the sizes); a file made for another key, or damaged,
// is never used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GlyphCache {

// One glyph: which of the caller's fonts and character it is, its box from
// the pen on the baseline (pixels) and its advance.
struct Glyph {
  uint32_t font = 0;
  uint32_t code = 0;
  int32_t x0 = 0;
  int32_t y0 = 0;
  uint32_t width = 0;
  uint32_t height = 0;
  float advance = 0;
};

struct Set {
  std::vector<Glyph> glyphs;
  // Each glyph's width x height coverage bytes, row by row, one glyph after another.
  std::string pixels;
};

// A file as it is now (path, size, modification time), for a key; empty
// when the file cannot be looked at.
std::string FileStamp(const std::filesystem::path& file);

// The set kept at `file` for `key`; nothing when the file is missing,
// truncated, damaged or made for another key.
std::optional<Set> Read(const std::filesystem::path& file, std::string_view key);

// Keeps `set` at `file` for `key`, replacing the file at once (never a
// half-written one); false when it could not be written.
bool Write(const std::filesystem::path& file, std::string_view key, const Set& set);

}  // namespace GlyphCache
