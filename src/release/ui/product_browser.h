// The product browser's window: the kind buttons, the card (name, page
// switcher, performance bar, the product's look with its full-screen and
// power buttons) and the open section beside it. Every text and rule is
// CreatedList's; this draws them and hands the clicks back. Esc closes the
// innermost layer: the rating analysis, the booted system, full screen, and
// last the window itself.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "designer/ui/component_designs.h"
#include "designer/ui/device_view.h"
#include "os/game_testing.h"
#include "release/created_list.h"
#include "release/rating_analysis.h"
#include "shell/app.h"
#include "ui_kit/graph_chart.h"

class CreatedListApp : public App {
 public:
  explicit CreatedListApp(CreatedList& list);

  void Start() override;
  void Open() override;
  void Close() override {}
  void Draw() override;

  CreatedList& List() { return list_; }
  // The device view: the game screen lets the in-game system draw into it.
  DeviceView& Device() { return device_; }
  // The product's look on the card (the gallery turns a laptop's view).
  ComponentDesigns& CardLook() { return card_; }
  const GraphChartController& Chart() const { return chart_; }
  bool AnalysisOpen() const { return analysis_.has_value(); }
  // What an operating system asks of the hardware: per kind its title and lines.
  using Requirements = std::vector<std::pair<std::string, std::vector<std::string>>>;
  static Requirements RequirementsOf(const std::vector<int32_t>& levels);
  // The game tests the testing section shows, as it last read them.
  const std::vector<GameTestingUtility::GameTestResult>& ShownGameTests() const { return tests_; }

 private:
  void DrawKinds(ImVec2 min, ImVec2 max);
  void DrawCard(ImVec2 min, ImVec2 max);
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
  void DrawNoProducts(ImVec2 min, ImVec2 max);
  void Apply(ComponentDesigns& designs, CreatedList::Look& shown, const CreatedList::Look& wanted);
  void HandleEscape();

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
  // The shown device's stored game tests, read again when their text changes.
  std::string testsKey_, testsText_;
  std::vector<GameTestingUtility::GameTestResult> tests_;
};
