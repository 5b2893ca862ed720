// The interface transitions with made-up frame times.
#include "ui_kit/animations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui_kit/rich_text.h"

namespace {
// Each test gets its own Animations. The static calls reach it through Animations::Instance, so a
// test can start a transition without naming anim and still drive it with Run.
class AnimationsTest : public ::testing::Test {
 protected:
  Animations anim;
  // Frame times are binary fractions so sums of them are exact.
  void Run(float seconds, float dt = 1.0f / 128.0f) {
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) anim.Update(dt);
  }
};
}  // namespace

TEST_F(AnimationsTest, CloseCGFadesOutThenDeactivatesOnce) {
  UiGroup g;
  Animations::CloseCG(g);
  Run(0.2f);
  EXPECT_TRUE(g.active);
  EXPECT_GT(g.alpha, 0.0f);
  Run(0.06f);
  EXPECT_FALSE(g.active);
  EXPECT_EQ(g.alpha, 0.0f);
}

TEST_F(AnimationsTest, OpenCGStartsAnInactiveGroupFromZeroAndAnActiveOneFromWhereItIs) {
  UiGroup hidden;
  hidden.active = false;
  // This leftover alpha must not show: opening an inactive group starts from 0, while the active
  // group below keeps its 0.5 and fades on from there.
  hidden.alpha = 0.7f;
  Animations::OpenCG(hidden);
  EXPECT_TRUE(hidden.active);
  EXPECT_EQ(hidden.alpha, 0.0f);
  UiGroup half;
  half.alpha = 0.5f;
  Animations::OpenCG(half);
  EXPECT_EQ(half.alpha, 0.5f);
  Run(0.3f);
  EXPECT_EQ(hidden.alpha, 1.0f);
  EXPECT_EQ(half.alpha, 1.0f);

  UiGroup later;
  later.active = false;
  // A fade of 0.25 s after a delay of 0.5 s: still inactive at about 0.4 s, active at 0.6 s and
  // fully shown by 0.9 s.
  Animations::OpenCG(later, 0.25f, 0.5f);
  Run(0.4f);
  EXPECT_FALSE(later.active);  // activated only when the delay has passed
  Run(0.2f);
  EXPECT_TRUE(later.active);
  Run(0.3f);
  EXPECT_EQ(later.alpha, 1.0f);
}

TEST_F(AnimationsTest, CanvasGroupOpacityTransitionNeverActivatesAndRunsItsActionBeforeDisabling) {
  UiGroup g;
  g.active = false;
  g.alpha = 0;
  // Starts as true so that only an action that really ran can make it false. The second half does
  // the same the other way round.
  bool wasActiveInAction = true;
  anim.CanvasGroupOpacityTransition(
      g, 1.0f, 0.25f, 0, [&] { wasActiveInAction = g.active; }, true);
  Run(0.3f);
  EXPECT_FALSE(g.active);
  EXPECT_FALSE(wasActiveInAction);
  UiGroup shown;
  bool activeDuringAction = false;
  // Delay and fade take 0.1 s each, so 0.25 s covers both. The action still sees the group active
  // because disabling comes after it.
  anim.CanvasGroupOpacityTransition(
      shown, 0.0f, 0.1f, 0.1f, [&] { activeDuringAction = shown.active; }, true);
  Run(0.25f);
  EXPECT_TRUE(activeDuringAction);
  EXPECT_FALSE(shown.active);
}

