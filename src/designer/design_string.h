// The one text form of a product's look, the design string: design values,
// colours, sizes, positions and add values separated by "|", the numbers of
// each part by ";", written in the invariant number form (a "." decimal
// point, whatever the player's language). Products, the kinds' last looks,
// the built-in looks and the rivals' looks all use it.
//
// A design string read from a save or the cloud copy is outside input: the
// reader never trusts it. A string that cannot be read as a look of its kind
// (missing parts, a number that is not one, too few choices or colours)
// gives the kind's built-in look instead.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/value_types.h"

// The five arrays of a look.
struct ProductDesign {
  std::vector<int> designValues;
  std::vector<Color> colors;
  std::vector<Vector2> sizes;
  std::vector<Vector2> positions;
  std::vector<int> addValues;
  bool operator==(const ProductDesign&) const = default;
};

namespace DesignString {

// How many design values, colours and movable texts/logos (sizes and
// positions) the look of a kind uses, and whether it writes add values
// (0 none, 1 only the first, 2 all).
struct KindShape {
  int designValues = 0;
  int colors = 0;
  int movables = 0;
  int addValues = 0;
};
KindShape Shape(int kind);

// Reads a design string as it stands; nullopt when a part holds a number
// that is not one, the colour part is not whole colours or a size or
// position part is not whole vectors. Missing trailing parts read empty.
std::optional<ProductDesign> Parse(std::string_view text);

// Reads the look of kind `kind`: a string that does not parse, or that has
// fewer design values or colours than the kind's look uses, gives the kind's
// built-in look; sizes and positions missing from an otherwise good string
// are taken from the built-in look. Never fails.
ProductDesign ParseForKind(int kind, std::string_view text);

// Whether `text` reads as a look of `kind` without falling back.
bool IsValidForKind(int kind, std::string_view text);

// Writes the look of kind `kind`: colours with three decimals, sizes and
// positions with two; the processor, motherboard, memory, power supply and
// disk write four parts, a graphics card only its first add value, a PC
// empty size and position parts.
std::string Write(int kind, const ProductDesign& design);

// Invariant number texts: "%.Nf" with a "." whatever the locale; -0 is 0.
std::string FormatFixed(float value, int decimals);

}  // namespace DesignString
