// The charts as numbers: where the line chart puts its points and labels,
// how glides and scrolls move them, how the columns fill and scroll, and the
// dot graph's layout, including the series that have nothing to divide by.
#include "ui_kit/graph_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/headless.h"
#include "state/custom_debug.h"

namespace {

// Counts the "Max zero" lines the charts write while it lives.
struct MaxZeroLog {
  // The previous sink is kept so that the destructor can put it back. The new sink captures this
  // object's address, so the object has to stay where it was built while the sink is installed.
  MaxZeroLog() {
    old = CustomDebug::SetPlatformLogSink([this](std::string_view line, bool) {
      // A search from the end that is limited to position 0 can match only at the start of the
      // line, so this is a prefix test.
      if (line.rfind("Max zero: [", 0) == 0) lines.emplace_back(line);
    });
    CustomDebug::SetDevelopmentEnvironment(true);
  }
  // The old sink has to return before the object goes, since the installed one writes into its
  // list of lines.
  ~MaxZeroLog() {
    CustomDebug::SetDevelopmentEnvironment(false);
    CustomDebug::SetPlatformLogSink(old);
  }
  std::vector<std::string> lines;
  CustomDebug::Sink old;
};

// Frames are whole, so the time run can pass the requested time by up to about one frame. Checks
// in the middle of a glide therefore need a tolerance, and checks of its end run on beyond it.
void Advance(GraphChartController& chart, float seconds, float dt = 1.0f / 60.0f) {
  for (float t = 0; t < seconds; t += dt) chart.Update(dt);
}

TEST(GraphChartTest, TenWeeksSpanTheViewWithTheLargestAtTheTop) {
  GraphChartController chart;
  chart.values = {100, 400, 0, 200, 40, 80, 120, 360, 4, 300};
  chart.UpdateGraph(0);
  ASSERT_EQ(chart.Points().size(), 10u);
  for (size_t j = 0; j < 10; ++j) {
    // Ten points stand 10 apart from 0 to 90. The free slot at 100 is where a scroll brings in the
    // newest point.
    EXPECT_FLOAT_EQ(chart.Points()[j].x, 10.0f * static_cast<float>(j)) << j;
    // The largest value, 400, is drawn at 100, so each height is the value divided by 4: 360
    // stands at 90.
    EXPECT_NEAR(chart.Points()[j].y, static_cast<float>(chart.values[j]) / 4.0f, 1e-4f) << j;
  }
}

TEST(GraphChartTest, RemoveMinLiftsTheLowestToTheFloorAndLabelsShowWhatIsAbove) {
  GraphChartController chart;
  chart.removeMin = true;
  chart.useTexts = true;
  // One label more than there are values, so that an unused one can be checked.
  chart.labelCount = 4;
  chart.values = {5, 7, 9};
  chart.UpdateGraph(0);
  ASSERT_EQ(chart.Points().size(), 3u);
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 0.0f);
  EXPECT_FLOAT_EQ(chart.Points()[1].y, 50.0f);
  EXPECT_FLOAT_EQ(chart.Points()[2].y, 100.0f);
  // The last point is at 90 for a short series too; three points are spread 45 apart.
  EXPECT_FLOAT_EQ(chart.Points()[2].x, 90.0f);
  // The lowered series is written back into the chart: 5 is taken from each value, and the label
  // for 9 reads 4. Code that needs the original numbers afterwards must keep its own copy.
  EXPECT_EQ(chart.values, (std::vector<int64_t>{0, 2, 4}));
  EXPECT_EQ(chart.Labels()[2].text, "4");
  EXPECT_FLOAT_EQ(chart.Labels()[1].anchor.y, 0.5f);
  EXPECT_FALSE(chart.Labels()[3].shown);  // beyond the series
}

TEST(GraphChartTest, AllZeroSeriesDrawsFlatAndLogsOncePerPointWhileColumnsEmptyQuietly) {
  MaxZeroLog log;
  GraphChartController chart;
  chart.values = {0, 0, 0, 0};
  chart.UpdateGraph(0);
  for (const auto& p : chart.Points()) EXPECT_EQ(p.y, 0.0f);
  ASSERT_EQ(log.lines.size(), 4u);
  EXPECT_EQ(log.lines[0], "Max zero: [0, 0, 0, 0]");

  log.lines.clear();
  ColumnsGraph columns(4);
  // The columns are filled first, so that the zeros below have to empty them and the check doesn't
  // pass on columns that were never filled.
  columns.values = {3, 3, 3, 3};
  columns.SmoothUpdateGraph(0);
  columns.values = {0, 0, 0, 0};
  columns.SmoothUpdateGraph(0);
  for (const auto& c : columns.Columns()) EXPECT_EQ(c.fill, 0.0f);
  EXPECT_TRUE(log.lines.empty());
}

