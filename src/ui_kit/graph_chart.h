// The game's charts of a 64-bit series: the line or curve chart every screen
// with a history uses (the statistics, the product browser's sales graph and
// the sale rows), its animated column twin for the sale rows, and a small
// dot-and-line graph. Each keeps the chart as plain numbers (points in chart
// units, column fills, dot positions) that tests can read, moves them frame
// by frame, and draws them with ImGui draw lists into a rectangle the screen
// gives.
//
// Line chart units: x runs 0..90 across the visible width (a scroll slides
// the view by 10 to the right), y is the share of the series' largest value
// times 100. Labels are anchored in 0..1 of the chart's width and height.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/value_tween.h"

namespace GraphChart {
// The share 0..1 of `value` in `max`; with a maximum of 0 every share is 0
// and the series is written to the debug log ("Max zero: [...]").
float Share(int64_t value, int64_t max, std::span<const int64_t> series);
// Subtracts the series' smallest value from every entry.
void RemoveMin(std::vector<int64_t>& series);
// The series' largest value (0 for an empty one).
int64_t MaxOf(std::span<const int64_t> series);
}  // namespace GraphChart

// The look of a drawn chart.
struct ChartStyle {
  ImVec4 color{0.25f, 0.79f, 1.0f, 1.0f};
  float thickness = 2.5f;  // line width in pixels
  float dotRadius = 0.0f;  // dots on the points (0: none)
  bool fillUnder = true;   // a fading area under the line
  ImFont* font = nullptr;  // labels (current font when null)
  float fontSize = 14.0f;  // label size in pixels
  ImVec4 textColor{0.93f, 0.95f, 0.98f, 1.0f};
  float alpha = 1.0f;  // multiplies every colour
};

class GraphChartController {
 public:
  // The chart's view in its own units (what the facility reports).
  static constexpr float kViewWidth = 90.0f;
  static constexpr float kViewHeight = 100.0f;
  static constexpr float kViewOrigin = 0.0f;
  // How far one scroll slides the view.
  static constexpr float kScrollStep = 10.0f;
  // Strength of the curve's smoothing.
  static constexpr float kSmoothing = 0.25f;

  struct Point {
    float x = 0, y = 0;
  };
  struct Label {
    bool shown = false;
    ImVec2 anchor{0, 0};  // 0..1 of the chart's width and height, y up
    std::string text;
  };

  // Scene data of the chart.
  bool removeMin = false;
  bool isCurve = false;
  bool useTexts = false;
  bool ignoreFirstAndLastTexts = false;
  int labelCount = 0;              // label slots (the screen's texts)
  ImVec2 textAddPosition{0, -16};  // label offset from its anchor, pixels (y down)

  // The series to show; one 0 until a caller sets it.
  std::vector<int64_t> values{0};

  // Redraws from `values`; with `time` above 0 the points and labels glide
  // from where they stand to their new places over that many seconds.
  void UpdateGraph(float time);
  // Takes a series that is the previous one moved on by a period and
  // scrolls the chart one step to the left over `time` seconds.
  void MoveAnimation(std::vector<int64_t> series, float time);
  // The per-frame step: glides and scrolls.
  void Update(float dt);
  // Draws the chart into the rectangle (screen pixels).
  void Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, const ChartStyle& style) const;

  // The chart as it stands: its points (category "Data"), labels and scroll.
  const std::vector<Point>& Points() const { return _points; }
  const std::vector<Label>& Labels() const { return _labels; }
  float ScrollOffset() const { return _scroll; }
  bool Gliding() const { return _updateTime > 0.0f; }
  bool Scrolling() const { return _move; }

 private:
  void AddPoint(float x, float share);
  float PointX(size_t j, size_t n) const;

  std::vector<float> _values, _addValues;
  // Where a glide's points end, so the last frame lands on them exactly
  // (empty during a scroll, which ends in a redraw).
  std::vector<float> _targets;
  std::vector<ImVec2> _textAnchors, _addTextAnchors;
  std::vector<Point> _points;
  std::vector<Label> _labels;
  float _updateTime = 0.0f;
  float _transitionTime = 1.0f;
  float _moveValue = 0.0f;
  bool _move = false;
  float _scroll = 0.0f;
  bool _drawn = false;
};

// The same kind of series as columns that fill and scroll.
class ColumnsGraph {
 public:
  struct Column {
    float fill = 0.0f;  // 0..1 of the height
    float x = 0.0f;     // position in column slots from the left
    float labelAlpha = 0.0f;
    float labelHeight = 0.0f;  // the label's anchor height, 0..1
    std::string label;
    ValueTween<float> fillTween, xTween, labelAlphaTween, labelHeightTween;
  };

  // Scene data.
  bool removeMin = false;
  bool useTexts = false;
  bool changeTextsPos = true;
  float textAddY = 4.0f;  // the label's height above the column, pixels
  float spacing = 1.0f;   // distance between columns, in slots
  float startPos = 0.0f;  // the spare column's starting place, in slots

  // The series (set by the caller).
  std::vector<int64_t> values;

  explicit ColumnsGraph(int columns = 10);
  // Fills the columns from `values` over `time` seconds.
  void SmoothUpdateGraph(float time);
  // Takes a series moved on by a period and scrolls the columns one slot
  // to the left over `time` seconds.
  void NewGraphAnimation(std::vector<int64_t> series, float time);
  void Update(float dt);
  void Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, const ChartStyle& style) const;

  const std::vector<Column>& Columns() const { return _columns; }
  const Column& Spare() const { return _spare; }

 private:
  std::vector<Column> _columns;
  Column _spare;
};

// A dot-and-line graph of a fixed series laid out in a rectangle.
class GraphDrawer {
 public:
  struct Dot {
    ImVec2 pos;  // from the rectangle's lower left, y up
    std::string text;
  };
  struct Connection {
    ImVec2 center;
    float length = 0, angle = 0;  // degrees
  };

  std::vector<int64_t> points;
  std::vector<std::string> texts;
  bool pointsToStrings = false;
  float circleSize = 10.0f;
  float lineWidth = 3.0f;
  bool removeMin = false;
  ImVec2 textSizes{0, 0};  // label width and height
  int divider = 1;         // points averaged into one dot

  // The creation step: lays the graph out in a rectangle of `size`.
  void Awake(ImVec2 size);
  // Lays `points` out again (only after the creation step).
  void ShowGraph();
  void Draw(ImDrawList* dl, ImVec2 min, const ChartStyle& style) const;

  const std::vector<Dot>& Dots() const { return dots; }
  const std::vector<Connection>& Connections() const { return connections; }

 private:
  ImVec2 _size{0, 0};
  std::vector<Dot> dots;
  std::vector<Connection> connections;
  bool _awaken = false;
};
