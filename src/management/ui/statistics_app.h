// The statistics app window: the company's key figures with the game
// progress bar, three ring charts of last month (expenses, earnings, copies
// sold per kind) and a line chart of one history (company value, earnings,
// spending, copies sold, fans or total earnings) over the last weeks, months
// or years. The figures and histories are Statistic's; the window reads them
// afresh each time it opens, and redraws the chart when the type or period
// changes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "management/statistic.h"
#include "shell/app.h"
#include "ui_kit/graph_chart.h"

class StatisticsApp : public App {
 public:
  StatisticsApp();

  void Start() override;
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;

  // The type and period choices; each redraws the line chart.
  void SelectGraphType(int type);
  void SelectPeriod(int option);

  // What the window shows, as it stands.
  std::array<std::string, 8> valueTexts;
  std::array<RadialChart, 3> monthlyComparisionCharts;
  float gameProgress = 0.0f;
  std::string infoProgressText;
  float infoProgressBar = 0.0f;
  std::array<std::string, Statistic::kGraphTypes> typeOptions;
  std::vector<Statistic::PeriodOption> periodOptions;
  int graphType = 0;
  int periodOption = 0;
  // The chart is shown, or the placeholder when the history is too short.
  bool graphShown = false;
  GraphChartController newGraph;

 private:
  void UpdateGraph();
  void DrawFigures(float width, float height);
  void DrawRings(float width, float height);
  void DrawGraph(float width, float height);
};
