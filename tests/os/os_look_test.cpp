// The look the in-game operating system shows for a stored system: the
// mapping from its levels, choices and colours, and how damaged values
// from a save fall back to the built-in look.
#include "os/os_look.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "state/data.h"

namespace {

class OsLookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::StartFreshSave();
  }
  void TearDown() override { Data::ResetAll(); }
};

std::vector<int> Levels() {
  std::vector<int> a(28, 0);
  for (int i = 0; i < 28; ++i) a[static_cast<size_t>(i)] = i % 4;
  a[4] = 1;  // a dark theme
  a[5] = 3;  // wallpapers 0..3
  return a;
}

TEST_F(OsLookTest, LevelsChoicesAndColoursMapOntoTheDesktop) {
  const std::vector<Color> colors = {
      {0.1f, 0.2f, 0.3f, 1}, {0.4f, 0.5f, 0.6f, 0.5f}, {1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1},
      {0, 0, 1, 1}};
  const OsLook look = MakeOsLook("Horizon 2", Levels(), {1, 2, 4, 0, 45, 3, 90, 1, 9}, colors, 5);
  EXPECT_EQ(look.title, "Horizon 2");
  EXPECT_EQ(look.appsDesignLevel, 0);
  EXPECT_EQ(look.windowDesignLevel, 1);
  EXPECT_EQ(look.taskbarDesignLevel, 2);
  EXPECT_EQ(look.widgetsLevel, 3);
  EXPECT_TRUE(look.darkThemeAvailable);
  EXPECT_EQ(look.wallpapersAvailable, 3);
  // Clock, files, browser and settings come one level above their
  // characteristic; the other apps at theirs.
  const std::vector<int> apps = {1, 2, 3, 4, 0, 1, 2, 3, 0, 1, 2, 3};
  EXPECT_EQ(look.appLevels, apps);
  EXPECT_FALSE(look.isLight);
  EXPECT_EQ(look.wallpaper, 2);
  EXPECT_EQ(look.font, 4);
  EXPECT_EQ(look.logo, 3);
  EXPECT_FLOAT_EQ(look.logoGradientAngle, 90.0f);
  EXPECT_EQ(look.companyLogo, 5);
  EXPECT_FLOAT_EQ(look.wallpaperColor.b, 0.3f);
  EXPECT_FLOAT_EQ(look.backgroundElementsColor.a, 0.5f);
  EXPECT_FLOAT_EQ(look.logoColor1.r, 1.0f);
  EXPECT_FLOAT_EQ(look.logoColor2.b, 1.0f);
  EXPECT_EQ(look.animationsLevel, 2);
  EXPECT_EQ(look.installLevel, 3);
  EXPECT_EQ(look.loginLevel, 0);
}

TEST_F(OsLookTest, DamagedValuesFallBackToTheBuiltInLook) {
  const OsLook builtIn = MakeOsLook("", {}, {}, {}, -1);
  EXPECT_TRUE(builtIn.isLight);
  EXPECT_EQ(builtIn.appLevels, (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
  std::vector<int> levels = Levels();
  levels[0] = 99;       // no such icon set
  levels[2] = -4;       // nor taskbar
  levels[16] = 100000;  // nor clock level
  levels.resize(20);    // a short record: the last apps read 0
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const OsLook look =
      MakeOsLook("X", levels, {0, 7, 55, 0, 0, 99, -30}, {{nan, 0.5f, 2.0f, -1.0f}}, Data::COMPANY_COUNT + 4);
  EXPECT_EQ(look.appsDesignLevel, 0);
  EXPECT_EQ(look.taskbarDesignLevel, 0);
  EXPECT_EQ(look.appLevels[0], 1);
  EXPECT_EQ(look.appLevels[11], 0);
  EXPECT_EQ(look.wallpaper, builtIn.wallpaper);  // past the wallpapers offered
  EXPECT_EQ(look.font, builtIn.font);
  EXPECT_EQ(look.logo, builtIn.logo);
  EXPECT_FLOAT_EQ(look.logoGradientAngle, builtIn.logoGradientAngle);
  EXPECT_EQ(look.companyLogo, -1);
  EXPECT_FALSE(std::isnan(look.wallpaperColor.r));
  EXPECT_FLOAT_EQ(look.wallpaperColor.b, 1.0f);
  EXPECT_FLOAT_EQ(look.wallpaperColor.a, 0.0f);
}

TEST_F(OsLookTest, StoredSystemsAreReadAndMissingOnesGiveTheBuiltInLook) {
  Data::SetInt("OSAmount", 1);
  Data::SetString("OSName0", "Horizon 1");
  Data::SetIntArray("OSValues0", Levels());
  Data::SetString("OSDesign0", "1;3;2;0;45;2;45;1;9|0.5;0.5;0.5;1|||");
  const OsLook mine = PlayerOsLook(0);
  EXPECT_EQ(mine.title, "Horizon 1");
  EXPECT_EQ(mine.taskbarDesignLevel, 2);
  // A look string with too few colours reads as the built-in look.
  EXPECT_EQ(mine.wallpaper, MakeOsLook("", {}, {}, {}, -1).wallpaper);
  Data::SetString("OSDesign0",
                  "1;3;2;0;45;2;45;1;9|1;1;1;1;0;0;0;0.1;1;1;1;1;1;1;1;0.1;1;1;1;0.1;0;0.6;1;1;0.2;0.8;1;1;1;1;1;1");
  EXPECT_EQ(PlayerOsLook(0).wallpaper, 3);
  EXPECT_EQ(PlayerOsLook(0).logo, 2);
  for (int n : {-1, 1, 1000}) EXPECT_EQ(PlayerOsLook(n).title, "") << n;
  const std::pair<int, int> rivals[] = {{-2, 0}, {0, 0}, {Data::COMPANY_COUNT, 0}, {3, -1}};
  for (auto [company, n] : rivals)
    EXPECT_EQ(RivalOsLook(company, n).title, "") << company << " " << n;
}

}  // namespace
