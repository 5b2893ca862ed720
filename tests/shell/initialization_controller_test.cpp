// The boot screen's splash timing, its sign-in indicator and the first-run
// defaults that depend on the machine's memory.
#include "shell/initialization_controller.h"

#include <gtest/gtest.h>

#include "state/data.h"

namespace {
class BootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Reset();
    // Counts the calls as well as noting the time, so a second handover would be noticed.
    boot.onSplashFinished = [this] {
      ++handovers;
      handoverAt = time;
    };
  }
  void TearDown() override {
    Reset();
    Data::ResetAll();
  }
  // The sign-in state is static, shared by every controller in the process. It is cleared before
  // and after each test, or one test's sign-in would hold up the next one's splash.
  static void Reset() {
    InitializationController::CloudConnectionStarted = false;
    InitializationController::CloudConnectionFailed = false;
    InitializationController::CloudConnectionSucceded = false;
    InitializationController::CloudConnectionCanceled = false;
    InitializationController::ConnectionStatus.clear();
  }
  // Time is advanced before Update, so a handover inside the call is stamped with the step it
  // happens in. The small margin keeps rounding from adding a step: 0.06 s at 0.02 s makes three.
  void Run(float seconds, float dt = 0.02f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      time += dt;
      boot.Update(dt);
    }
  }

  InitializationController boot;
  int handovers = 0;
  float time = 0;
  // Stays -1 until the handover happens.
  float handoverAt = -1;
};

TEST_F(BootTest, WithoutSignInTheSplashEndsJustAfterTwoAndAHalfSeconds) {
  Run(2.48f);
  EXPECT_FALSE(boot.SplashFinished());
  EXPECT_FLOAT_EQ(boot.blackAlpha, 0.0f);  // faded in after 0.5 s
  // Moves from 2.48 s to 2.54 s, just across the limit.
  Run(0.06f);
  EXPECT_TRUE(boot.SplashFinished());
  Run(2.0f);
  // By now 4.54 s have passed, about a second beyond the handover, so a repeated call would have
  // been counted.
  EXPECT_EQ(handovers, 1);
  EXPECT_NEAR(handoverAt, 3.5f, 0.05f);  // 0.5 s pause + 0.5 s to black
  EXPECT_FLOAT_EQ(boot.ringFill, 1.0f);
  EXPECT_NEAR(boot.checkmarkAlpha, 200.0f / 255.0f, 1e-4f);
  // The icon stays invisible and the status line empty.
  EXPECT_FLOAT_EQ(boot.cloudIconColor.a, 0.0f);
  EXPECT_TRUE(boot.statusText.empty());
}

TEST_F(BootTest, SignInEndingEarlyDoesNotShortenTheSplash) {
  InitializationController::CloudConnectionStarted = true;
  InitializationController::ConnectionStatus = "Authentication";
  Run(0.5f);
  InitializationController::CloudConnectionCanceled = true;
  Run(0.1f);
  // The controller itself clears the started flag once it sees the cancellation. The splash still
  // keeps its usual length: not finished at 2.4 s, finished at 2.6 s.
  EXPECT_FALSE(InitializationController::CloudConnectionStarted);
  Run(1.8f);
  EXPECT_FALSE(boot.SplashFinished());
  Run(0.2f);
  EXPECT_TRUE(boot.SplashFinished());
}

TEST_F(BootTest, RunningSignInHoldsTheSplashUntilItsResultIsShown) {
  InitializationController::CloudConnectionStarted = true;
  InitializationController::ConnectionStatus = "Opening saved game";
  Run(5.0f);
  EXPECT_FALSE(boot.SplashFinished());
  EXPECT_EQ(boot.statusText, "Opening saved game");
  EXPECT_GT(boot.cloudIconColor.a, 0.0f);  // pulsing
  InitializationController::ConnectionStatus = "Read data failed: Timeout";
  InitializationController::CloudConnectionFailed = true;
  // The shortest splash time is long past at 5 s, so the result ends the splash within two steps.
  // The icon's colour is checked later, after time to change.
  Run(0.04f);
  EXPECT_TRUE(boot.SplashFinished());
  Run(0.3f);
  EXPECT_EQ(boot.cloudIconColor, boot.cloudFailColor);
  EXPECT_EQ(boot.statusText, "Read data failed: Timeout");
}

TEST_F(BootTest, SignInThatNeverReportsIsCutOffAtTwentySeconds) {
  InitializationController::CloudConnectionStarted = true;
  InitializationController::ConnectionStatus = "Opening saved game";
  Run(19.9f);
  EXPECT_FALSE(boot.SplashFinished());
  Run(0.2f);
  EXPECT_TRUE(boot.SplashFinished());
  // Pause and fade follow the cut-off as usual, so the handover comes at about 21 s and this run
  // ends at 21.2 s.
  Run(1.1f);
  EXPECT_EQ(handovers, 1);
  EXPECT_TRUE(InitializationController::CloudConnectionStarted);  // still pulsing at the end
  EXPECT_EQ(boot.statusText, "Opening saved game");
}

TEST_F(BootTest, PulseStaysWithinItsBounds) {
  InitializationController::CloudConnectionStarted = true;
  float lo = 1, hi = 0;
  for (int i = 0; i < 600; ++i) {
    boot.Update(0.01f);
    // The first 1.5 s are left out, as the icon starts invisible and its fade-in would count as
    // the lowest value. The remaining 4.5 s must come close to both bounds, not merely stay
    // between them.
    if (i > 150) {
      lo = std::min(lo, boot.cloudIconColor.a);
      hi = std::max(hi, boot.cloudIconColor.a);
    }
  }
  EXPECT_NEAR(lo, 0.2f, 0.02f);
  EXPECT_NEAR(hi, 0.8f, 0.02f);
}

TEST(BootDefaults, MemoryDecidesOnlyAbsentSettings) {
  struct Case {
    int64_t megabytes;
    bool disableAnimation;
    bool newGraphs;
  };
  // The values sit on both sides of the two limits: below 2048 the animation is disabled, from
  // 4096 the new graphs are used, and between them neither applies.
  for (Case c : {Case{1024, true, false}, Case{2047, true, false}, Case{2048, false, false}, Case{4095, false, false},
                 Case{4096, false, true}, Case{16384, false, true}}) {
    // Without this, the settings stored for one case would count as already chosen in the next.
    Data::ResetAll();
    InitializationController::ApplyFirstRunDefaults(c.megabytes);
    EXPECT_EQ(Data::GetBoolSetting("disable_app_open_animation"), c.disableAnimation) << c.megabytes;
    EXPECT_EQ(Data::GetBoolSetting("use_new_graphs"), c.newGraphs) << c.megabytes;
  }
  // A later start never overwrites what the player chose.
  Data::ResetAll();
  // With 512 MB the defaults would be the opposite of both stored values, so overwriting either
  // one would show.
  Data::SetBoolSetting("disable_app_open_animation", false);
  Data::SetBoolSetting("use_new_graphs", true);
  InitializationController::ApplyFirstRunDefaults(512);
  EXPECT_FALSE(Data::GetBoolSetting("disable_app_open_animation"));
  EXPECT_TRUE(Data::GetBoolSetting("use_new_graphs"));
  Data::ResetAll();
}
}  // namespace
