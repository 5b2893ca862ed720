// The tween engine with made-up frame times: endings, completions, overlaps,
// chains, and elements that move or die while they are animated.
#include "ui_kit/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
// Deriving from Animatable lets a tween follow the element when it moves and end when it is
// destroyed. The two fields cover float and vector targets.
struct Panel : Animatable {
  float alpha = 1.0f;
  ImVec2 size{0, 0};
};

// Runs whole frames until the time is covered, so 0.25 s at 0.05 makes five updates. The small
// margin keeps float rounding from adding a sixth.
void Advance(TweenManager& m, float seconds, float dt = 1.0f / 60.0f) {
  for (float t = 0; t < seconds - 1e-6f; t += dt) m.Update(dt);
}
}  // namespace

TEST(Tween, EasesStartAtZeroAndEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::Smooth, Ease::Accelerating, Ease::Decelerating, Ease::Elastic}) {
    EXPECT_FLOAT_EQ(ApplyEase(e, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ApplyEase(e, 1.0f), 1.0f);
  }
  EXPECT_LT(ApplyEase(Ease::Accelerating, 0.5f), 0.5f);
  EXPECT_GT(ApplyEase(Ease::Decelerating, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ApplyEase(Ease::Smooth, 0.5f), 0.5f);
  float peak = 0;  // the elastic ease springs past the target
  // Samples only the inside of the range, since the ends are exactly 0 and 1 and could not show
  // the overshoot.
  for (int i = 1; i < 100; ++i) peak = std::max(peak, ApplyEase(Ease::Elastic, i / 100.0f));
  EXPECT_GT(peak, 1.0f);
}

TEST(Tween, FadeReachesItsTargetAndCompletesOnce) {
  TweenManager m;
  Panel p;
  int done = 0;
  m.To(p, p.alpha, 0.0f, 0.25f).OnComplete([&] { ++done; });
  Advance(m, 0.2f);
  EXPECT_GT(p.alpha, 0.0f);
  EXPECT_EQ(done, 0);
  Advance(m, 0.1f);
  // An exact comparison: the last frame has to write the target itself, not an interpolated value
  // close to it.
  EXPECT_EQ(p.alpha, 0.0f);
  EXPECT_EQ(done, 1);
  Advance(m, 1.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(m.Count(), 0u);
}

TEST(Tween, DelayHoldsTheValueAndTakesTheStartWhenItEnds) {
  TweenManager m;
  Panel p;
  p.alpha = 0.5f;
  bool started = false;
  m.To(p, p.alpha, 1.0f, 0.5f).Delay(1.0f).OnStart([&] {
    started = true;
    p.alpha = 0.0f;  // a start step may reset the value the tween starts from
  });
  Advance(m, 0.9f, 0.1f);
  EXPECT_FALSE(started);
  EXPECT_FLOAT_EQ(p.alpha, 0.5f);
  m.Update(0.1f);  // the delay ends this frame
  EXPECT_TRUE(started);
  // The tween rises towards 1, so a value below 0.5 proves it took its start after OnStart had set
  // alpha to 0. A start read when the tween was created would have been 0.5.
  EXPECT_LT(p.alpha, 0.5f);
  Advance(m, 0.6f, 0.1f);
  EXPECT_EQ(p.alpha, 1.0f);
}

TEST(Tween, ANewerTweenOnTheSameValueWinsWhileBothRunAndNeitherIsCancelled) {
  TweenManager m;
  Panel p;
  int closeDone = 0, openDone = 0;
  m.To(p, p.alpha, 0.0f, 0.25f).OnComplete([&] { ++closeDone; });
  Advance(m, 0.1f, 0.05f);
  // Both tweens now write the same alpha in each update, the older one first. The value therefore
  // follows the newer one even while the older is still fading out.
  m.To(p, p.alpha, 1.0f, 0.25f).OnComplete([&] { ++openDone; });
  m.Update(0.05f);
  float afterBoth = p.alpha;
  m.Update(0.05f);
  EXPECT_GT(p.alpha, afterBoth);  // the newer (opening) tween writes last
  Advance(m, 0.5f, 0.05f);
  EXPECT_EQ(p.alpha, 1.0f);
  EXPECT_EQ(closeDone, 1);  // the older one still ended and ran its completion
  EXPECT_EQ(openDone, 1);
}

TEST(Tween, ChainRunsStepsInOrderWithWaits) {
  TweenManager m;
  Panel p;
  std::vector<int> order;
  auto s1 = TweenManager::Step(p, p.alpha, 0.0f, 0.2f, Ease::Linear);
  s1.onComplete = [&] { order.push_back(1); };
  // The 0.3 s wait comes before the call. The steps end at 0.2, 0.5 and 0.7 s, and the checks
  // below fall between them at 0.25, 0.55 and 0.85 s.
  auto s2 = TweenManager::CallStep([&] { order.push_back(2); }, 0.3f);
  auto s3 = TweenManager::Step(p, p.size, ImVec2(10, 20), 0.2f, Ease::Decelerating);
  s3.onComplete = [&] { order.push_back(3); };
  // The braces copy the steps, so each onComplete must be set before this line.
  m.Chain({s1, s2, s3});
  Advance(m, 0.25f, 0.05f);
  EXPECT_EQ(order, std::vector<int>({1}));
  Advance(m, 0.3f, 0.05f);
  EXPECT_EQ(order, std::vector<int>({1, 2}));
  Advance(m, 0.3f, 0.05f);
  EXPECT_EQ(order, std::vector<int>({1, 2, 3}));
  EXPECT_EQ(p.size.x, 10.0f);
  EXPECT_EQ(p.size.y, 20.0f);
}

TEST(Tween, ElementMovedByAVectorKeepsItsTweenAndADestroyedOneEndsIt) {
  TweenManager m;
  std::vector<Panel> rows(1);
  // The tween is given a reference into rows[0], whose storage is freed when the vector grows. It
  // has to find the field again in the moved element, or it would write to freed memory.
  m.To(rows[0], rows[0].alpha, 0.0f, 0.5f);
  for (int i = 0; i < 50; ++i) rows.emplace_back();  // reallocates: rows[0] moves
  Advance(m, 0.6f, 0.1f);
  EXPECT_EQ(rows[0].alpha, 0.0f);

  bool ran = false;
  auto gone = std::make_unique<Panel>();
  m.To(*gone, gone->alpha, 0.0f, 0.5f).OnComplete([&] { ran = true; });
  // The delayed call belongs to the panel, so it is dropped with its owner just like the tween,
  // and neither callback runs.
  m.Call(gone.get(), 0.2f, [&] { ran = true; });
  gone.reset();
  Advance(m, 1.0f, 0.1f);
  EXPECT_FALSE(ran);
  EXPECT_EQ(m.Count(), 0u);
}

TEST(Tween, CopiesStartWithoutTweensAndCancelStopsWithoutCompletion) {
  TweenManager m;
  Panel a;
  bool done = false;
  TweenId id = m.To(a, a.alpha, 0.0f, 0.5f).OnComplete([&] { done = true; }).Id();
  // The copy gets the values but not the running tween, which stays with a. Otherwise one tween
  // would have two owners.
  Panel b = a;
  EXPECT_TRUE(m.IsAnimating(a));
  EXPECT_FALSE(m.IsAnimating(b));
  m.Cancel(id);
  Advance(m, 1.0f, 0.1f);
  EXPECT_FALSE(done);
  // The cancel came before the first update, so alpha keeps its value and does not jump to the
  // target.
  EXPECT_EQ(a.alpha, 1.0f);
}

TEST(Tween, CompletionMayStartAndCancelTweensSafely) {
  TweenManager m;
  Panel p;
  int second = 0;
  TweenId other = m.To(p, p.size, ImVec2(5, 5), 1.0f).Id();
  // This callback runs inside Update, so it removes one tween and adds another while the manager
  // is working through its tweens. The new fade starts from 0 and ends well within the 0.5 s.
  m.To(p, p.alpha, 0.0f, 0.1f).OnComplete([&] {
    m.Cancel(other);
    m.To(p, p.alpha, 1.0f, 0.1f).OnComplete([&] { ++second; });
  });
  Advance(m, 0.5f, 0.05f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(p.alpha, 1.0f);
  EXPECT_FALSE(m.IsRunning(other));
}
