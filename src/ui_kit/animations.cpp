// The interface transitions: fades, black screen, fill, corner and typewriter routines.
#include "ui_kit/animations.h"

#include <algorithm>
#include <cmath>

#include "platform/numbers.h"
#include "state/utf8.h"

Animations* Animations::Instance = nullptr;

float CornerRadius(float pixelsPerUnitMultiplier, float basePixels) {
  // A sliced image's border shrinks as its multiplier grows: 3 is the game's
  // rounded look, 100 is nearly square.
  float m = pixelsPerUnitMultiplier > 0.01f ? pixelsPerUnitMultiplier : 0.01f;
  // With the base of 30, a multiplier of 3 gives 30 pixels and 100 gives 0.9. At 0.5 the result
  // would be 180, so the limit of four times the base holds it at 120.
  return std::min(basePixels * 3.0f / m, basePixels * 4.0f);
}

// A UiImage starts active, so the black image is switched off here; otherwise BlackRunning would
// be true from the start and each BlackTransition would be dropped.
Animations::Animations() {
  blackHider_.active = false;
  blackHider_.color = ImVec4(0, 0, 0, 0);
  Instance = this;
}

Animations::~Animations() {
  // A newer Animations may have taken Instance over already, and then it must stay set.
  if (Instance == this) Instance = nullptr;
}

void Animations::Update(float deltaSeconds) {
  // The negated test catches NaN as well as negative times; both count as a frame of no length.
  if (!(deltaSeconds >= 0)) deltaSeconds = 0;
  lastDelta_ = deltaSeconds;
  tweens_.Update(deltaSeconds);
  // Routines started during this pass wait for the next frame.
  updatingRoutines_ = true;
  // Erasing moves the next routine into place i, so the index advances only when the routine
  // stays.
  for (size_t i = 0; i < routines_.size();) {
    // The lock keeps the anchor alive during the step. A routine whose owner is gone is removed
    // without its step being called.
    auto a = routines_[i].owner.lock();
    bool alive = a && a->self;
    bool done = !alive || routines_[i].step(deltaSeconds);
    if (done)
      routines_.erase(routines_.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  updatingRoutines_ = false;
  // Adding to routines_ inside the loop could move the very function that is running, so new
  // routines are collected apart and joined here.
  for (auto& r : newRoutines_) routines_.push_back(std::move(r));
  newRoutines_.clear();
}

void Animations::DrawBlackHider() {
  // At opacity 0 nothing is painted, but the transition still counts as running while the image is
  // active.
  if (!blackHider_.active || blackHider_.color.w <= 0) return;
  ImVec2 size = ImGui::GetIO().DisplaySize;
  ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, 0), size,
                                                ImGui::GetColorU32(ImVec4(0, 0, 0, blackHider_.color.w)));
}

void Animations::StartRoutine(Animatable& owner, std::function<bool(float)> step, bool runNow) {
  // An immediate first step uses the last frame's time. If it already finishes, the routine is
  // never stored.
  if (runNow && step(lastDelta_)) return;
  // A routine started between frames sees the next frame's time; one started
  // by another routine waits until the frame after.
  (updatingRoutines_ ? newRoutines_ : routines_).push_back({owner.AnchorRef(), std::move(step)});
}

// ---- Group and image fades ------------------------------------------------

void Animations::OpenCG(UiGroup& cg, float time) {
  if (!cg.active) {
    cg.active = true;
    cg.alpha = 0;
  }
  // With no Animations object there is nothing to advance a tween, so the group goes straight to
  // its end state. The other static fades do the same.
  if (!Instance) {
    cg.alpha = 1;
    return;
  }
  Instance->tweens_.To(cg, cg.alpha, 1.0f, time).SetEase(Ease::Smooth);
}

void Animations::OpenCG(UiGroup& cg, float time, float delay) {
  if (!Instance) {
    cg.active = true;
    cg.alpha = 1;
    return;
  }
  // The tween's callbacks can run long after this call, so they look the group up through a
  // reference that answers null once it is gone.
  ElementRef<UiGroup> ref(cg);
  // The check for an inactive group makes this harmless to run twice: without a delay it runs at
  // once and again from OnStart, and the second run must not reset the opacity of a fade under
  // way.
  auto activate = [ref] {
    if (UiGroup* g = ref.Get(); g && !g->active) {
      g->active = true;
      g->alpha = 0;
    }
  };
  if (delay <= 0) activate();
  Instance->tweens_.To(cg, cg.alpha, 1.0f, time).SetEase(Ease::Smooth).Delay(delay).OnStart(activate);
}

