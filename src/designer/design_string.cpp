// Reading and writing design strings.
#include "designer/design_string.h"

#include <charconv>
#include <cmath>

#include "designer/creation_tables.h"

namespace DesignString {
namespace {

// Turns design strings into ProductDesign values and back. A string has up to five parts between
// bars, in the order design values, colours, sizes, positions and added values, with semicolons
// between the numbers. Parse checks only this form; IsValidForKind and ParseForKind also apply the
// minimum counts from Shape, and ParseForKind fills gaps from the built-in look. Write emits the
// parts in the same order. The split pieces are views into the caller's text, which must stay
// alive until parsing ends.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(sep, start);
    // The last piece is added even when empty, so "a;;b" gives three pieces and an empty text
    // gives one.
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

// Numbers of one part; an empty part has none. False when one is not a number.
bool ParseInts(std::string_view part, std::vector<int>& out) {
  out.clear();
  part = Trim(part);
  if (part.empty()) return true;
  for (std::string_view item : Split(part, ';')) {
    item = Trim(item);
    int v = 0;
    const char* end = item.data() + item.size();
    const auto r = std::from_chars(item.data(), end, v);
    // The whole item must be used up, so "12x" fails, and so does the gap in "4;;9". On failure
    // `out` may already hold the earlier numbers.
    if (item.empty() || r.ec != std::errc() || r.ptr != end) return false;
    out.push_back(v);
  }
  return true;
}

bool ParseFloats(std::string_view part, std::vector<float>& out) {
  out.clear();
  part = Trim(part);
  if (part.empty()) return true;
  for (std::string_view item : Split(part, ';')) {
    item = Trim(item);
    float v = 0;
    const char* end = item.data() + item.size();
    // The fixed format takes no exponent: "1e3" stops at the "e" and is then refused as not fully
    // read.
    const auto r = std::from_chars(item.data(), end, v, std::chars_format::fixed);
    if (item.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v)) return false;
    out.push_back(v);
  }
  return true;
}

bool ParseVectors(std::string_view part, std::vector<Vector2>& out) {
  std::vector<float> n;
  // Numbers pair up as x and y, so an odd count fails, and `out` is left untouched in that case.
  if (!ParseFloats(part, n) || n.size() % 2 != 0) return false;
  out.clear();
  for (size_t i = 0; i + 1 < n.size(); i += 2) out.push_back({n[i], n[i + 1]});
  return true;
}

// Puts semicolons between items only; `write` must append to the same `out` string, or the
// separators and items come apart.
template <typename T, typename F>
void Join(std::string& out, const std::vector<T>& items, F&& write) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ';';
    write(items[i]);
  }
}

}  // namespace

// The design value and colour counts are minimums when reading. The last count steers Write: 0
// writes no added values, 1 writes a single number and 2 writes the whole list.
KindShape Shape(int kind) {
  switch (kind) {
    case 0:
      return {4, 6, 3, 0};
    case 1:
      return {7, 11, 2, 1};
    case 2:
      return {2, 5, 2, 0};
    case 3:
      return {6, 11, 4, 0};
    case 4:
      return {2, 5, 2, 0};
    case 5:
      return {2, 5, 2, 0};
    case 6:
      return {9, 8, 4, 2};
    case 7:
      return {6, 13, 4, 2};
    case 8:
      return {3, 4, 2, 2};
    case 9:
      return {1, 2, 0, 2};
    default:
      return {};
  }
}

