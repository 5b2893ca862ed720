// The line, column and dot charts; see graph_chart.h. The line chart keeps
// the shown share of every point and its change over the running glide, so
// a redraw in the middle of a glide starts from where the points stand.
#include "ui_kit/graph_chart.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/text_shaping.h"
#include "state/custom_debug.h"
#include "state/custom_math.h"
#include "state/value_types.h"

namespace {

// The colour is taken by value, so scaling its alpha leaves the caller's style untouched.
ImU32 Col(ImVec4 c, float alpha) {
  c.w *= alpha;
  return ImGui::ColorConvertFloat4ToU32(c);
}

ImFont* FontOr(ImFont* f) { return f ? f : ImGui::GetFont(); }

}  // namespace

// ---- Shares ----------------------------------------------------------------------

namespace GraphChart {

// The series is passed along only for the log line; the quotient needs just the value and the
// maximum, so 3 of 4 gives 0.75. The zero test comes first because the division below has no other
// guard.
float Share(int64_t value, int64_t max, std::span<const int64_t> series) {
  if (max == 0) {
    std::string line = "Max zero: [";
    for (size_t i = 0; i < series.size(); ++i) {
      if (i) line += ", ";
      line += std::to_string(series[i]);
    }
    CustomDebug::Log(line + "]");
    return 0.0f;
  }
  // Long double holds every 64-bit value exactly, so the share is the exact
  // quotient rounded once to a float.
  return static_cast<float>(static_cast<long double>(value) / static_cast<long double>(max));
}

// Works in place: {5, 7, 9} becomes {0, 2, 4}. Running it again changes nothing, since the
// smallest value is then 0. A series of equal values turns into all zeros, so its maximum is 0
// too.
void RemoveMin(std::vector<int64_t>& series) {
  if (series.empty()) return;
  const int64_t low = *std::min_element(series.begin(), series.end());
  for (int64_t& v : series) v -= low;
}

int64_t MaxOf(std::span<const int64_t> series) {
  return series.empty() ? 0 : *std::max_element(series.begin(), series.end());
}

}  // namespace GraphChart

// ---- Line chart -------------------------------------------------------------------

float GraphChartController::PointX(size_t j, size_t n) const {
  // A single point stands in the middle of the view.
  if (n < 2) return kViewWidth * 0.5f;
  // Spreads n points evenly from 0 to the view's width. Ten points stand 10 units apart, which
  // equals kScrollStep, so one scroll moves such a chart by exactly one point.
  return kViewWidth / static_cast<float>(n - 1) * static_cast<float>(j);
}

void GraphChartController::AddPoint(float x, float share) { _points.push_back({x, share * 100.0f}); }

// Recomputes each point's share and either places it at once or only records the change that
// Update then works off. With removeMin set, the caller-visible `values` are themselves lowered,
// not a copy.
void GraphChartController::UpdateGraph(float time) {
  if (removeMin) GraphChart::RemoveMin(values);
  const int64_t max = GraphChart::MaxOf(values);
  _points.clear();
  const size_t n = values.size();
  // A different number of points drops the old shares, so a glide after a size change rises from
  // the zero line.
  if (_values.size() != n) {
    _values.assign(n, 0.0f);
    _addValues.assign(n, 0.0f);
  }
  // Filled only for a glide. Update compares this size with the number of points to tell a glide
  // from a scroll.
  _targets.assign(time > 0.0f ? n : 0, 0.0f);
  const size_t labels = static_cast<size_t>(std::max(labelCount, 0));
  // Anchors, their changes and the labels are resized together, so one index fits all three. A new
  // labelCount takes effect here, at the next redraw.
  if (_textAnchors.size() != labels) {
    _textAnchors.assign(labels, ImVec2(0, 0));
    _addTextAnchors.assign(labels, ImVec2(0, 0));
    _labels.assign(labels, Label{});
  }
  for (size_t j = 0; j < n; ++j) {
    const float x = PointX(j, n);
    const float s = GraphChart::Share(values[j], max, values);
    if (time > 0.0f) {
      // The shown share stays as it is and only the distance is stored: from 0.2 to 0.8 the change
      // is 0.6, and Update adds it in parts.
      _addValues[j] = s - _values[j];
      _targets[j] = s;
    } else
      _values[j] = s;
    // Uses the shown share, not the new one, so the picture does not jump when a glide begins.
    AddPoint(x, _values[j]);
    if (useTexts && j < labels) {
      Label& label = _labels[j];
      label.shown = true;
      // Converts chart units to 0..1: a share of 0.5 gives a height of 50 units and an anchor of
      // 0.5.
      const ImVec2 anchor(x / kViewWidth, (s * 100.0f - kViewOrigin) / kViewHeight);
      if (time > 0.0f) {
        _addTextAnchors[j] = ImVec2(anchor.x - _textAnchors[j].x, anchor.y - _textAnchors[j].y);
      } else {
        _textAnchors[j] = anchor;
        _addTextAnchors[j] = ImVec2(0, 0);
      }
      label.anchor = _textAnchors[j];
      label.text = CustomMath::FormatInt3Symbols(values[j]);
    }
  }
  if (useTexts) {
    if (ignoreFirstAndLastTexts && n > 0) {
      if (!_labels.empty()) _labels[0].shown = false;
      // There may be fewer label slots than points, in which case the last point has no label to
      // hide.
      if (n - 1 < labels) _labels[n - 1].shown = false;
    }
    // Slots past the end of the series keep their old text but are not drawn.
    for (size_t j = n; j < labels; ++j) _labels[j].shown = false;
  }
  _updateTime = _transitionTime = std::max(time, 0.0f);
  // Without a glide the divisor used by Update is kept above zero.
  if (time <= 0.0f) _transitionTime = 1.0f;
  _drawn = true;
}