void Animations::CloseCG(UiGroup& cg, float time, float delay) {
  if (!Instance) {
    cg.alpha = 0;
    cg.active = false;
    return;
  }
  ElementRef<UiGroup> ref(cg);
  // The group stays active through the delay and the fade, so it is still drawn while it
  // disappears.
  Instance->tweens_.To(cg, cg.alpha, 0.0f, time).SetEase(Ease::Smooth).Delay(delay).OnComplete([ref] {
    if (UiGroup* g = ref.Get()) g->active = false;
  });
}

void Animations::OpenImage(UiImage& img, float time, float startDelay, float targetAlpha) {
  // The colour channels are the ones the image has now.
  ImVec4 target(img.color.x, img.color.y, img.color.z, targetAlpha);
  if (!Instance) {
    img.active = true;
    img.color = target;
    return;
  }
  ElementRef<UiImage> ref(img);
  // Works as in OpenCG: an inactive image appears at opacity 0 when the delay ends, or at once
  // without a delay, and an active one keeps its alpha.
  auto activate = [ref] {
    if (UiImage* i = ref.Get(); i && !i->active) {
      i->active = true;
      i->color.w = 0;
    }
  };
  if (startDelay <= 0) activate();
  Instance->tweens_.To(img, img.color, target, time).SetEase(Ease::Smooth).Delay(startDelay).OnStart(activate);
}

void Animations::CloseImage(UiImage& img, float time, float startDelay) {
  if (!img.active) return;
  if (!Instance) {
    img.color.w = 0;
    img.active = false;
    return;
  }
  ElementRef<UiImage> ref(img);
  // Only the alpha is tweened here, while OpenImage tweens the whole colour with unchanged
  // channels as the target.
  Instance->tweens_.To(img, img.color.w, 0.0f, time).SetEase(Ease::Smooth).Delay(startDelay).OnComplete([ref] {
    if (UiImage* i = ref.Get()) i->active = false;
  });
}

void Animations::ImageAlphaTransition(UiImage& img, float value, float time) {
  // Each colour channel snaps to a step of 1/255: 0.5 becomes 127.5, rounds to 128 and ends as
  // about 0.502. The alpha is only divided, so a value of 51 gives 0.2. The image's active flag is
  // not touched.
  auto channel = [](float c) {
    float held = std::clamp(c, 0.0f, 1.0f);
    return std::round(held * 255.0f) / 255.0f;
  };
  ImVec4 target(channel(img.color.x), channel(img.color.y), channel(img.color.z), value / 255.0f);
  if (!Instance) {
    img.color = target;
    return;
  }
  Instance->tweens_.To(img, img.color, target, time).SetEase(Ease::Smooth);
}

void Animations::CanvasGroupOpacityTransition(UiGroup& cg, float opacity, float time, float startDelay,
                                              std::function<void()> action, bool disableOnEnd) {
  ElementRef<UiGroup> ref(cg);
  tweens_.To(cg, cg.alpha, opacity, time)
      .SetEase(Ease::Smooth)
      .Delay(startDelay)
      .OnComplete([ref, action = std::move(action), disableOnEnd] {
        // The action runs before the group is deactivated, so it still finds it active. The group
        // is looked up after it, since the action may have removed the group, and a reactivation
        // inside the action is undone when disableOnEnd is set.
        if (action) action();
        if (disableOnEnd)
          if (UiGroup* g = ref.Get()) g->active = false;
      });
}

void Animations::SizeDeltaTransition(UiRect& target, ImVec2 size, float time, float delay) {
  tweens_.To(target, target.size, size, time).SetEase(Ease::Smooth).Delay(delay);
}

// ---- Frame-driven routines -------------------------------------------------