TEST_F(AnimationsTest, ImageFadesKeepTheirColourAndEndWhereTheySay) {
  UiImage img;
  img.color = ImVec4(0.2f, 0.4f, 0.6f, 1.0f);
  img.active = false;
  // Activates the image and ends at alpha 0.2, without touching red, green and blue.
  anim.OpenImageTransition50(img);
  EXPECT_TRUE(img.active);
  Run(0.3f);
  EXPECT_FLOAT_EQ(img.color.w, 0.2f);
  EXPECT_FLOAT_EQ(img.color.x, 0.2f);

  UiImage tinted;
  // The colour passes through 8-bit channels: 1.5 is clamped to 1, 0.3333 * 255 = 84.99 rounds to
  // 85, and -0.2 is clamped to 0.
  tinted.color = ImVec4(1.5f, 0.3333f, -0.2f, 1.0f);
  Animations::ImageAlphaTransition(tinted, 128, 0.25f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(tinted.color.w, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(tinted.color.x, 1.0f);
  EXPECT_FLOAT_EQ(tinted.color.y, 85.0f / 255.0f);
  EXPECT_FLOAT_EQ(tinted.color.z, 0.0f);

  UiImage off;
  off.active = false;
  off.color.w = 0.8f;
  Animations::CloseImage(off);  // an inactive image is left alone
  Run(0.3f);
  EXPECT_FLOAT_EQ(off.color.w, 0.8f);
  Animations::CloseImage(img);
  Run(0.3f);
  EXPECT_FALSE(img.active);
  EXPECT_EQ(img.color.w, 0.0f);
}

// The first argument is shown and the second hidden, both at full black. The checks fall at about
// 0.2 s (still darkening), 0.27 s (swapped) and 0.52 s (clear again).
TEST_F(AnimationsTest, BlackScreenChangesAtBlackAndDropsACallMadeWhileItRuns) {
  UiObject a, b, c, d;
  b.active = c.active = false;
  int actions = 0;
  Animations::ChangeBlack(b, a, [&] { ++actions; });
  Run(0.1f);
  Animations::ChangeBlack(c, d, [&] { ++actions; });  // 0.1 s later: dropped
  Run(0.1f);
  EXPECT_FALSE(b.active);  // still fading to black
  EXPECT_TRUE(anim.BlackRunning());
  Run(0.06f);
  EXPECT_TRUE(b.active);
  EXPECT_FALSE(a.active);
  EXPECT_EQ(actions, 1);
  EXPECT_GT(anim.BlackAlpha(), 0.8f);
  Run(0.26f);
  EXPECT_FALSE(anim.BlackRunning());
  // The extra second shows that the second call was dropped and not merely postponed: c and d
  // never change, and its action doesn't run.
  Run(1.0f);
  EXPECT_FALSE(c.active);
  EXPECT_TRUE(d.active);
  EXPECT_EQ(actions, 1);
}

TEST_F(AnimationsTest, QueuedBlackScreenRunsAfterTheCurrentOneInsteadOfBeingLost) {
  UiObject first, second;
  first.active = second.active = false;
  anim.BlackTransition({&first}, {}, {});
  Run(0.1f);
  anim.BlackTransitionQueued({&second}, {}, {});
  // About 0.55 s in all: the first transition is over and the queued one is running, but it has
  // not reached black, so its object is still inactive.
  Run(0.45f);
  EXPECT_TRUE(first.active);
  EXPECT_FALSE(second.active);
  Run(0.3f);
  EXPECT_TRUE(second.active);
  Run(0.3f);
  EXPECT_FALSE(anim.BlackRunning());
}

TEST_F(AnimationsTest, LayerVariantsSwitchDrawingAtBlack) {
  UiLayer desk, menu;
  UiObject window;
  Animations::ChangeBlack(std::vector<UiLayer*>{&menu}, std::vector<UiLayer*>{&desk});
  // Switched off after the call, so only the change at black can turn it on.
  menu.drawn = false;
  Run(0.3f);
  EXPECT_TRUE(menu.drawn);
  EXPECT_FALSE(desk.drawn);
  // Lets the first transition finish, as a call made while it runs would be dropped.
  Run(0.3f);
  Animations::ChangeBlack(desk, window);
  Run(0.3f);
  EXPECT_TRUE(desk.drawn);
  EXPECT_FALSE(window.active);
}

TEST_F(AnimationsTest, FillRoutine) {
  UiImage bar;
  bar.fillAmount = 0;
  Animations::FillAmountAnimation(bar, 0.8f, 0, 1.0f);  // time 0: at once, the delay is not waited
  EXPECT_EQ(bar.fillAmount, 0.8f);

  UiImage slow;
  slow.fillAmount = 0;
  Animations::FillAmountAnimation(slow, 1.0f, 1.0f, 0.5f);
  // 0.49 s rounds to 63 frames. The single update below is the 64th and ends the 0.5 s delay
  // exactly.
  Run(0.49f);
  EXPECT_EQ(slow.fillAmount, 0.0f);
  anim.Update(1.0f / 128.0f);  // the delay ends: the fill moves in this very frame
  EXPECT_GT(slow.fillAmount, 0.0f);
  Run(0.5f);
  EXPECT_NEAR(slow.fillAmount, 0.5f, 0.03f);
  Run(0.6f);
  EXPECT_EQ(slow.fillAmount, 1.0f);
  // A finished routine is removed and does not stay in the list.
  EXPECT_EQ(anim.RoutineCount(), 0u);
}

TEST_F(AnimationsTest, CornerRoutineWaitsAFrameAndTimeZeroStillWaitsTheDelay) {
  UiImage img;
  img.pixelsPerUnitMultiplier = 1;
  Animations::PixelsPerUnitMultiplierTransition(img, 3, 0.5f, 0);
  EXPECT_EQ(img.pixelsPerUnitMultiplier, 1.0f);
  // The call itself changes nothing. The first frame covers 0.1 s of 0.5 s, a fifth of the way
  // from 1 to 3, which gives 1.4.
  anim.Update(0.1f);
  EXPECT_NEAR(img.pixelsPerUnitMultiplier, 1.4f, 1e-4f);
  Run(0.5f, 0.1f);
  EXPECT_EQ(img.pixelsPerUnitMultiplier, 3.0f);

  // Unlike the fill above, time 0 does not skip the delay: after 0.2 s the value is still 3, and
  // after 0.4 s it jumps to 20.
  Animations::PixelsPerUnitMultiplierTransition(img, 20, 0, 0.3f);
  Run(0.2f, 0.1f);
  EXPECT_EQ(img.pixelsPerUnitMultiplier, 3.0f);
  Run(0.2f, 0.1f);
  EXPECT_EQ(img.pixelsPerUnitMultiplier, 20.0f);
}

TEST_F(AnimationsTest, TypewriterRevealsCharactersWithoutMovingTheLayout) {
  UiText t;
  Animations::TextAnim(t, "0123456789", 1.0f, 0.5f);
  EXPECT_EQ(RichText::Strip(t.text), "0123456789");  // all laid out, all transparent
  EXPECT_NE(t.text.find("#FFFFFF00"), std::string::npos);
  // The hidden rest stays in the text in a transparent colour, so the line keeps its full width
  // while letters appear.
  EXPECT_EQ(t.text.rfind("<color=\"#FFFFFF00\">0123456789</color>", 0), 0u);
  Run(0.5f);
  EXPECT_EQ(t.text, "0<color=\"#FFFFFF00\">123456789</color>");  // the first frame after the delay
  Run(0.5f);
  // The first letter shows as soon as the delay ends, so half of ten letters makes 5 + 1 = 6.
  EXPECT_EQ(t.text.substr(0, 7), "012345<");  // about six at half time
  Run(0.52f);
  EXPECT_EQ(t.text, "0123456789");
}

// Small steps of 0.01 s make the reveal stop at many places, including next to the two-byte
// letters and the tag. 120 of them make 1.2 s, enough to pass the end.
TEST_F(AnimationsTest, TypewriterNeverSplitsALetterOrATag) {
  UiText t;
  Animations::TextAnim(t, "Grüße <color=#FF0000FF>rot</color>", 1.0f, 0);
  for (int i = 0; i < 120; ++i) {
    anim.Update(0.01f);
    // Every intermediate text is valid UTF-8 and never shows a half tag.
    std::string shown = RichText::Strip(t.text);
    EXPECT_EQ(shown.find('<'), std::string::npos) << t.text;
    for (size_t k = 0; k + 1 < t.text.size(); ++k) {
      unsigned char c = static_cast<unsigned char>(t.text[k]);
      // ü and ß both begin with byte 0xC3 in UTF-8, so a continuation byte (10xxxxxx) must follow.
      // A cut inside the letter would put the "<" of the transparent tag there.
      if (c == 0xC3) {
        EXPECT_EQ(static_cast<unsigned char>(t.text[k + 1]) & 0xC0, 0x80);
      }
    }
  }
  EXPECT_EQ(t.text, "Grüße <color=#FF0000FF>rot</color>");
  Animations::TextAnim(t, "", 1.0f, 0);
  EXPECT_EQ(t.text, "");
}

// Uses no fixture, because the fixture's own Animations would be the current instance and the
// calls below need there to be none.
TEST(AnimationsLifetime, RoutinesStopWithTheScreenAndStaticCallsWorkWithoutOne) {
  UiImage bar;
  bar.fillAmount = 0;
  {
    Animations anim;
    Animations::FillAmountAnimation(bar, 1.0f, 1.0f, 0);
    // Only 0.1 s of the 1 s fill runs before the screen goes, so the bar must stay part way and
    // not jump to its end.
    anim.Update(0.1f);
  }
  float stopped = bar.fillAmount;
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 1.0f);
  EXPECT_EQ(Animations::Instance, nullptr);
  UiGroup g;
  Animations::CloseCG(g);  // without a screen's Animations the end state comes at once
  EXPECT_FALSE(g.active);
  UiObject o;
  o.active = false;
  Animations::OpenBlack(o);
  EXPECT_TRUE(o.active);
}
