// The marketing app window: the weekly budget and the average effectiveness
// on top, then one of two sections: the six regions, each with its budget
// slider and effectiveness beside the world map tinted by them, or the five
// advertising channels, each with its level and the price view of its next
// level. Every rule is Marketing's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "management/ui/world_map.h"
#include "shell/app.h"
#include "ui_kit/widgets.h"

class Marketing;

class MarketingApp : public App {
 public:
  explicit MarketingApp(Marketing& marketing);

  void Start() override;
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  std::string infoText;
  MapVisualization map;

  // Texts of the overview and of a channel row, as the window shows them.
  std::string TotalExpensesText() const;
  std::string ChannelLevelText(int id) const;
  // What the budget as it stands will do at the next charge ("" without a
  // budget), and the results page's rows: date, spent, effectiveness,
  // popularity added to each product, fans from marketing (or why the week
  // brought nothing), newest first.
  std::string ForecastText() const;
  std::vector<std::array<std::string, 5>> WeekRows() const;

 private:
  Marketing& marketing_;
  std::array<SliderState, 6> sliders_{};
  std::array<SliderButtons, 6> sliderButtons_{};
  SliderSound sliderSound_;

  void DrawSectionButtons(float width);
  void DrawOverview(float width);
  void DrawRegions(float width, float height);
  void DrawRegionRow(int region, float width);
  void DrawChannels(float width, float height);
  void DrawChannelRow(int id, float width, float height);
  void DrawResults(float width, float height);
};
