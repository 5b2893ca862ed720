// The blur switches: plain replacements and the refresh-rate rules.
#include "ui_kit/blur_switch.h"

#include <gtest/gtest.h>

#include "platform/routine.h"
#include "state/data.h"

namespace {
// Each test builds elements and a controller by hand and moves time forward itself, so the refresh
// rate can be read at a known frame. The scheduler passed to the controller runs its timed steps,
// and elements reach the controller through static counts when they are enabled or disabled.
// Settings, those counts and the DisableBlur flag outlive a test, so they are cleared both before
// and after it. Otherwise an element left enabled by one test would be counted in the next.
class BlurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    BlurController::ResetForTests();
    BlurDisabler::DisableBlur = false;
  }
  void TearDown() override {
    BlurController::ResetForTests();
    BlurDisabler::DisableBlur = false;
    Data::ResetAll();
  }
  // Adding a half rounds to the nearest whole frame: 0.4 s is 25.6 frames and runs 26, 0.15 s is
  // 9.6 and runs 10. A step of 1/64 s is exact in binary, so the steps themselves carry no
  // rounding error.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) scheduler.Update(1.0f / 64);
  }
  Scheduler scheduler;
};
}  // namespace

TEST_F(BlurTest, WithBlurOffElementsTurnPlainOrDisappear) {
  Data::SetBoolSetting("disable_blur", true);
  BlurDisabler::CheckBlurDisable();
  EXPECT_TRUE(BlurDisabler::DisableBlur);
  BlurDisabler hideMe;
  hideMe.disableWithoutBlur = true;
  hideMe.Awake();
  EXPECT_FALSE(hideMe.active);
  BlurDisabler panel;
  panel.imageColor = ImVec4(0.1f, 0.2f, 0.3f, 0.9f);
  panel.Awake();
  EXPECT_TRUE(panel.active);
  EXPECT_TRUE(panel.hasImage);
  EXPECT_FALSE(panel.hasTranslucentImage);
  EXPECT_FLOAT_EQ(panel.Color().z, 0.3f);
  panel.SetColor(ImVec4(1, 0, 0, 1), ImVec4(0, 1, 0, 1));  // only the plain colour exists now
  // The first colour passed is red and the second green, so a y of 1 shows that the second one was
  // taken.
  EXPECT_FLOAT_EQ(panel.Color().y, 1.0f);
  BlurDisabler::DisableBlur = false;
  panel.CheckBlur();
  EXPECT_TRUE(panel.hasImage);  // stays plain for its life
}

TEST_F(BlurTest, RefreshRateFollowsTheShownImages) {
  BlurController c(scheduler);
  c.Start();
  Run(1.0f / 64);
  EXPECT_FLOAT_EQ(c.refreshRate, 1.0f);  // the first refresh window
  BlurDisabler still;
  still.SetEnabled(true);
  Run(0.4f);
  EXPECT_FLOAT_EQ(c.refreshRate, 1.0f);
  Run(0.15f);
  EXPECT_FLOAT_EQ(c.refreshRate, 0.0f);  // frozen half a second after the canvas showed
  BlurDisabler moving;
  moving.isDynamic = true;
  moving.SetEnabled(true);
  EXPECT_FLOAT_EQ(c.refreshRate, 30.0f);
  BlurController::UpdateBlur();  // live: nothing to do
  moving.SetEnabled(false);
  EXPECT_FLOAT_EQ(c.refreshRate, 0.0f);
  // With no dynamic element left, the same call opens a new refresh window: the rate is 1 after
  // six frames and back to 0 a second later.
  BlurController::UpdateBlur();
  Run(0.1f);
  EXPECT_FLOAT_EQ(c.refreshRate, 1.0f);
  Run(1.0f);
  EXPECT_FLOAT_EQ(c.refreshRate, 0.0f);
}

TEST_F(BlurTest, CountsNeverGoNegativeAndLiveControlOffChangesNothing) {
  BlurDisabler before;
  before.isDynamic = true;
  Data::SetBoolSetting("dynamic_blur_refresh_rate", true);
  {
    BlurController c(scheduler);
    before.SetEnabled(true);  // not counted: no controller has started
    c.Start();
    // This disable has no counted enable to match. Without a floor at zero the count would fall to
    // -1, and the next enable would bring it to 0 instead of 1.
    before.SetEnabled(false);
    EXPECT_EQ(BlurController::ActiveDynamic(), 0);
    BlurDisabler later;
    later.isDynamic = true;
    later.SetEnabled(true);
    EXPECT_EQ(BlurController::ActiveDynamic(), 1);
    EXPECT_FLOAT_EQ(c.refreshRate, 30.0f);
    later.SetEnabled(false);
  }
  BlurController::ResetForTests();
  Data::SetBoolSetting("dynamic_blur_refresh_rate", false);
  BlurController off(scheduler);
  // 12 is none of the rates the controller sets in these tests (0, 1 and 30), so a write by the
  // controller would show.
  off.refreshRate = 12;
  off.Start();
  BlurDisabler d;
  d.isDynamic = true;
  d.SetEnabled(true);
  EXPECT_EQ(BlurController::ActiveDynamic(), 0);
  EXPECT_FLOAT_EQ(off.refreshRate, 12.0f);
}
