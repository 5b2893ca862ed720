// Screen fitting: the layout box, the pixel mapping and the safe-area bookkeeping.
#include "ui_kit/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/ui/headless.h"

namespace {
// SafeAreaController keeps the live screen and its list of scalers in static state, so every test
// clears it on both sides. Without that, a screen size set by one test would change the layout the
// next one measures.
class ScreenFitTest : public ::testing::Test {
 protected:
  void SetUp() override { SafeAreaController::ResetForTests(); }
  void TearDown() override { SafeAreaController::ResetForTests(); }
};
}  // namespace

// The base box is 1600x900. A wider screen grows the width, 2340 / 1080 * 900 = 1950, and a
// narrower one grows the height, 1600 * 768 / 1024 = 1200. Turning the screen on its side gives
// the same box, and a 0x0 screen counts as square.
TEST_F(ScreenFitTest, BoxGrowsAlongOneAxisForEveryScreenShape) {
  struct Case {
    int w, h;
    float bw, bh;
  } cases[] = {
      {1920, 1080, 1600, 900}, {1280, 720, 1600, 900},  {1024, 768, 1600, 1200},  {2340, 1080, 1950, 900},
      {1080, 2340, 1950, 900}, {3440, 1440, 2150, 900}, {1600, 1600, 1600, 1600}, {0, 0, 1600, 1600},
  };
  for (const auto& c : cases) {
    ImVec2 box = ScreenFit::BoxForAspect(ScreenFit::Aspect(static_cast<float>(c.w), static_cast<float>(c.h)));
    EXPECT_NEAR(box.x, c.bw, 0.5f) << c.w << "x" << c.h;
    EXPECT_NEAR(box.y, c.bh, 0.5f) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFitTest, CanvasMapsUnitsToPixelsAndCentresTheReferenceArea) {
  VirtualCanvas hd = VirtualCanvas::For(ImVec2(1600, 900));
  EXPECT_FLOAT_EQ(hd.scale, 1.0f);
  EXPECT_FLOAT_EQ(hd.referenceOffset.x, 0.0f);

  VirtualCanvas small = VirtualCanvas::For(ImVec2(1280, 720));
  EXPECT_FLOAT_EQ(small.scale, 0.8f);
  EXPECT_FLOAT_EQ(small.RefToScreen(ImVec2(1600, 900)).x, 1280.0f);
  EXPECT_FLOAT_EQ(small.FontScale(), 0.8f);

  VirtualCanvas wide = VirtualCanvas::For(ImVec2(3440, 1440));
  // The height sets the scale here, 1440 / 900 = 1.6, and the box widens to 2150 units, which
  // cover 2150 * 1.6 = 3440 pixels.
  EXPECT_FLOAT_EQ(wide.scale, 1.6f);
  EXPECT_NEAR(wide.box.x * wide.scale, 3440.0f, 0.5f);               // the box fills the window, no bars
  // The reference area sits (2150 - 1600) / 2 = 275 units in from the left, so its centre lands at
  // (800 + 275) * 1.6 = 1720.
  EXPECT_NEAR(wide.RefToScreen(ImVec2(800, 450)).x, 1720.0f, 0.5f);  // reference centre at window centre
  ImVec2 back = wide.ToUnits(wide.ToScreen(ImVec2(123, 456)));
  EXPECT_NEAR(back.x, 123.0f, 1e-3f);
  EXPECT_NEAR(back.y, 456.0f, 1e-3f);

  VirtualCanvas tiny = VirtualCanvas::For(ImVec2(640, 360));
  // The layout scale would be 640 / 1600 = 0.4, but the font scale stops at 0.75, so text takes up
  // relatively more room in small windows.
  EXPECT_FLOAT_EQ(tiny.FontScale(), 0.75f);  // text stays legible

  VirtualCanvas portrait = VirtualCanvas::For(ImVec2(900, 1600));
  EXPECT_LE(portrait.box.x * portrait.scale, 900.5f);  // fits inside the window
}

TEST_F(ScreenFitTest, BeginFrameScalesFontAndStyle) {
  HeadlessImGui ui(1280, 720);
  ui.NewFrame();
  // BeginFrame comes after NewFrame and writes the font scale into ImGui's IO, so text drawn later
  // in the frame already has the right size.
  VirtualCanvas& c = VirtualCanvas::BeginFrame();
  EXPECT_FLOAT_EQ(c.scale, 0.8f);
  EXPECT_FLOAT_EQ(ImGui::GetIO().FontGlobalScale, 0.8f);
  ui.EndFrame();
}

TEST_F(ScreenFitTest, ScalerUsesLiveValuesBeforeAControllerAndRecordedOnesAfter) {
  SafeAreaController::SetLiveScreen(2340, 1080, UiRectF{70, 0, 2200, 1080});
  RectTransformScaler early;
  early.SetEnabled(true);
  EXPECT_NEAR(early.size.x, 1950.0f, 0.5f);
  EXPECT_TRUE(early.centeredAnchors);

  RectTransformScaler xOnly;
  xOnly.safeArea = true;
  xOnly.y = false;
  xOnly.SetEnabled(true);
  // With safeArea set, the width comes from the safe rectangle: 2200 / 1080 * 900 = 1833.3, not
  // the 1950 of the full screen.
  EXPECT_NEAR(xOnly.size.x, 1833.3f, 0.5f);
  EXPECT_NEAR(xOnly.size.y, 900.0f, 0.01f);

  SafeAreaController controller;
  controller.Start();
  SafeAreaController::SetLiveScreen(1024, 768);  // live values change; recorded ones stay
  RectTransformScaler later;
  later.SetEnabled(true);
  // The recorded 2340x1080 still counts. Reading the live 1024x768 would have given a width of
  // 1600.
  EXPECT_NEAR(later.size.x, 1950.0f, 0.5f);

  controller.Update();  // both the safe area and the screen changed: every scaler re-lays out
  EXPECT_NEAR(early.size.y, 1200.0f, 0.5f);
  EXPECT_NEAR(later.size.y, 1200.0f, 0.5f);
  // Enabling a scaler puts it on the list, even before a controller exists, so early, xOnly and
  // later are all there.
  EXPECT_EQ(SafeAreaController::SAFE_AREAS.size(), 3u);
}

TEST_F(ScreenFitTest, ControllerNeedsBothSizesToChangeAndDestroyedScalersLeaveTheList) {
  SafeAreaController::SetLiveScreen(1920, 1080);
  SafeAreaController controller;
  controller.Start();
  {
    // The inner scope destroys this scaler while the static list lives on. An entry left behind
    // would point to a dead object at the next layout pass.
    RectTransformScaler gone;
    gone.SetEnabled(true);
    EXPECT_EQ(SafeAreaController::SAFE_AREAS.size(), 1u);
  }
  EXPECT_TRUE(SafeAreaController::SAFE_AREAS.empty());
  RectTransformScaler s;
  s.SetEnabled(true);
  controller.Update();  // first frame: safe area differs from the initial 0x0, but the screen did not change
  EXPECT_FLOAT_EQ(s.size.y, 900.0f);
  SafeAreaController::SetLiveScreen(1024, 768);
  controller.Update();
  // With no safe rectangle given, the new size changes the safe area as well as the screen, so
  // this update lays out again: 1600 * 768 / 1024 = 1200.
  EXPECT_FLOAT_EQ(s.size.y, 1200.0f);
  EXPECT_EQ(controller._lastWidth, 1024);
}

TEST_F(ScreenFitTest, RectanglesThatOnlyTouchDoNotOverlap) {
  using RectTransformExtensions::Overlaps;
  using RectTransformExtensions::WorldRect;
  UiRectF a = WorldRect(ImVec2(0, 0), ImVec2(100, 100));
  UiRectF touching = WorldRect(ImVec2(100, 0), ImVec2(100, 100));
  // One unit closer than the width of 100, so the rectangles share a strip one unit wide. At 100
  // they share only an edge, which doesn't count.
  UiRectF over = WorldRect(ImVec2(99, 0), ImVec2(100, 100));
  UiRectF scaledAway = WorldRect(ImVec2(160, 0), ImVec2(100, 100), ImVec2(0.5f, 0.5f));
  UiRectF above = WorldRect(ImVec2(0, 100), ImVec2(100, 100));
  EXPECT_FALSE(Overlaps(a, touching));
  EXPECT_FALSE(Overlaps(touching, a));
  EXPECT_TRUE(Overlaps(a, over));
  EXPECT_FALSE(Overlaps(a, scaledAway));
  EXPECT_FALSE(Overlaps(a, above));
  EXPECT_FLOAT_EQ(scaledAway.width, 50.0f);
}
