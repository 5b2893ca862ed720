/*
 * Draws a dotted world map whose six regions are tinted by a percentage each, optionally with the
 * number written on them. UpdateVisualization turns whole percentages into shares from 0 to 1, and
 * Draw reads those shares through RegionColor for each land dot of a fixed letter grid. The letter
 * gives the region index, and that same index orders the incoming values, so the two must stay in
 * step. Draw changes no state, so it can be repeated with any size, and before new values arrive
 * it shows the last ones.
 */
#include "management/ui/world_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "designer/product_formulas.h"
#include "platform/ui/text_shaping.h"
#include "state/custom_math.h"
#include "ui_kit/theme.h"

namespace {

// The continents as a grid of dots, 6 degrees a cell: N North America,
// E Europe, A Asia, S South America, F Africa, U Australia.
constexpr const char* kMap[] = {
    ".......NNNNNNNN.....NNNNNN..........AAAAAAAAAAAAAAAA........",
    "...NNNNNNNNNNNNNNN...NNNNN......EE.AAAAAAAAAAAAAAAAAAAAAA...",
    "..NNNNNNNNNNNNNNNNN..NNNN.....EEEEEAAAAAAAAAAAAAAAAAAAAAAAA.",
    ".NNNNNNNNNNNNNNNNNNN..NN.....EEEEEEAAAAAAAAAAAAAAAAAAAAAAA..",
    "....NNNNNNNNNNNNNNNN........EEEEEEEAAAAAAAAAAAAAAAAAAAAA....",
    ".....NNNNNNNNNNNNNNN.......EEEEEEEEAAAAAAAAAAAAAAAAAAAAAA...",
    "......NNNNNNNNNNNNNN.......EEEEEEEAAAAAAAAAAAAAAAAAAAAA.....",
    ".......NNNNNNNNNNNN.........EEEEE.AAAAAAAAAAAAAAAAAAAAA.....",
    "........NNNNNNNNN.........FFFFFFFFAAAAAAAAAAAAAAAAAAA.......",
    ".........NNNNNN..........FFFFFFFFFFAAAAA.AAAAAAAAAAA........",
    "...........NNNN..........FFFFFFFFFFFAAAA..AAAAAAA...........",
    "............NNN..........FFFFFFFFFFFF.AA...AAAAA.A..........",
    ".............NN...........FFFFFFFFFFF.......AAA..AA.........",
    "..............SSS..........FFFFFFFFF.........A...AAAA.......",
    ".............SSSSSS.........FFFFFFF.............AAAAAAA.....",
    ".............SSSSSSSS.......FFFFFFF...............AA..A.....",
    "..............SSSSSSS........FFFFFF.............UUUU........",
    "...............SSSSS.........FFFFF..F..........UUUUUUU......",
    "...............SSSS...........FFF..............UUUUUUUU.....",
    "...............SSS.............................UUUUUUU......",
    "...............SSS..............................UU..UU...U..",
    "...............SS..............................................",
    "................S.........................................U.",
};
// Follows the table, so a row can be added without changing a number; here it is 23.
constexpr int kRows = static_cast<int>(sizeof(kMap) / sizeof(kMap[0]));
// At 6 degrees a cell, 60 columns make the full 360 degrees. Draw ignores characters past this
// column.
constexpr int kColumns = 60;

int RegionOf(char c) {
  switch (c) {
    case 'N':
      return 0;
    case 'E':
      return 1;
    case 'A':
      return 2;
    case 'S':
      return 3;
    case 'F':
      return 4;
    case 'U':
      return 5;
    default:
      // Everything that is not a region letter, the dots of the sea included, is skipped by Draw.
      return -1;
  }
}

}  // namespace

void MapVisualization::UpdateVisualization(const std::vector<int>& intValues) {
  for (int i = 0; i < kRegions; ++i) {
    // A list that is too short leaves the remaining regions at 0 instead of keeping their old
    // share, and surplus entries are ignored.
    const int v = static_cast<size_t>(i) < intValues.size() ? intValues[static_cast<size_t>(i)] : 0;
    // Clamped before the division: 45 becomes 0.45, 150 becomes 1 and -5 becomes 0.
    values[static_cast<size_t>(i)] = static_cast<float>(std::clamp(v, 0, 100)) / 100.0f;
  }
}

ImVec4 MapVisualization::RegionColor(int region) const {
  // A region outside the range counts as share 0, so a bad index cannot read past the array.
  const float v = region >= 0 && region < kRegions ? values[static_cast<size_t>(region)] : 0.0f;
  return Theme::Mix(defaultColor, fillColor, std::clamp(v, 0.0f, 1.0f));
}

void MapVisualization::Draw(ImDrawList* dl, ImVec2 min, ImVec2 size, float alpha) const {
  // The tighter direction sets the cell, which keeps cells square. In 600 by 300 the choice is
  // between 10 and about 13, so the cell is 10, the map is 230 high and 35 pixels stay free above
  // and below.
  const float cell = std::min(size.x / kColumns, size.y / kRows);
  const ImVec2 origin(min.x + (size.x - cell * kColumns) * 0.5f, min.y + (size.y - cell * kRows) * 0.5f);
  std::array<ImVec2, kRegions> sum{};
  std::array<int, kRegions> count{};
  for (int r = 0; r < kRows; ++r) {
    const int len = static_cast<int>(std::strlen(kMap[r]));
    for (int c = 0; c < std::min(len, kColumns); ++c) {
      const int region = RegionOf(kMap[r][c]);
      if (region < 0) continue;
      const ImVec2 centre(origin.x + (static_cast<float>(c) + 0.5f) * cell,
                          origin.y + (static_cast<float>(r) + 0.5f) * cell);
      // A radius of 0.36 cells leaves a gap of 0.28 between neighbouring dots.
      dl->AddCircleFilled(centre, cell * 0.36f, Theme::ToU32(RegionColor(region), alpha), 8);
      // Dot centres are summed per region, so the label can sit at their average without a table
      // of positions.
      sum[static_cast<size_t>(region)].x += centre.x;
      sum[static_cast<size_t>(region)].y += centre.y;
      ++count[static_cast<size_t>(region)];
    }
  }
  if (!showValues) return;
  // A second pass, so that the labels lie above the dots of all regions.
  for (int i = 0; i < kRegions; ++i) {
    const size_t k = static_cast<size_t>(i);
    // A region without a dot in the grid has no centre, and the average would divide by zero.
    if (count[k] == 0) continue;
    const ImVec2 c(sum[k].x / static_cast<float>(count[k]), sum[k].y / static_cast<float>(count[k]));
    const std::string text = CustomMath::DecimalText(CustomMath::Round(values[k] * 100.0f, 1)) + "%";
    const ImVec2 ts = ImGui::CalcTextSize(Shaped(text.c_str()));
    const ImVec2 p(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f);
    // The dark pill reaches 6 pixels past the text at the sides and 3 above and below, keeping the
    // number readable on a bright fill.
    dl->AddRectFilled(ImVec2(p.x - 6, p.y - 3), ImVec2(p.x + ts.x + 6, p.y + ts.y + 3),
                      Theme::ToU32(ImVec4(0.05f, 0.06f, 0.09f, 0.78f), alpha), ts.y);
    dl->AddText(p, Theme::ToU32(Theme::Palette::Text, alpha), Shaped(text.c_str()));
  }
}