// Starts a scroll, or redraws at once for a curve, a chart not drawn yet, a changed length or no
// time. During the scroll the points keep their x and the whole view slides; only when it ends
// does Update call UpdateGraph to put the new series on the regular places.
void GraphChartController::MoveAnimation(std::vector<int64_t> series, float time) {
  if (isCurve || !_drawn || _values.size() != series.size() || time <= 0.0f) {
    values = std::move(series);
    UpdateGraph(0.0f);
    return;
  }
  const int64_t max = GraphChart::MaxOf(series);
  const size_t n = series.size();
  // The new entry i is the old entry i + 1, so that point only adjusts to the new maximum. Going
  // from {1, 2, 4} to {2, 4, 8}, the middle point moves from 0.5 to 0.25 and the last from 1 to
  // 0.5. Writing the test as i + 1 < n keeps an empty series from wrapping the unsigned count.
  for (size_t i = 0; i + 1 < n; ++i) _addValues[i + 1] = GraphChart::Share(series[i], max, series) - _values[i + 1];
  values = std::move(series);
  // The share of the entry that slides in from the right; Update draws it as an extra point until
  // the scroll is over.
  _moveValue = n ? GraphChart::Share(values[n - 1], max, values) : 0.0f;
  // Leftover targets from an earlier glide would make Update snap the points to places that belong
  // to the old series.
  _targets.clear();
  _transitionTime = _updateTime = time;
  _scroll = 0.0f;
  _move = true;
}

// Moves shares and label anchors by the same fraction k of their stored change, rebuilds the
// points, then advances the scroll.
void GraphChartController::Update(float dt) {
  // The scroll tests matter once the time has run out: a finished scroll needs one more call to be
  // replaced by the redraw below.
  if (_updateTime <= 0.0f && _scroll == 0.0f && !_move) return;
  // Written as a negation so that a NaN step counts as 0 as well as a negative one.
  if (!(dt >= 0.0f)) dt = 0.0f;
  // The last frame of a glide uses only the time that was left, so the
  // points land exactly where they were going.
  const float d = std::min(dt, std::max(_updateTime, 0.0f));
  _updateTime -= dt;
  if (_updateTime < 0.0f) _updateTime = 0.0f;
  const float k = _transitionTime > 0.0f ? d / _transitionTime : 1.0f;
  _points.clear();
  const size_t n = _values.size();
  // On landing the targets are copied in, because the sum of many small float steps may miss them
  // slightly.
  const bool landed = _updateTime <= 0.0f && _targets.size() == n;
  for (size_t i = 0; i < n; ++i) {
    _values[i] = landed ? _targets[i] : _values[i] + _addValues[i] * k;
    AddPoint(PointX(i, n), _values[i]);
  }
  if (landed) _targets.clear();
  for (size_t i = 0; i < _labels.size(); ++i) {
    _textAnchors[i].x += _addTextAnchors[i].x * k;
    _textAnchors[i].y += _addTextAnchors[i].y * k;
    _labels[i].anchor = _textAnchors[i];
  }
  // At 100 this point lies 10 units beyond the right edge of the view and reaches the edge when
  // the scroll is complete. It is added again on each frame because the points were cleared above.
  if (!isCurve && _move) _points.push_back({100.0f, _moveValue * 100.0f});
  if (_move) {
    // Reached on the call after the one that brought the scroll to its full step. Resetting the
    // offset and redrawing happen together, so a ten-point chart shows the same picture before and
    // after.
    if (_scroll >= kScrollStep) {
      _scroll = 0.0f;
      _move = false;
      UpdateGraph(0.0f);
    } else {
      // One step of a ten-point series over the transition, reaching the
      // step exactly when the time is spent.
      const float done = _transitionTime > 0.0f ? 1.0f - _updateTime / _transitionTime : 1.0f;
      // With a transition of 2 seconds and 0.5 left, 0.75 is done and the view has moved 7.5
      // units.
      _scroll = std::clamp(done, 0.0f, 1.0f) * kScrollStep;
    }
  } else {
    _scroll = 0.0f;
  }
}

