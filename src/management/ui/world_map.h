// The world map of the marketing app: six regions drawn as a field of dots,
// each region tinted from the default colour toward the fill colour by its
// value (0..1), with the value written over it.
#pragma once

#include <imgui.h>

#include <array>
#include <vector>

struct MapVisualization {
  static constexpr int kRegions = 6;
  std::array<float, kRegions> values{};
  ImVec4 defaultColor{1.0f, 1.0f, 1.0f, 0.16f};
  ImVec4 fillColor{0.25f, 0.79f, 1.0f, 1.0f};
  bool showValues = true;

  // Values from whole percentages (missing entries count as 0).
  void UpdateVisualization(const std::vector<int>& intValues);
  // The colour of region `region` for its value.
  ImVec4 RegionColor(int region) const;
  // Draws the map into the rectangle at `min` of `size` (screen pixels).
  void Draw(ImDrawList* dl, ImVec2 min, ImVec2 size, float alpha = 1.0f) const;
};
