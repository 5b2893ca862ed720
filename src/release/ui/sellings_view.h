// The list of the player's products on sale on the main screen: one card per
// product, best-selling first, with its revenue, stock bar, popularity and a
// ten-week column chart; a click opens the row's side panel with the
// discount, product-list and stop-selling buttons.
#pragma once

#include <imgui.h>

#include <cstdint>

class SellingsPanel;

class SellingsView {
 public:
  explicit SellingsView(SellingsPanel& panel) : panel_(panel) {}
  // Draws the list into a rectangle of the reference area (units).
  void Draw(ImVec2 posUnits, ImVec2 sizeUnits, float dt);

  // A simple column chart of a ten-value history (64-bit), drawn in code.
  static void DrawColumns(ImDrawList* dl, ImVec2 min, ImVec2 max, const int64_t* values, int count, ImVec4 color,
                          float alpha);

 private:
  SellingsPanel& panel_;
  float time_ = 0.0f;
};