void GraphChartController::Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, const ChartStyle& style) const {
  const float w = max.x - min.x, h = max.y - min.y;
  if (w <= 1.0f || h <= 1.0f) return;
  auto toScreen = [&](Point p) {
    // The scroll is subtracted from x, and y is turned over because screen y grows downwards:
    // without a scroll, (90, 100) lands in the top right corner.
    return ImVec2(min.x + (p.x - _scroll) / kViewWidth * w, max.y - (p.y - kViewOrigin) / kViewHeight * h);
  };
  // Points above the top (a value that grew during a glide) stay inside the box.
  dl->PushClipRect(ImVec2(min.x - style.thickness, min.y - style.thickness),
                   ImVec2(max.x + style.thickness, max.y + style.thickness), true);
  std::vector<ImVec2> line;
  line.reserve(_points.size() * (isCurve ? 8 : 1));
  for (size_t i = 0; i < _points.size(); ++i) {
    const ImVec2 p = toScreen(_points[i]);
    if (isCurve && i > 0) {
      // A Bezier segment whose handles follow the neighbours' direction.
      const ImVec2 a = toScreen(_points[i - 1]);
      // At either end of the series the missing neighbour is replaced by the segment's own end
      // point, so the handle there follows the segment itself.
      const ImVec2 before = i >= 2 ? toScreen(_points[i - 2]) : a;
      const ImVec2 after = i + 1 < _points.size() ? toScreen(_points[i + 1]) : p;
      const ImVec2 c1(a.x + (p.x - before.x) * kSmoothing, a.y + (p.y - before.y) * kSmoothing);
      const ImVec2 c2(p.x - (after.x - a.x) * kSmoothing, p.y - (after.y - a.y) * kSmoothing);
      // Starts at 1 because the segment's first point is already in the line, as the end of the
      // previous segment or as the very first point.
      for (int s = 1; s <= 8; ++s) {
        const float t = static_cast<float>(s) / 8.0f, u = 1.0f - t;
        line.emplace_back(u * u * u * a.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p.x,
                          u * u * u * a.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p.y);
      }
    } else {
      line.push_back(p);
    }
  }
  if (style.fillUnder && line.size() >= 2) {
    // A band under the line fading towards the bottom.
    const ImU32 top = Col(ImVec4(style.color.x, style.color.y, style.color.z, 0.30f), style.alpha);
    // Same colour with zero alpha, so the band fades out without shifting towards another hue.
    const ImU32 bottom = Col(ImVec4(style.color.x, style.color.y, style.color.z, 0.0f), style.alpha);
    for (size_t i = 1; i < line.size(); ++i) {
      const ImVec2 a = line[i - 1], b = line[i];
      // Each piece of the line gets a quad of two triangles, 0-1-2 and 0-2-3. The base index is
      // read after the reservation, which may restart the numbering, and before the vertices are
      // written, which advances it.
      dl->PrimReserve(6, 4);
      const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
      const ImDrawIdx base = static_cast<ImDrawIdx>(dl->_VtxCurrentIdx);
      dl->PrimWriteVtx(a, uv, top);
      dl->PrimWriteVtx(b, uv, top);
      dl->PrimWriteVtx(ImVec2(b.x, max.y), uv, bottom);
      dl->PrimWriteVtx(ImVec2(a.x, max.y), uv, bottom);
      dl->PrimWriteIdx(base);
      dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 1));
      dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
      dl->PrimWriteIdx(base);
      dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 2));
      dl->PrimWriteIdx(static_cast<ImDrawIdx>(base + 3));
    }
  }
  if (line.size() >= 2)
    dl->AddPolyline(line.data(), static_cast<int>(line.size()), Col(style.color, style.alpha), 0, style.thickness);
  // One point makes no line, so it gets a visible dot even when the style asks for none: a
  // thickness of 2.5 gives a radius of 4.
  const float dot = line.size() == 1 ? std::max(style.dotRadius, style.thickness * 1.6f) : style.dotRadius;
  if (dot > 0.0f)
    for (const Point& p : _points) dl->AddCircleFilled(toScreen(p), dot, Col(style.color, style.alpha), 12);
  // Labels are drawn after the clip ends because they may stand up to their own height above the
  // box.
  dl->PopClipRect();
  if (!useTexts) return;
  ImFont* font = FontOr(style.font);
  for (const Label& label : _labels) {
    if (!label.shown || label.text.empty()) continue;
    const ImVec2 ts = font->CalcTextSizeA(style.fontSize, 1e6f, 0, Shaped(label.text.c_str()));
    const ImVec2 anchor(min.x + label.anchor.x * w, max.y - label.anchor.y * h);
    // Centred on its anchor, kept inside the chart's box.
    float x = std::clamp(anchor.x + textAddPosition.x - ts.x * 0.5f, min.x, std::max(min.x, max.x - ts.x));
    float y = std::clamp(anchor.y + textAddPosition.y - ts.y * 0.5f, min.y - ts.y, max.y);
    dl->AddText(font, style.fontSize, ImVec2(x, y), Col(style.textColor, style.alpha), Shaped(label.text.c_str()));
  }
}

