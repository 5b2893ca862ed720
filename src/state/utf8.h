// Reading and writing UTF-8 one code point at a time, for the game's own text
// handling: upper and lower case in every language we ship, player-typed
// names filtered to the allowed letters, and saves written as valid JSON.
// Text comes from players and from files, so a malformed sequence is never
// an error: it reads as a single invalid byte that the caller passes through,
// replaces or drops, and reading goes on with the next byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Utf8 {

// Whether `c` continues a sequence rather than starting one.
inline bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// One decoded code point: its value and how many bytes it took. An invalid
// sequence takes one byte.
struct CodePoint {
  uint32_t value = 0;
  size_t length = 1;
  bool valid = false;
};

// Decodes the code point that starts at s[i] (i < s.size()). A stray byte, a
// sequence cut short or broken, an overlong form, a surrogate and a value
// past U+10FFFF are invalid.
inline CodePoint Decode(std::string_view s, size_t i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) return {lead, 1, true};
  size_t length;
  uint32_t cp;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    cp = lead & 0x07;
  } else {
    return {};
  }
  if (i + length > s.size()) return {};
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(c)) return {};
    cp = (cp << 6) | (c & 0x3F);
  }
  if ((length == 2 && cp < 0x80) || (length == 3 && cp < 0x800) || (length == 4 && cp < 0x10000) || cp > 0x10FFFF ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return {};
  return {cp, length, true};
}

// Where text may be cut: between two code points, where a stray byte counts
// as one of its own, so a cut never leaves half a letter.

// The boundary after the one at `i` (i < s.size()): the start of the next code point.
inline size_t NextBoundary(std::string_view s, size_t i) { return i + Decode(s, i).length; }

// The last boundary at or before `i`; s.size() for any `i` past the end.
inline size_t FloorBoundary(std::string_view s, size_t i) {
  if (i >= s.size()) return s.size();
  // A continuation byte inside a valid sequence belongs to the lead at most
  // three bytes before it; one that no valid sequence covers stands alone.
  size_t lead = i;
  while (lead > 0 && i - lead < 3 && IsContinuation(static_cast<unsigned char>(s[lead]))) --lead;
  if (lead == i || IsContinuation(static_cast<unsigned char>(s[lead]))) return i;
  const CodePoint cp = Decode(s, lead);
  return cp.valid && lead + cp.length > i ? lead : i;
}

// The boundary before the one at `i` (0 < i <= s.size()): where the code
// point that ends at `i` starts.
inline size_t PrevBoundary(std::string_view s, size_t i) { return FloorBoundary(s, i - 1); }

// How many code points `s` holds.
inline size_t Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i = NextBoundary(s, i)) ++n;
  return n;
}

// Appends the encoding of code point `cp` (at most U+10FFFF).
inline void Append(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace Utf8
