// What the product cards say about one product, whoever made it: its name,
// price line, release date, rating, popularity, the performance bar and the
// characteristic rows with the technology, heat and bandwidth rows. A card
// fills a ProductDescription from its records (a rival's catalogue record
// here) and draws it with DrawProductDescription, so every card that
// describes a product reads the same.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <string>
#include <vector>

struct NewsComponent;

// A bar of the card: its text, fill and colour.
struct ProductBar {
  std::string text;
  float fill = 0;
  ImVec4 color{1, 1, 1, 1};
};

struct ProductDescription {
  int kind = 0;
  std::string name;
  int32_t price = 0;
  std::string releaseDate;  // shown as it stands
  float rating = 0;         // 0..10
  int32_t popularity = 0;   // percent
  std::vector<int32_t> levels;
  int32_t technologyRate = 0;
  int32_t heatRelease = 0;
  int pcType = 0;
  int32_t bandwidth = -1;  // a graphics card's bandwidth in mb/s; -1 none
  ProductBar performance;
};

namespace ProductCard {
// The description of a rival's catalogue record of kind `kind`.
ProductDescription DescribeRivalProduct(int kind, const NewsComponent& record);

// A value against a maximum as the card's bars show it: the text is the
// share in percent (1% to 999%), the fill the share held within
// [minFill, 1]; a missing maximum counts as 1.
ProductBar RatingBar(float value, float maximum, float minFill);
// A heat against the kind's highest: the cooler, the better the colour.
ProductBar HeatBar(int32_t heat, int32_t maximum);

// The price line: the price with its dollar sign and, except for an
// operating system, the price category in coloured dollar signs.
void DrawPriceLine(const ProductDescription& d);
// The product-describing part of a card: section 0 the info (price, date,
// rating, popularity), section 1 the characteristic rows, drawn into the
// current window `width` pixels wide.
void DrawProductDescription(const ProductDescription& d, int section, float width);
}  // namespace ProductCard
