// The one tween with made-up frame times: a delay's left-over time, the start
// value taken when the delay ends, one completion, frame times that must move
// nothing, and colours that spring past their target.
#include "platform/value_tween.h"

#include <gtest/gtest.h>

#include <limits>

#include "state/value_types.h"

TEST(ValueTween, ADelayedMoveStartsFromTheValueItFindsAndUsesTheFrameThatEndsTheDelay) {
  ValueTween<float> tween;
  float value = 0.0f;
  int done = 0;
  tween.Start(10.0f, 1.0f, 0.5f, Ease::Linear, [&] { ++done; });
  tween.Advance(0.25f, value);
  EXPECT_EQ(value, 0.0f);
  value = 4.0f;                // changed while the move waits: the move starts from here
  tween.Advance(0.5f, value);  // 0.25 s past the delay
  EXPECT_FLOAT_EQ(value, 4.0f + 6.0f * 0.25f);
  tween.Advance(1.0f, value);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tween.Running());
  EXPECT_FLOAT_EQ(tween.Overshoot(), 0.25f);
  value = 3.0f;
  EXPECT_FALSE(tween.Advance(1.0f, value));  // an ended move writes nothing
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(done, 1);
}

TEST(ValueTween, BrokenFrameTimesMoveNothingAndStopSkipsTheCompletion) {
  ValueTween<float> tween;
  float value = 1.0f;
  bool done = false;
  tween.Start(0.0f, 1.0f, 0.0f, Ease::Linear, [&] { done = true; });
  tween.Advance(0.5f, value);
  for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity()})
    tween.Advance(dt, value);
  EXPECT_FLOAT_EQ(value, 0.5f);
  tween.Stop();
  tween.Advance(1.0f, value);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(done);
}

TEST(ValueTween, ColoursBlendEveryChannelAndASpringingEaseOvershoots) {
  ValueTween<Color> tween;
  Color c{0, 0, 0, 1};
  const Color target{1, 0.5f, 0.25f, 0};
  tween.Start(target, 1.0f, 0.0f, Ease::Elastic);
  float peak = 0;
  for (int i = 0; i < 100 && tween.Running(); ++i) {
    tween.Advance(0.01f, c);
    peak = std::max(peak, c.r);
  }
  EXPECT_GT(peak, 1.0f);
  tween.Advance(0.1f, c);
  EXPECT_EQ(c, target);
}