TEST(GraphChartTest, SeriesWithOneOrNoPointHaveNothingToDivideBy) {
  GraphChartController chart;
  chart.values = {250};
  // A redraw with a time takes the single point through the glide as well, not just through the
  // direct layout.
  chart.UpdateGraph(0.25f);
  Advance(chart, 0.5f);
  ASSERT_EQ(chart.Points().size(), 1u);
  // A lone point has no spacing to derive, so it stands in the middle of 0..90, and as its own
  // largest value it reaches the top.
  EXPECT_FLOAT_EQ(chart.Points()[0].x, 45.0f);
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 100.0f);

  chart.values = {};
  chart.UpdateGraph(0);
  EXPECT_TRUE(chart.Points().empty());

  GraphDrawer dots;
  dots.points = {7};
  dots.Awake(ImVec2(200, 100));
  ASSERT_EQ(dots.Dots().size(), 1u);
  EXPECT_FLOAT_EQ(dots.Dots()[0].pos.x, 100.0f);
  EXPECT_TRUE(dots.Connections().empty());
}

TEST(GraphChartTest, GlideReachesTheNewPointsInItsTimeAndATimeZeroRedrawJumps) {
  GraphChartController chart;
  chart.values = {0, 100};
  chart.UpdateGraph(0);
  chart.values = {100, 50};
  chart.UpdateGraph(1.0f);
  EXPECT_TRUE(chart.Gliding());
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 0.0f);  // still where it stood
  Advance(chart, 0.5f);
  // At an even pace a frame of 1/60 s moves this point by about 1.7, so a tolerance of 2 allows
  // for one frame more or less.
  EXPECT_NEAR(chart.Points()[0].y, 50.0f, 2.0f);
  Advance(chart, 0.6f);
  EXPECT_FALSE(chart.Gliding());
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 100.0f);
  EXPECT_FLOAT_EQ(chart.Points()[1].y, 50.0f);

  chart.values = {20, 40};
  chart.UpdateGraph(1.0f);
  Advance(chart, 0.3f);
  // The redraw comes 0.3 s into a glide of one second. It has to end the glide as well as place
  // the points, or later updates would move them again. 20 and 40 are drawn at 50 and 100.
  chart.UpdateGraph(0);
  EXPECT_FALSE(chart.Gliding());
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 50.0f);
  EXPECT_FLOAT_EQ(chart.Points()[1].y, 100.0f);
}

TEST(GraphChartTest, ScrollAddsTheNewestAtHundredAndEndsRedrawnAtTheNewSeries) {
  GraphChartController chart;
  std::vector<int64_t> week(10);
  for (int i = 0; i < 10; ++i) week[static_cast<size_t>(i)] = (i + 1) * 10;
  chart.values = week;
  chart.UpdateGraph(0);
  std::vector<int64_t> next(week.begin() + 1, week.end());
  next.push_back(200);
  chart.MoveAnimation(next, 1.0f);
  EXPECT_TRUE(chart.Scrolling());
  chart.Update(0.1f);
  // While scrolling, the ten old points and the new one exist together; the old one on the left
  // goes when the scroll ends.
  ASSERT_EQ(chart.Points().size(), 11u);
  EXPECT_FLOAT_EQ(chart.Points().back().x, 100.0f);
  EXPECT_FLOAT_EQ(chart.Points().back().y, 100.0f);
  // The whole scroll covers one slot of 10 in 1 s, so 0.1 s moves it by 1.
  EXPECT_NEAR(chart.ScrollOffset(), 1.0f, 1e-4f);
  Advance(chart, 1.0f, 0.05f);
  EXPECT_FALSE(chart.Scrolling());
  EXPECT_EQ(chart.ScrollOffset(), 0.0f);
  ASSERT_EQ(chart.Points().size(), 10u);
  // During the scroll the heights still had 100 as the largest value. The final redraw scales by
  // 200, so the newest point is at the top and the old 100 drops to half.
  EXPECT_FLOAT_EQ(chart.Points()[9].y, 100.0f);
  EXPECT_FLOAT_EQ(chart.Points()[0].y, 10.0f);  // 20 of 200

  // A curve, or a series of another length, takes the series at once.
  GraphChartController curve;
  curve.isCurve = true;
  curve.values = week;
  curve.UpdateGraph(0);
  curve.MoveAnimation(next, 1.0f);
  EXPECT_FALSE(curve.Scrolling());
  chart.MoveAnimation({1, 2, 3}, 1.0f);
  EXPECT_FALSE(chart.Scrolling());
  EXPECT_EQ(chart.Points().size(), 3u);
}