void Animations::FillAmountAnimation(UiImage& img, float targetValue, float time, float startDelay) {
  // A time of 0 also skips the start delay.
  if (time == 0 || !Instance) {
    img.fillAmount = targetValue;
    return;
  }
  struct State {
    bool waiting = true;
    float waited = 0, step = 0, elapsed = 0;
  };
  ElementRef<UiImage> ref(img);
  // The step is a const lambda and may be copied inside std::function, so its progress lives in a
  // shared object that all copies use.
  auto st = std::make_shared<State>();
  auto step = [ref, st, targetValue, time, startDelay](float dt) {
    UiImage* i = ref.Get();
    if (!i) return true;
    if (st->waiting) {
      st->waited += dt;
      if (startDelay > 0 && st->waited < startDelay) return false;
      st->waiting = false;
      // The speed is taken when the delay ends, from the fill at that moment, so changes made
      // during the wait are counted. From 0 to 1 in 0.5 s it is 2 per second: two frames of 0.25 s
      // bring 0.5 and 1.0, and a third call ends the routine.
      st->step = Num::SafeDiv(targetValue - i->fillAmount, time);
      st->elapsed = 0;
    }
    // The fill moves in the very frame the delay ends.
    if (st->elapsed < time) {
      i->fillAmount += st->step * dt;
      st->elapsed += dt;
      return false;
    }
    // Frame times seldom add up to the exact duration, so the last call writes the target itself.
    i->fillAmount = targetValue;
    return true;
  };
  Instance->StartRoutine(img, std::move(step), startDelay <= 0);
}

void Animations::PixelsPerUnitMultiplierTransition(UiImage& img, float value, float time, float delay) {
  if (!Instance) {
    img.pixelsPerUnitMultiplier = value;
    return;
  }
  struct State {
    bool waiting = true;
    float waited = 0, step = 0, elapsed = 0;
  };
  ElementRef<UiImage> ref(img);
  auto st = std::make_shared<State>();
  // Fixes the speed from the multiplier at the moment the change begins, and answers true when
  // there is no duration and the value has been set already.
  auto begin = [st, value, time](UiImage& i) {
    st->waiting = false;
    st->step = time > 0 ? (value - i.pixelsPerUnitMultiplier) / time : 0.0f;
    st->elapsed = 0;
    if (time <= 0) {
      i.pixelsPerUnitMultiplier = value;
      return true;
    }
    return false;
  };
  // Without a delay the speed is fixed during this call, and a time of 0 finishes here with no
  // routine started.
  if (delay <= 0 && begin(img)) return;
  auto step = [ref, st, value, time, delay, begin](float dt) {
    UiImage* i = ref.Get();
    if (!i) return true;
    if (st->waiting) {
      st->waited += dt;
      if (st->waited < delay) return false;
      return begin(*i);  // the first change comes a frame later
    }
    st->elapsed += dt;
    i->pixelsPerUnitMultiplier += st->step * dt;
    // The time is checked after the move, so the frame that reaches the end also sets the exact
    // value; the fill routine needs one more call for that.
    if (st->elapsed >= time) {
      i->pixelsPerUnitMultiplier = value;
      return true;
    }
    return false;
  };
  Instance->StartRoutine(img, std::move(step), false);
}

namespace {
const char* const kHiddenOpen = "<color=\"#FFFFFF00\">";
const char* const kHiddenClose = "</color>";

// Byte offsets of the code points of `s` (plus s.size() at the end).
std::vector<size_t> CodePointStarts(const std::string& s) {
  // For "aé", whose second letter takes two bytes, the result is 0, 1, 3. The last entry is the
  // end of the text, so the number of code points is one less than the size.
  std::vector<size_t> starts;
  for (size_t i = 0; i < s.size(); i = Utf8::NextBoundary(s, i)) starts.push_back(i);
  starts.push_back(s.size());
  return starts;
}

// Moves a cut out of a markup tag so a half-typed tag never shows.
size_t CutOutsideTag(const std::string& s, size_t cut) {
  // In "a<b>c" a cut at 2 lies inside the tag and moves to 4, just behind it; a cut at 4 stays.
  // The search starts one byte before the cut, so a tag that begins right at the cut stays whole
  // on the hidden side. A '<' with no '>' after it counts as plain text.
  size_t open = s.rfind('<', cut == 0 ? 0 : cut - 1);
  if (open == std::string::npos || cut == 0) return cut;
  size_t close = s.find('>', open);
  if (close != std::string::npos && close >= cut) return close + 1;
  return cut;
}

std::string TypedText(const std::string& s, const std::vector<size_t>& starts, size_t n) {
  size_t count = starts.size() - 1;
  // An n beyond the text is held at the count, where the offset is the end and nothing stays
  // hidden.
  if (n > count) n = count;
  size_t cut = CutOutsideTag(s, starts[n]);
  return s.substr(0, cut) + kHiddenOpen + s.substr(cut) + kHiddenClose;
}
}  // namespace