// ---- Columns --------------------------------------------------------------------------

ColumnsGraph::ColumnsGraph(int columns) {
  // At least one column exists whatever the argument, which NewGraphAnimation relies on when it
  // takes the first and last.
  _columns.resize(static_cast<size_t>(std::max(columns, 1)));
  for (size_t i = 0; i < _columns.size(); ++i) _columns[i].x = static_cast<float>(i) * spacing;
  // The spare waits one slot left of its starting place, at -1 with the default values, where
  // Draw's clipping hides it.
  _spare.x = startPos - spacing;
}

// Aims each column's fill at its share of the maximum. Values beyond the number of columns are not
// shown; columns without a value, or with 0, empty and fade their label in a fixed quarter second.
void ColumnsGraph::SmoothUpdateGraph(float time) {
  if (removeMin) GraphChart::RemoveMin(values);
  const int64_t max = GraphChart::MaxOf(values);
  for (size_t i = 0; i < _columns.size(); ++i) {
    Column& c = _columns[i];
    if (i >= values.size() || values[i] == 0) {
      c.fillTween.Start(0.0f, time, 0.0f, Ease::Smooth);
      if (useTexts) c.labelAlphaTween.Start(0.0f, 0.25f, 0.0f, Ease::Linear);
      continue;
    }
    const float share = GraphChart::Share(values[i], max, values);
    c.fillTween.Start(std::clamp(share, 0.0f, 1.0f), time, 0.0f, Ease::Smooth);
    if (useTexts) {
      // A label that is already fully visible only changes its text, without fading in again.
      if (c.labelAlpha < 1.0f) c.labelAlphaTween.Start(1.0f, 0.25f, 0.0f, Ease::Linear);
      c.label = CustomMath::FormatInt3Symbols(values[i]);
      if (changeTextsPos) c.labelHeightTween.Start(std::clamp(share, 0.0f, 1.0f), time, 0.0f, Ease::Smooth);
    }
  }
  // With no time to animate, the tweens are stepped here instead of waiting for the next frame.
  if (time <= 0.0f) Update(0.0f);
}

