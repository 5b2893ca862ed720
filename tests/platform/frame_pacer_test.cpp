// The frame loop's pace: the "Fps" cap while anything moves or the player
// acts, the idle pace once the picture has stood still.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, CapFromTheStoredSetting) {
  const struct {
    int stored, cap;
  } cases[] = {{60, 60},
               {30, 30},
               {144, 144},
               {1, 1},
               {0, FramePacer::kDefaultCap},
               {-20, FramePacer::kDefaultCap},
               {100000, FramePacer::kHighestCap}};
  for (const auto& c : cases) EXPECT_EQ(FramePacer::CapFromSetting(c.stored), c.cap) << c.stored;
}

TEST(FramePacer, FullRateWhileMovingIdlePaceOnceStill) {
  FramePacer pacer;
  pacer.SetCap(50);
  double t = 0;
  // A changing picture: frames at the cap.
  for (int i = 0; i < 10; ++i) {
    const double next = pacer.NextFrameAt(t, false, true);
    EXPECT_DOUBLE_EQ(next, t + 1.0 / 50);
    EXPECT_FALSE(pacer.Idle());
    t = next;
  }
  // Still frames keep the cap for a moment, then slow to the idle pace.
  const double lastChange = t - 1.0 / 50;
  int atCap = 0;
  while (!pacer.Idle()) {
    t = pacer.NextFrameAt(t, false, false);
    ++atCap;
    ASSERT_LT(atCap, 100);
  }
  EXPECT_GE(t - 1.0 / FramePacer::kIdleRate - lastChange, FramePacer::kChangeHoldSeconds);
  EXPECT_DOUBLE_EQ(pacer.NextFrameAt(t, false, false), t + 1.0 / FramePacer::kIdleRate);

  // Input brings the cap back at once and holds it while the player acts.
  const double input = t + 0.05;
  EXPECT_DOUBLE_EQ(pacer.NextFrameAt(input, true, false), input + 1.0 / 50);
  EXPECT_FALSE(pacer.Idle());
  EXPECT_DOUBLE_EQ(pacer.NextFrameAt(input + FramePacer::kInputHoldSeconds - 0.01, false, false),
                   input + FramePacer::kInputHoldSeconds - 0.01 + 1.0 / 50);
  pacer.NextFrameAt(input + FramePacer::kInputHoldSeconds + 0.01, false, false);
  EXPECT_TRUE(pacer.Idle());
}

TEST(FramePacer, ACapBelowTheIdlePaceIsKeptWhenIdle) {
  FramePacer pacer;
  pacer.SetCap(4);
  pacer.NextFrameAt(0, false, false);
  EXPECT_DOUBLE_EQ(pacer.NextFrameAt(10, false, false), 10 + 1.0 / 4);
}

}  // namespace
