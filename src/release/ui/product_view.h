// One product described on screen, whoever shows it: the card (name, page
// switcher, performance bar, the product's look with its full-screen and
// power buttons, a device's part counts) and the open section beside it
// (info, characteristics, statistics, sales graph, parts, an operating
// system's requirements, a device's game tests), with the full-screen view,
// a PC's booted system and the rating analysis over the whole window. The
// product browser and the news app's rival preview both draw through this,
// each with its own CreatedList, so the two always describe a product alike.
// Every text and rule is CreatedList's; this draws them and hands the clicks
// back.
#pragma once

#include <imgui.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/ui/component_designs.h"
#include "designer/ui/device_view.h"
#include "os/game_testing.h"
#include "release/created_list.h"
#include "release/rating_analysis.h"
#include "ui_kit/graph_chart.h"

class ProductView {
 public:
  explicit ProductView(CreatedList& list);

  // What the showing screen puts around the product.
  struct Frame {
    // The card's page switcher: its text and what its arrows do.
    std::string pageText;
    std::function<void(int step)> turnPage;
    // A row of the screen's own above the card and sections.
    float topHeight = 0.0f;
    std::function<void(ImVec2 min, ImVec2 max)> drawTop;
  };
  // Draws the product into [min, max] and steps Esc back through the view's
  // own layers (the rating analysis, a booted system, full screen); answers
  // whether Esc was pressed and left to the screen.
  bool Draw(ImVec2 min, ImVec2 max, const Frame& frame);
  // The browser's row of kind buttons, and its notice for no products.
  void DrawKinds(ImVec2 min, ImVec2 max);
  void DrawNoProducts(ImVec2 min, ImVec2 max);

  CreatedList& List() { return list_; }
  DeviceView& Device() { return device_; }
  ComponentDesigns& CardLook() { return card_; }
  const GraphChartController& Chart() const { return chart_; }
  bool AnalysisOpen() const { return analysis_.has_value(); }
  void CloseAnalysis() { analysis_.reset(); }
  // What an operating system released in `year` asks of the hardware: per
  // kind its title and lines.
  using Requirements = std::vector<std::pair<std::string, std::vector<std::string>>>;
  static Requirements RequirementsOf(const std::vector<int32_t>& levels, int year);
  // The game tests the testing section shows, as it last read them.
  const std::vector<GameTestingUtility::GameTestResult>& ShownGameTests() const { return tests_; }

 private:
  void DrawCard(ImVec2 min, ImVec2 max, const Frame& frame);
  void DrawLook(ImVec2 min, ImVec2 max, bool fullScreen);
  void DrawSections(ImVec2 min, ImVec2 max);
  void DrawInfo(ImVec2 min, ImVec2 max);
  void DrawRows(ImVec2 min, ImVec2 max);
  void DrawParts(ImVec2 min, ImVec2 max);
  void DrawStatistics(ImVec2 min, ImVec2 max);
  void DrawGraph(ImVec2 min, ImVec2 max);
  void DrawRequirements(ImVec2 min, ImVec2 max);
  void DrawTesting(ImVec2 min, ImVec2 max);
  void DrawFullScreen(ImVec2 min, ImVec2 max);
  // The full-screen switch (with a device's zoom and power) at `at`; answers the width.
  float DeviceButtons(ImVec2 at, float h);
  void Apply(ComponentDesigns& designs, CreatedList::Look& shown, const CreatedList::Look& wanted);
  // Esc for the innermost of the view's layers; answers whether it took it.
  bool TakeEscape();

  CreatedList& list_;
  ComponentDesigns card_, part_;
  CreatedList::Look cardShown_, partShown_;
  DeviceView device_;
  GraphChartController chart_;
  int chartRevision_ = -1;
  float markerX_ = -200.0f;
  float time_ = 0.0f;
  std::optional<RatingAnalysisPanel> analysis_;
  Requirements requirements_;
  std::vector<int32_t> requirementsOf_;
  int requirementsYear_ = 0;
  // The shown device's stored game tests, read again when their text changes.
  std::string testsKey_, testsText_;
  std::vector<GameTestingUtility::GameTestResult> tests_;
};