// Relabels the columns without changing the picture, then slides them. Each column jumps one slot
// right and takes its right neighbour's fill, so slot 3 still shows what it did, now drawn by
// column 2. After the slide, column i is back at its slot with entry i of the new series.
void ColumnsGraph::NewGraphAnimation(std::vector<int64_t> series, float time) {
  for (Column& c : _columns) {
    c.xTween.Stop();
    c.x += spacing;
  }
  _spare.xTween.Stop();
  _spare.x = startPos;
  // Must come before the loop below, which overwrites the first column's fill; the spare stands in
  // for the column leaving on the left.
  _spare.fill = _columns.front().fill;
  values = std::move(series);
  for (size_t i = 0; i + 1 < _columns.size(); ++i) {
    _columns[i].fillTween.Stop();
    // Going upwards reads each neighbour before it is overwritten.
    _columns[i].fill = _columns[i + 1].fill;
  }
  Column& last = _columns.back();
  last.fillTween.Stop();
  const int64_t newest = values.empty() ? 0 : values.back();
  const int64_t max = GraphChart::MaxOf(values);
  // A zero skips Share, so an all-zero series writes nothing to the log.
  last.fill = newest == 0 ? 0.0f : std::clamp(GraphChart::Share(newest, max, values), 0.0f, 1.0f);
  // While the columns slide, their fills also adjust to the new maximum: from {1, 2} to {2, 4},
  // the first column takes over the fill 1 and sinks to 0.5.
  SmoothUpdateGraph(time);
  for (size_t i = 0; i < _columns.size(); ++i) _columns[i].xTween.Start(_columns[i].x - spacing, time);
  _spare.xTween.Start(_spare.x - spacing, time);
  if (time <= 0.0f) Update(0.0f);
}

void ColumnsGraph::Update(float dt) {
  auto step = [dt](Column& c) {
    c.fillTween.Advance(dt, c.fill);
    c.xTween.Advance(dt, c.x);
    c.labelAlphaTween.Advance(dt, c.labelAlpha);
    c.labelHeightTween.Advance(dt, c.labelHeight);
  };
  for (Column& c : _columns) step(c);
  step(_spare);
}

void ColumnsGraph::Draw(ImDrawList* dl, ImVec2 min, ImVec2 max, const ChartStyle& style) const {
  const float slots = static_cast<float>(_columns.size());
  const float slot = (max.x - min.x) / slots;
  const float h = max.y - min.y;
  if (slot <= 0.5f || h <= 1.0f) return;
  dl->PushClipRect(min, ImVec2(max.x, max.y + 1), true);
  auto column = [&](const Column& c) {
    // Leaves 15% of the slot free on both sides: with slots of 20 pixels, a column at x = 2 spans
    // 43 to 57 from the left edge.
    const float x0 = min.x + slot * c.x + slot * 0.15f, x1 = min.x + slot * (c.x + 1) - slot * 0.15f;
    dl->AddRectFilled(ImVec2(x0, min.y), ImVec2(x1, max.y), Col(ImVec4(1, 1, 1, 0.05f), style.alpha), slot * 0.2f);
    if (c.fill > 0.0f) {
      // A tiny share is still drawn at 4% of the height, so it can be told from an empty column.
      const float y0 = max.y - h * std::max(c.fill, 0.04f);
      const ImVec4 top(std::min(1.0f, style.color.x + 0.2f), std::min(1.0f, style.color.y + 0.2f),
                       std::min(1.0f, style.color.z + 0.2f), style.color.w);
      const ImVec4 bottom(style.color.x * 0.7f, style.color.y * 0.7f, style.color.z * 0.7f, style.color.w);
      dl->AddRectFilledMultiColor(ImVec2(x0, y0), ImVec2(x1, max.y), Col(top, style.alpha), Col(top, style.alpha),
                                  Col(bottom, style.alpha), Col(bottom, style.alpha));
    }
  };
  column(_spare);
  for (const Column& c : _columns) column(c);
  dl->PopClipRect();
  if (!useTexts) return;
  ImFont* font = FontOr(style.font);
  for (const Column& c : _columns) {
    if (c.labelAlpha <= 0.0f || c.label.empty()) continue;
    const ImVec2 ts = font->CalcTextSizeA(style.fontSize, 1e6f, 0, Shaped(c.label.c_str()));
    const float cx = min.x + slot * (c.x + 0.5f);
    // Without changeTextsPos the label sits near the chart's base; otherwise it follows its own
    // height tween.
    const float y = max.y - h * (changeTextsPos ? c.labelHeight : 0.0f) - textAddY - ts.y;
    dl->AddText(font, style.fontSize, ImVec2(cx - ts.x * 0.5f, std::max(y, min.y - ts.y)),
                Col(style.textColor, style.alpha * c.labelAlpha), Shaped(c.label.c_str()));
  }
}

// ---- Dots -------------------------------------------------------------------------------

