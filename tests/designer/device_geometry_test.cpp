// Laptop, monitor and PC shapes from their levels: the body sizes at the
// ends of the ranges, the screen clamp, the camera, speaker and keypad fits
// (with the keypad lowered in the stored levels), the monitor's corner fit,
// the port counts, the PC's window-gated backlights, and levels from a
// damaged save.
#include "designer/device_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/designer_test_support.h"

namespace {

using namespace DeviceGeometry;

class DeviceGeometryTest : public DesignerTest {
 protected:
  void SetUp() override {
    DesignerTest::SetUp();
    Install();  // every characteristic has levels 0..3
  }
  static std::vector<int> Laptop0() { return std::vector<int>(kLaptopAddCount, 0); }
  static bool Has(const Laptop& g, const std::string& key) {
    return std::find(g.problems.begin(), g.problems.end(), key) != g.problems.end();
  }
};

TEST_F(DeviceGeometryTest, LaptopBodyScreenAndThicknessFollowTheLevels) {
  std::vector<int> add = Laptop0();
  Laptop g = ComputeLaptop(add);
  ASSERT_TRUE(g.valid);
  EXPECT_FLOAT_EQ(g.W, 1115.0f);
  EXPECT_FLOAT_EQ(g.H, 649.0f);
  EXPECT_FLOAT_EQ(g.T, (9 * 3.5f + 25.0f) * 0.5f);
  EXPECT_FLOAT_EQ(g.L, 9 * 1.5f + 20.0f);
  EXPECT_FLOAT_EQ(g.screenMultiplier, 100.0f);
  EXPECT_FALSE(g.border);
  add[kWidth] = add[kHeight] = 7;
  add[kScreenWidth] = add[kScreenHeight] = 9;  // wider than the body allows
  add[kScreenBorder] = 4;
  add[kScreenAngles] = 10;
  add[kScreenResolution] = 3;
  g = ComputeLaptop(add);
  EXPECT_FLOAT_EQ(g.W, 1220.0f);
  EXPECT_FLOAT_EQ(g.H, 705.0f);
  EXPECT_FLOAT_EQ(g.screenW, 1200.0f);  // clamped to the body less its border
  EXPECT_FLOAT_EQ(g.screenH, 705.0f - 20.0f - 2.0f * kLaptopScreenY);
  EXPECT_FLOAT_EQ(g.borderInset, 1.0f);
  EXPECT_FLOAT_EQ(g.screenMultiplier, 4.0f);
  EXPECT_EQ(g.textureWidth, kMaxScreenTextureSize);
}

TEST_F(DeviceGeometryTest, TooFewLevelsDrawNothingAndDamagedLevelsReadAsTheBuiltInLook) {
  std::vector<int> none, shortList(21, 1);
  EXPECT_FALSE(ComputeLaptop(none).valid);
  EXPECT_FALSE(ComputeLaptop(shortList).valid);
  std::vector<int> add = Laptop0();
  add[kWidth] = 900;
  add[kCameraStyle] = -3;
  add[kKeypadSize] = 77;
  add[kScreenBorder] = 5;  // would inset the border by a negative amount
  const Laptop g = ComputeLaptop(add);
  EXPECT_FLOAT_EQ(g.W, 1115.0f);
  EXPECT_EQ(add[kWidth], 0);
  EXPECT_EQ(add[kCameraStyle], 0);
  EXPECT_EQ(add[kKeypadSize], 0);
  EXPECT_FALSE(g.border);
}

TEST_F(DeviceGeometryTest, APlainCameraNeedsRoomAboveTheScreenOtherStylesAlwaysFit) {
  // (649 - screen - 10) / 2 under 30 hides a style-0 camera.
  struct Case {
    int screenHeight, style;
    bool shown, reported;
  } cases[] = {{9, 0, false, true}, {0, 0, true, false}, {9, 1, true, false}, {9, 3, true, false}, {9, 4, true, false}};
  for (const Case& c : cases) {
    std::vector<int> add = Laptop0();
    add[kCamera] = 1;
    add[kScreenHeight] = c.screenHeight;
    add[kCameraStyle] = c.style;
    const Laptop g = ComputeLaptop(add);
    EXPECT_EQ(g.cameraShown, c.shown) << c.screenHeight << " " << c.style;
    EXPECT_EQ(Has(g, "incompatibility.laptop_camera"), c.reported) << c.screenHeight << " " << c.style;
  }
}

TEST_F(DeviceGeometryTest, SpeakersNeedSideRoomBesideTheKeypad) {
  // Side room e = (W - (970 - 30 (4 - k) - 10)) / 2.
  struct Case {
    int width, keypad;
    bool speakers;
    float speakerW;
  } cases[] = {{0, 0, true, 80}, {0, 3, false, 0}, {0, 2, true, 60}, {7, 4, true, 80}};
  for (const Case& c : cases) {
    std::vector<int> add = Laptop0();
    add[kWidth] = c.width;
    add[kKeypadSize] = c.keypad;
    add[kSpeakers] = 3;
    const Laptop g = ComputeLaptop(add);
    EXPECT_EQ(g.speakers, c.speakers) << c.width << " " << c.keypad;
    EXPECT_EQ(Has(g, "incompatibility.laptop_speakers"), !c.speakers);
    if (c.speakers) {
      EXPECT_FLOAT_EQ(g.speakerW, c.speakerW) << c.width << " " << c.keypad;
    }
  }
  // Even the narrowest body leaves the widest keypad room (77.5 a side), so
  // the stored keypad level is kept.
  std::vector<int> add = Laptop0();
  add[kKeypadSize] = 4;
  Laptop g = ComputeLaptop(add);
  EXPECT_FALSE(Has(g, "incompatibility.laptop_keypad_size"));
  EXPECT_EQ(add[kKeypadSize], 4);
  EXPECT_TRUE(g.problems.empty());
  // Texts come localised, once each.
  add[kSpeakers] = 3;
  const std::vector<std::string> texts = LaptopIncompatibilities(add);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FALSE(texts[0].empty());
}

TEST_F(DeviceGeometryTest, PortCountsStayInTheirRanges) {
  struct Case {
    int usbA, usbC, hdmi, jack, a, c;
    bool hdmiShown, jackShown;
  } cases[] = {{0, 0, 0, 0, 1, 1, false, false},
               {99, 99, 0, 0, 4, 3, false, false},
               {3, 2, 3, 3, 1, 1, true, true},
               {1, 2, 1, 0, 1, 1, true, false}};
  for (const Case& c : cases) {
    std::vector<int> add = Laptop0();
    add[kUsbA] = c.usbA;
    add[kUsbC] = c.usbC;
    add[kHdmi] = c.hdmi;
    add[kMiniJack] = c.jack;
    const Laptop g = ComputeLaptop(add);
    EXPECT_EQ(g.usbA, c.a) << c.usbA << " " << c.usbC;
    EXPECT_EQ(g.usbC, c.c) << c.usbA << " " << c.usbC;
    EXPECT_EQ(g.hdmi, c.hdmiShown) << c.usbA << " " << c.usbC;
    EXPECT_EQ(g.miniJack, c.jackShown) << c.usbA << " " << c.usbC;
  }
}

TEST_F(DeviceGeometryTest, MonitorSizeBordersAndCornerFit) {
  std::vector<int> add{3, 3, 3, 3, 0, 3, 3, 1, 1};
  Monitor g = ComputeMonitor(add);
  EXPECT_FLOAT_EQ(g.w, 1200.0f);
  EXPECT_FLOAT_EQ(g.h, 600.0f);
  EXPECT_FLOAT_EQ(g.c, 5.0f);
  EXPECT_FLOAT_EQ(g.multiplier, 15.0f);
  EXPECT_TRUE(g.compatible);
  EXPECT_TRUE(g.cameraOnTop);
  EXPECT_TRUE(g.ambient);
  // Round corners on a 5-unit border do not fit: flagged and taken back.
  add[4] = 1;
  g = ComputeMonitor(add);
  EXPECT_FALSE(g.compatible);
  EXPECT_EQ(add[4], 0);
  EXPECT_FLOAT_EQ(g.multiplier, 15.0f);
  // On the widest border they do.
  std::vector<int> wide{0, 0, 0, 0, 1, 0, 0, 0, 0};
  g = ComputeMonitor(wide);
  EXPECT_TRUE(g.compatible);
  EXPECT_FLOAT_EQ(g.multiplier, 1.0f / 3.0f * 4.0f + 2.0f);
  EXPECT_FLOAT_EQ(g.w, 900.0f);
  // A save's level beyond the database reads as 0; short lists are fine.
  std::vector<int> bad{50, -1};
  g = ComputeMonitor(bad);
  EXPECT_FLOAT_EQ(g.w, 900.0f);
  EXPECT_FLOAT_EQ(g.h, 450.0f);
}

TEST_F(DeviceGeometryTest, PcBacklightsShowOnlyThroughTheWindowOfAStandardCase) {
  EXPECT_FALSE(ComputePc({0, 0, 1, 1, 1}).coolerBacklight);
  EXPECT_TRUE(ComputePc({0, 0, 1, 1, 1}).ledPanel);
  const Pc standard = ComputePc({0, 1, 1, 1, 0});
  EXPECT_TRUE(standard.window && standard.coolerBacklight && standard.fansBacklight);
  const Pc mini = ComputePc({1, 1, 1, 1, 1});
  EXPECT_FALSE(mini.window || mini.coolerBacklight || mini.fansBacklight);
  EXPECT_EQ(ComputePc({}).type, 0);
  EXPECT_EQ(ComputePc({2}).type, 2);
}

}  // namespace