void Animations::TextAnim(UiText& t, std::string s, float time, float startDelay) {
  if (s.empty()) {
    t.text.clear();  // nothing to type
    return;
  }
  // The transparent text is set before any delay, so the element takes up its full space from the
  // start.
  t.text = std::string(kHiddenOpen) + s + kHiddenClose;
  if (!Instance) {
    t.text = s;
    return;
  }
  struct State {
    bool waiting = true;
    float waited = 0, elapsed = 0;
    std::string s;
    std::vector<size_t> starts;
  };
  auto st = std::make_shared<State>();
  st->s = std::move(s);
  st->starts = CodePointStarts(st->s);
  ElementRef<UiText> ref(t);
  auto step = [ref, st, time, startDelay](float dt) {
    UiText* text = ref.Get();
    if (!text) return true;
    size_t length = st->starts.size() - 1;
    if (st->waiting) {
      st->waited += dt;
      if (startDelay > 0 && st->waited < startDelay) return false;
      st->waiting = false;
      // The frame that ends the delay counts as time 0, so it shows the first character.
      st->elapsed = 0;
    } else {
      st->elapsed += dt;
    }
    if (st->elapsed < time) {
      // The time is above 0 here, because elapsed is never negative and still below it. With 10
      // characters in 1 s, 0.25 s gives a share of 2.5, floored to 2, and so 3 characters; at 0 s
      // there is already one.
      float share = st->elapsed / time * static_cast<float>(length);
      size_t n = static_cast<size_t>(std::max(0, Num::FloatToInt(std::floor(share)))) + 1;
      text->text = TypedText(st->s, st->starts, n);
      return false;
    }
    // The finished text is written without the hidden colour tags.
    text->text = st->s;
    return true;
  };
  Instance->StartRoutine(t, std::move(step), startDelay <= 0);
}

// ---- Black screen ----------------------------------------------------------

void Animations::InvokeChange(const std::vector<UiObject*>& active, const std::vector<UiObject*>& inactive,
                              const std::function<void()>& changeAction) {
  // An object in both lists ends inactive, because the second loop comes later, and the action
  // sees both lists applied. Null entries are skipped; StartBlack passes them for elements that
  // went away during the fade.
  for (UiObject* o : active)
    if (o) o->active = true;
  for (UiObject* o : inactive)
    if (o) o->active = false;
  if (changeAction) changeAction();
}

void Animations::StartBlack(std::vector<UiObject*> active, std::vector<UiObject*> inactive,
                            std::function<void()> changeAction) {
  // The change comes only when the screen is black, so the objects are held by references that
  // notice when one is gone, not by plain pointers.
  std::vector<ElementRef<UiObject>> on, off;
  for (UiObject* o : active)
    if (o) on.emplace_back(*o);
  for (UiObject* o : inactive)
    if (o) off.emplace_back(*o);
  // Set at once, so from this call on BlackTransition drops further requests and
  // BlackTransitionQueued keeps them.
  blackHider_.active = true;
  blackHider_.color = ImVec4(0, 0, 0, 0);
  TweenStep toBlack = TweenManager::Step(blackHider_, blackHider_.color.w, 1.0f, 0.25f, Ease::Accelerating);
  toBlack.onComplete = [on = std::move(on), off = std::move(off), action = std::move(changeAction)] {
    std::vector<UiObject*> a, i;
    for (auto& r : on) a.push_back(r.Get());
    for (auto& r : off) i.push_back(r.Get());
    InvokeChange(a, i, action);
  };
  TweenStep toClear = TweenManager::Step(blackHider_, blackHider_.color.w, 0.0f, 0.25f, Ease::Decelerating);
  toClear.onComplete = [this] {
    blackHider_.active = false;
    // One waiting change is taken per black screen, oldest first. StartBlack switches the image on
    // again right away, so later queued calls line up behind it.
    if (!queued_.empty()) {
      QueuedBlack next = std::move(queued_.front());
      queued_.erase(queued_.begin());
      std::vector<UiObject*> a, i;
      for (auto& r : next.active) a.push_back(r.Get());
      for (auto& r : next.inactive) i.push_back(r.Get());
      StartBlack(std::move(a), std::move(i), std::move(next.action));
    }
  };
  tweens_.Chain({std::move(toBlack), std::move(toClear)});
}