std::optional<ProductDesign> Parse(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '|');
  // More than five parts is not a look of this game.
  if (parts.size() > 5) return std::nullopt;
  // Missing trailing parts read as empty, so a shorter string still parses.
  const auto part = [&](size_t i) { return i < parts.size() ? parts[i] : std::string_view(); };
  ProductDesign d;
  std::vector<float> colors;
  if (!ParseInts(part(0), d.designValues)) return std::nullopt;
  // Four numbers make one colour: 20 give five colours, while 6 make the whole string fail.
  if (!ParseFloats(part(1), colors) || colors.size() % 4 != 0) return std::nullopt;
  for (size_t i = 0; i + 3 < colors.size(); i += 4)
    d.colors.push_back({colors[i], colors[i + 1], colors[i + 2], colors[i + 3]});
  if (!ParseVectors(part(2), d.sizes) || !ParseVectors(part(3), d.positions)) return std::nullopt;
  if (!ParseInts(part(4), d.addValues)) return std::nullopt;
  return d;
}

// Sizes and positions are not counted here, because ParseForKind can fill those in.
bool IsValidForKind(int kind, std::string_view text) {
  const KindShape s = Shape(kind);
  const std::optional<ProductDesign> d = Parse(text);
  return d && static_cast<int>(d->designValues.size()) >= s.designValues &&
         static_cast<int>(d->colors.size()) >= s.colors;
}

ProductDesign ParseForKind(int kind, std::string_view text) {
  const KindShape s = Shape(kind);
  const std::optional<ProductDesign> builtIn = Parse(CreationTables::DefaultDesignString(kind));
  ProductDesign fallback = builtIn.value_or(ProductDesign{});
  std::optional<ProductDesign> d = Parse(text);
  // Too few design values or colours discards the whole text in favour of the built-in look; the
  // two are not mixed.
  if (!d || static_cast<int>(d->designValues.size()) < s.designValues || static_cast<int>(d->colors.size()) < s.colors)
    return fallback;
  // Only missing tail entries are filled, by index: if the built-in look has three sizes and the
  // text one, sizes 1 and 2 are copied. Extra entries in the text are kept.
  for (size_t i = d->sizes.size(); i < fallback.sizes.size(); ++i) d->sizes.push_back(fallback.sizes[i]);
  for (size_t i = d->positions.size(); i < fallback.positions.size(); ++i)
    d->positions.push_back(fallback.positions[i]);
  return *d;
}

std::string FormatFixed(float value, int decimals) {
  // ParseFloats refuses infinities and NaN, so writing one would make the string unreadable later.
  if (!std::isfinite(value)) value = 0.0f;
  const float scale = std::pow(10.0f, static_cast<float>(decimals));
  if (std::fabs(value) * scale < 0.5f) value = 0.0f;  // no "-0.00"
  // Even the largest float has 39 digits before the point, so with the two or three decimals used
  // here it fits.
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

// Colours keep three decimals and vectors two, so reading the string back gives rounded values.
std::string Write(int kind, const ProductDesign& d) {
  std::string out;
  Join(out, d.designValues, [&](int v) { out += std::to_string(v); });
  out += '|';
  Join(out, d.colors, [&](const Color& c) {
    out += FormatFixed(c.r, 3) + ';' + FormatFixed(c.g, 3) + ';' + FormatFixed(c.b, 3) + ';' + FormatFixed(c.a, 3);
  });
  out += '|';
  const KindShape s = Shape(kind);
  const auto vectors = [&](const std::vector<Vector2>& vs) {
    Join(out, vs, [&](const Vector2& v) { out += FormatFixed(v.x, 2) + ';' + FormatFixed(v.y, 2); });
  };
  // Together with the bar before it and the one for the added values, this gives the "|||" also
  // seen in the built-in look of kind 9, keeping added values in the fifth part.
  if (kind == 9) {
    out += '|';  // a PC has no movable texts: empty sizes and positions
  } else {
    vectors(d.sizes);
    out += '|';
    vectors(d.positions);
  }
  if (s.addValues == 1) {
    // A kind with one added value always writes it, as 0 when the design has none.
    out += '|' + std::to_string(d.addValues.empty() ? 0 : d.addValues[0]);
  } else if (s.addValues == 2) {
    out += '|';
    Join(out, d.addValues, [&](int v) { out += std::to_string(v); });
  }
  return out;
}

}  // namespace DesignString
