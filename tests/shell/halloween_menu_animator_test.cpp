// The menu's seasonal look: offered only when unlocked, and its smoke drift.
#include "shell/halloween_menu_animator.h"

#include <gtest/gtest.h>

#include "state/data.h"

namespace {
TEST(HalloweenMenu, LockedThemeLeavesTheMenuAsItIs) {
  Data::ResetAll();
  Data::SetBoolSetting("HaloweenMenuSelected", true);
  HalloweenMenuAnimator theme;
  theme.Start();
  EXPECT_FALSE(theme.Unlocked());
  EXPECT_FALSE(theme.haloweenThemeButtons[0]);
  EXPECT_FALSE(theme.haloweenThemeButtons[1]);
  EXPECT_EQ(theme.graphicsColor, theme.defaultColor);
  EXPECT_FALSE(theme.smokeRunning);
  Data::ResetAll();
}

TEST(HalloweenMenu, UnlockedThemeFollowsTheStoredChoiceAndTheButtons) {
  Data::ResetAll();
  Data::SetBoolSetting("HaloweenMenuUnlocked", true);
  Data::SetBoolSetting("HaloweenMenuSelected", true);
  HalloweenMenuAnimator theme;
  theme.Start();
  EXPECT_TRUE(theme.IsHaloweenTheme());
  EXPECT_TRUE(theme.haloweenThemeButtons[1]);
  EXPECT_FALSE(theme.haloweenThemeButtons[0]);
  EXPECT_EQ(theme.graphicsColor, theme.haloweenColor);
  EXPECT_TRUE(theme.haloweenObjects && theme.haloweenShadows && !theme.defaultObjects);
  ASSERT_TRUE(theme.smokeRunning);
  EXPECT_GE(theme.smokeDuration, 20.0f);
  EXPECT_LE(theme.smokeDuration, 29.0f);

  // Halfway along, the smoke crosses the middle of the screen.
  float half = theme.smokeDuration / 2;
  for (float t = 0; t < half - 1e-3f; t += 0.5f) theme.Update(0.5f);
  EXPECT_NEAR(theme.smoke.x, 0.0f, 150.0f);
  EXPECT_NEAR(theme.smoke.y, 0.0f, 90.0f);

  // Switched off: the drift ends on arrival and does not start again.
  theme.ClickThemeButton(false);
  EXPECT_EQ(theme.graphicsColor, theme.defaultColor);
  EXPECT_TRUE(theme.haloweenThemeButtons[0]);
  for (int i = 0; i < 80; ++i) theme.Update(0.5f);
  EXPECT_FALSE(theme.smokeRunning);
  // The choice made with the buttons is not stored.
  EXPECT_TRUE(Data::GetBoolSetting("HaloweenMenuSelected"));
  Data::ResetAll();
}
}  // namespace