void Animations::BlackTransition(std::vector<UiObject*> active, std::vector<UiObject*> inactive,
                                 std::function<void()> changeAction) {
  if (blackHider_.active) return;  // one black screen at a time; this call is dropped
  StartBlack(std::move(active), std::move(inactive), std::move(changeAction));
}

void Animations::BlackTransitionQueued(std::vector<UiObject*> active, std::vector<UiObject*> inactive,
                                       std::function<void()> changeAction) {
  if (!blackHider_.active) {
    StartBlack(std::move(active), std::move(inactive), std::move(changeAction));
    return;
  }
  // The request may wait for several black screens, so it too keeps references.
  QueuedBlack q;
  for (UiObject* o : active)
    if (o) q.active.emplace_back(*o);
  for (UiObject* o : inactive)
    if (o) q.inactive.emplace_back(*o);
  q.action = std::move(changeAction);
  queued_.push_back(std::move(q));
}

namespace {
// Without an Animations object on the screen the change happens at once.
void BlackOrNow(std::vector<UiObject*> active, std::vector<UiObject*> inactive, std::function<void()> action) {
  if (Animations::Instance)
    Animations::Instance->BlackTransition(std::move(active), std::move(inactive), std::move(action));
  else
    Animations::InvokeChange(active, inactive, action);
}
// A UiLayer is no UiObject and has no active flag, so it cannot go into the object lists. This
// builds an action for the change step that sets the drawn flag of the layers still alive.
std::function<void()> SetDrawn(std::vector<UiLayer*> layers, bool drawn) {
  std::vector<ElementRef<UiLayer>> refs;
  for (UiLayer* l : layers)
    if (l) refs.emplace_back(*l);
  return [refs = std::move(refs), drawn] {
    for (auto& r : refs)
      if (UiLayer* l = r.Get()) l->drawn = drawn;
  };
}
}  // namespace

void Animations::OpenBlack(UiObject& g) { BlackOrNow({&g}, {}, {}); }
void Animations::CloseBlack(UiObject& g) { BlackOrNow({}, {&g}, {}); }
void Animations::CloseBlack(UiLayer& c) { BlackOrNow({}, {}, SetDrawn({&c}, false)); }
void Animations::ChangeBlack(UiObject& active, UiObject& inactive) { BlackOrNow({&active}, {&inactive}, {}); }
void Animations::ChangeBlack(UiObject& active, UiObject& inactive, std::function<void()> changeAction) {
  BlackOrNow({&active}, {&inactive}, std::move(changeAction));
}
void Animations::ChangeBlack(std::vector<UiObject*> active, std::vector<UiObject*> inactive) {
  BlackOrNow(std::move(active), std::move(inactive), {});
}
void Animations::ChangeBlack(UiLayer& active, UiObject& inactive) {
  BlackOrNow({}, {&inactive}, SetDrawn({&active}, true));
}
void Animations::ChangeBlack(std::vector<UiLayer*> active, std::vector<UiLayer*> inactive) {
  // Each action sets one value, so showing and hiding need two. Hiding runs last, so a layer in
  // both lists ends undrawn.
  auto on = SetDrawn(std::move(active), true);
  auto off = SetDrawn(std::move(inactive), false);
  BlackOrNow({}, {}, [on, off] {
    on();
    off();
  });
}
void Animations::ChangeBlack(UiObject& active, std::vector<UiLayer*> inactive) {
  // The object is activated before the layers stop being drawn, as the action is the last part of
  // the change step.
  BlackOrNow({&active}, {}, SetDrawn(std::move(inactive), false));
}
