// The list of the player's products on sale on the main screen: one card per
// product, best-selling first, with its revenue, stock bar, popularity and a
// ten-week graph; a click opens the row's side panel with the
// discount, product-list and stop-selling buttons.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "ui_kit/graph_chart.h"

class SellingsPanel;
class SellingComponent;

// The ten-week graph of every sale row: a line chart, or columns when the
// profile setting "use_new_graphs" is off. A row's graph follows its history:
// a history moved on by a week scrolls the graph, any other change glides.
class SaleRowGraphs {
 public:
  // The graph of `row`, brought up to the row's history. `animated` is off
  // for rows out of sight, which take their history at once.
  void Follow(const SellingComponent& row, bool animated);
  void Draw(const SellingComponent& row, ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec4 color, float alpha);
  // Per frame: every graph's glide or scroll; graphs of rows gone are dropped.
  void Update(const SellingsPanel& panel, float dt);

 private:
  struct Graph {
    bool taken = false;
    bool line = true;
    std::vector<int64_t> history;
    GraphChartController chart;
    ColumnsGraph columns{10};
  };
  std::map<std::pair<int, int>, Graph> graphs_;
};

class SellingsView {
 public:
  explicit SellingsView(SellingsPanel& panel) : panel_(panel) {}
  // Draws the list into a rectangle of the reference area (units).
  void Draw(ImVec2 posUnits, ImVec2 sizeUnits, float dt);

 private:
  SellingsPanel& panel_;
  SaleRowGraphs graphs_;
  float time_ = 0.0f;
};