void GraphDrawer::Awake(ImVec2 size) {
  _size = size;
  _awaken = true;
  ShowGraph();
}

void GraphDrawer::ShowGraph() {
  if (!_awaken) return;
  // Grouping and lowering work on a copy, so `points` stays as given and the graph can be laid out
  // again.
  std::vector<int64_t> copy = points;
  if (divider > 1) {
    std::vector<int64_t> groups;
    const size_t d = static_cast<size_t>(divider);
    // Only full groups count, and the averages are whole numbers: {1, 2, 3, 4, 5} with a divider
    // of 2 gives {1, 3}, and the 5 is left out.
    for (size_t g = 0; g + d <= copy.size(); g += d) {
      groups.push_back(CustomMath::Sum(std::span<const int64_t>(copy.data() + g, d)) / divider);
    }
    copy = std::move(groups);
  }
  std::vector<std::string> labels = texts;
  if (pointsToStrings) {
    // Made after grouping but before the minimum is removed, so the labels show the real values.
    labels.clear();
    for (int64_t v : copy) labels.push_back(CustomMath::FormatInt3Symbols(v));
  }
  if (removeMin) GraphChart::RemoveMin(copy);
  dots.clear();
  connections.clear();
  const size_t n = copy.size();
  float h = _size.y, start = 0.0f;
  const float w = _size.x;
  // Too few labels for the dots means none are shown; filling with empty strings keeps labels[i]
  // valid below.
  if (textSizes.y == 0.0f || labels.size() < n) {
    labels.assign(n, std::string());
  } else {
    // Reserves a strip at the bottom for the labels: with a height of 100, text of 14 and circles
    // of 10, dots lie between 24 and 100.
    start = textSizes.y + circleSize;
    h -= start;
  }
  const int64_t max = GraphChart::MaxOf(copy);
  for (size_t i = 0; i < n; ++i) {
    // Divides directly instead of calling Share, so a maximum of 0 or below puts the dots at half
    // height and logs nothing.
    const float share =
        max > 0 ? static_cast<float>(static_cast<long double>(copy[i]) / static_cast<long double>(max)) : 0.5f;
    // A single dot stands in the middle.
    const float x = n < 2 ? w * 0.5f : w / static_cast<float>(n - 1) * static_cast<float>(i);
    dots.push_back({ImVec2(x, start + h * share), labels[i]});
    if (i == 0) continue;
    const ImVec2 a = dots[i - 1].pos, b = dots[i].pos;
    const Vector2 dir{b.x - a.x, b.y - a.y};
    const float length = std::sqrt(dir.x * dir.x + dir.y * dir.y);
    // Stored as centre, length and angle, from which Draw rebuilds both ends. Dots that coincide
    // have no direction, so their angle is set to 0.
    connections.push_back({ImVec2((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), length,
                           length > 0.00001f ? CustomMath::GetAngleFromVectorFloat(dir) : 0.0f});
  }
}

void GraphDrawer::Draw(ImDrawList* dl, ImVec2 min, const ChartStyle& style) const {
  auto toScreen = [&](ImVec2 p) { return ImVec2(min.x + p.x, min.y + _size.y - p.y); };
  for (const Connection& c : connections) {
    const float r = c.angle * 3.14159265f / 180.0f;
    // The sine is negated because angles are measured with y up while the screen has y down.
    const ImVec2 half(std::cos(r) * c.length * 0.5f, -std::sin(r) * c.length * 0.5f);
    const ImVec2 m = toScreen(c.center);
    dl->AddLine(ImVec2(m.x - half.x, m.y - half.y), ImVec2(m.x + half.x, m.y + half.y),
                Col(ImVec4(1, 1, 1, 0.5f), style.alpha), lineWidth);
  }
  ImFont* font = FontOr(style.font);
  for (const Dot& d : dots) {
    const ImVec2 p = toScreen(d.pos);
    // circleSize is a diameter, hence the half. Dots come after the connections and cover their
    // ends.
    dl->AddCircleFilled(p, circleSize * 0.5f, Col(style.color, style.alpha), 16);
    if (d.text.empty()) continue;
    const ImVec2 ts = font->CalcTextSizeA(style.fontSize, 1e6f, 0, Shaped(d.text.c_str()));
    dl->AddText(font, style.fontSize, ImVec2(p.x - ts.x * 0.5f, p.y + circleSize), Col(style.textColor, style.alpha),
                Shaped(d.text.c_str()));
  }
}