TEST(GraphChartTest, ColumnsFillSmoothlyAndScrollOneSlotKeepingThePicture) {
  ColumnsGraph columns(3);
  columns.values = {10, 20, 40};
  columns.SmoothUpdateGraph(0.5f);
  // Forty steps of 0.02 s make 0.8 s, well past the 0.5 s animation.
  for (int i = 0; i < 40; ++i) columns.Update(0.02f);
  EXPECT_FLOAT_EQ(columns.Columns()[0].fill, 0.25f);
  EXPECT_FLOAT_EQ(columns.Columns()[2].fill, 1.0f);

  columns.NewGraphAnimation({20, 40, 80}, 0.5f);
  // At the start the columns stand one slot right with the fills moved on.
  EXPECT_FLOAT_EQ(columns.Columns()[0].x, 1.0f);
  // The picture must not jump when the scroll starts. Column 0 takes the fill of its right
  // neighbour, 20 / 40, and stands in that neighbour's place, while the spare column shows the
  // leaving 10 / 40.
  EXPECT_FLOAT_EQ(columns.Columns()[0].fill, 0.5f);
  EXPECT_FLOAT_EQ(columns.Spare().fill, 0.25f);
  for (int i = 0; i < 40; ++i) columns.Update(0.02f);
  EXPECT_FLOAT_EQ(columns.Columns()[0].x, 0.0f);
  EXPECT_FLOAT_EQ(columns.Spare().x, -1.0f);
  // By the end the fills have moved to the new scale, where 80 is the largest: 20 / 80 is 0.25.
  EXPECT_FLOAT_EQ(columns.Columns()[0].fill, 0.25f);
  EXPECT_FLOAT_EQ(columns.Columns()[2].fill, 1.0f);
}

TEST(GraphChartTest, DotGraphAveragesGroupsAndLaysDotsOut) {
  GraphDrawer dots;
  dots.points = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  dots.divider = 3;
  dots.pointsToStrings = true;
  dots.textSizes = ImVec2(40, 20);
  dots.Awake(ImVec2(300, 130));
  ASSERT_EQ(dots.Dots().size(), 3u);  // the tenth point makes no group
  // Groups of three average to 2, 5 and 8, and the middle dot is labelled with its group's
  // average.
  EXPECT_EQ(dots.Dots()[1].text, "5");
  EXPECT_FLOAT_EQ(dots.Dots()[0].pos.x, 0.0f);
  EXPECT_FLOAT_EQ(dots.Dots()[2].pos.x, 300.0f);
  EXPECT_FLOAT_EQ(dots.Dots()[2].pos.y, 130.0f);  // 30 + 100 x 1
  ASSERT_EQ(dots.Connections().size(), 2u);

  GraphDrawer flat;
  // With a largest value of zero there is no ratio to take, so the dots go to half the height and
  // the line between them is level.
  flat.points = {0, 0};
  flat.Awake(ImVec2(100, 50));
  EXPECT_FLOAT_EQ(flat.Dots()[0].pos.y, 25.0f);  // half height
  EXPECT_FLOAT_EQ(flat.Connections()[0].angle, 0.0f);
}

TEST(GraphChartTest, DrawsEveryShapeIntoADrawList) {
  HeadlessImGui imgui;
  imgui.NewFrame();
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  // The list may already hold vertices, so the check at the end compares against this count. It is
  // read before the frame ends, while the draw list is still valid.
  const int before = dl->VtxBuffer.Size;
  GraphChartController line;
  line.isCurve = true;
  line.useTexts = true;
  line.labelCount = 9;
  line.values = {1, 5, 3, 8, 2};
  line.UpdateGraph(0);
  line.Draw(dl, ImVec2(10, 10), ImVec2(400, 200), ChartStyle{});
  ColumnsGraph columns(5);
  columns.values = {1, 5, 3, 8, 2};
  columns.SmoothUpdateGraph(0);
  columns.Draw(dl, ImVec2(10, 210), ImVec2(400, 300), ChartStyle{});
  EXPECT_GT(dl->VtxBuffer.Size, before + 100);
  imgui.EndFrame();
}

}  // namespace
