// The looks of the rivals' products. Every rival draws all its products of a
// kind with one look of its own (a design string), so a rival product needs
// no look stored with it: its picture is its maker's look of the kind and a
// few look values taken from its own levels (the screen size of a laptop,
// the fans of a graphics card ...), the same values the player's products
// of the kind take from theirs.
#pragma once

#include <string>
#include <vector>

#include "state/news_component.h"

namespace RivalDesigns {

// The design string of rival `company`'s products of kind `kind`. A rival
// that makes no such products (or a kind or rival outside the tables) has a
// placeholder that reads as no look, so a reader draws the kind's built-in one.
const std::string& CompanyDesign(int kind, int company);
// Whether rival `company` has a look of its own for kind `kind`.
bool HasDesign(int kind, int company);

// What a picture of a rival product needs: the kind whose look draws it (an
// all-in-one PC is drawn as its monitor), the design string and the look values.
struct Look {
  int kind = 0;
  std::string design;
  std::vector<int> values;
};
// The look of catalogue record `record` of kind `kind`, made by `company`.
// Levels missing from a short or damaged record read 0; a part of a laptop
// or PC that cannot be found gives zero look values, never an error.
Look Of(int kind, int company, const NewsComponent& record);

}  // namespace RivalDesigns
