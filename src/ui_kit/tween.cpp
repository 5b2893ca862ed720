// The interface kit's tweens: element address tracking, and the per-frame
// update that finds each tween's field and moves it with its ValueTween.
#include "ui_kit/tween.h"

#include <algorithm>
#include <type_traits>

// Takes over the other element's address record and points it at this object, so tweens and
// ElementRefs holding the record follow the move. The moved-from element ends up with no record,
// so its destructor cannot clear the address just written.
Animatable::Animatable(Animatable&& other) noexcept : anchor_(std::move(other.anchor_)) {
  other.anchor_.reset();
  if (anchor_) anchor_->self = this;
}

Animatable& Animatable::operator=(Animatable&& other) noexcept {
  if (this != &other) {
    // The element being overwritten counts as gone: its old record loses its address, which ends
    // its tweens at the next Update. The tweens of `other` then arrive together with its record.
    if (anchor_) anchor_->self = nullptr;
    anchor_ = std::move(other.anchor_);
    other.anchor_.reset();
    if (anchor_) anchor_->self = this;
  }
  return *this;
}

Animatable::~Animatable() {
  // Clears the address as well as dropping the record, because someone may hold a locked copy at
  // this moment and must read null instead of a stale pointer.
  if (anchor_) anchor_->self = nullptr;
}

std::weak_ptr<Animatable::Anchor> Animatable::AnchorRef() {
  // An element that nobody tweens never allocates a record. Callers get a weak reference, so a
  // waiting tween does not keep the record alive after its element.
  if (!anchor_) {
    anchor_ = std::make_shared<Anchor>();
    anchor_->self = this;
  }
  return anchor_;
}

namespace {
// Distance in bytes from the element to its field. The field must lie inside the element object
// itself, not in memory it points to, because FieldOf later adds this distance to wherever the
// element then lives.
std::ptrdiff_t OffsetOf(Animatable& owner, const void* field) {
  return reinterpret_cast<const char*>(field) - reinterpret_cast<const char*>(&owner);
}
float* FieldOf(Animatable* owner, std::ptrdiff_t offset) {
  return reinterpret_cast<float*>(reinterpret_cast<char*>(owner) + offset);
}
// Leaves `setter` empty and `components` above 0, which is how Advance recognises a step that
// writes straight into a field. `from` is not used for such steps; the motion is handed the field
// itself.
TweenStep FieldStep(Animatable& owner, void* field, const float* to, int n, float time, Ease ease, float wait) {
  TweenStep s;
  s.owner = owner.AnchorRef();
  s.owned = true;
  s.offset = OffsetOf(owner, field);
  s.components = n;
  for (int i = 0; i < n; ++i) s.to[i] = to[i];
  s.time = time;
  s.delay = wait;
  s.ease = ease;
  return s;
}
}  // namespace

TweenStep TweenManager::Step(Animatable& owner, float& field, float to, float time, Ease ease, float wait) {
  return FieldStep(owner, &field, &to, 1, time, ease, wait);
}
TweenStep TweenManager::Step(Animatable& owner, ImVec2& field, ImVec2 to, float time, Ease ease, float wait) {
  float v[2] = {to.x, to.y};
  return FieldStep(owner, &field, v, 2, time, ease, wait);
}
TweenStep TweenManager::Step(Animatable& owner, ImVec4& field, ImVec4 to, float time, Ease ease, float wait) {
  float v[4] = {to.x, to.y, to.z, to.w};
  return FieldStep(owner, &field, v, 4, time, ease, wait);
}
TweenStep TweenManager::CallStep(std::function<void()> step, float wait) {
  // With `components` and `time` left at 0 the step moves nothing: it is only a wait, and the call
  // runs as its completion.
  TweenStep s;
  s.delay = wait;
  s.onComplete = std::move(step);
  return s;
}

TweenId TweenManager::Add(TweenStep step, std::vector<TweenStep> rest) {
  Tween t;
  // Ids count up from 1, so the 0 that Chain returns for an empty list never names a tween.
  t.id = ++nextId_;
  auto begin = [&step](auto& motion, const auto& target) {
    // The completion stays with the step: Update runs it once a setter has
    // had the final value and the tween counts as ended.
    motion.Start(target, step.time, step.delay, step.ease);
    // Moves `onStart` out of the step, so this has to happen before the step itself is moved into
    // the tween below.
    motion.OnStart(std::move(step.onStart));
  };
  if (step.components == 2) {
    begin(t.motion.emplace<ValueTween<ImVec2>>(), ImVec2(step.to[0], step.to[1]));
  } else if (step.components == 4) {
    begin(t.motion.emplace<ValueTween<ImVec4>>(), ImVec4(step.to[0], step.to[1], step.to[2], step.to[3]));
  } else {
    begin(t.motion.emplace<ValueTween<float>>(), step.to[0]);
    // Gives a setter's tween its start value. A field tween ignores it, since Advance then works
    // on the field.
    t.value = step.from;
  }
  t.step = std::move(step);
  t.rest = std::move(rest);
  TweenId id = t.id;
  (updating_ ? pending_ : tweens_).push_back(std::move(t));
  return id;
}

TweenBuilder TweenManager::To(Animatable& owner, float& field, float to, float time) {
  return {this, Add(Step(owner, field, to, time))};
}
TweenBuilder TweenManager::To(Animatable& owner, ImVec2& field, ImVec2 to, float time) {
  return {this, Add(Step(owner, field, to, time))};
}
TweenBuilder TweenManager::To(Animatable& owner, ImVec4& field, ImVec4 to, float time) {
  return {this, Add(Step(owner, field, to, time))};
}

TweenBuilder TweenManager::Value(Animatable* owner, float from, float to, float time,
                                 std::function<void(float)> setter) {
  TweenStep s;
  if (owner) {
    s.owner = owner->AnchorRef();
    s.owned = true;
  }
  s.components = 1;
  s.from = from;
  s.to[0] = to;
  s.time = time;
  s.setter = std::move(setter);
  return {this, Add(std::move(s))};
}

TweenBuilder TweenManager::Call(Animatable* owner, float seconds, std::function<void()> step) {
  TweenStep s = CallStep(std::move(step), seconds);
  if (owner) {
    s.owner = owner->AnchorRef();
    s.owned = true;
  }
  return {this, Add(std::move(s))};
}

TweenId TweenManager::Chain(std::vector<TweenStep> steps) {
  if (steps.empty()) return 0;
  // The first step runs as an ordinary tween and carries the others along. Update gives each later
  // step an id of its own, so the returned id stands for the first step only.
  TweenStep first = std::move(steps.front());
  steps.erase(steps.begin());
  return Add(std::move(first), std::move(steps));
}

TweenManager::Tween* TweenManager::Find(TweenId id) {
  // The pointer holds only until either list changes. Pending tweens are searched too, so a
  // builder also works on a tween started from inside a callback.
  for (auto& t : tweens_)
    if (t.id == id) return &t;
  for (auto& t : pending_)
    if (t.id == id) return &t;
  return nullptr;
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
  if (auto* t = manager_->Find(id_)) std::visit([ease](auto& m) { m.SetEase(ease); }, t->motion);
  return *this;
}
TweenBuilder& TweenBuilder::Delay(float seconds) {
  if (auto* t = manager_->Find(id_)) std::visit([seconds](auto& m) { m.SetDelay(seconds); }, t->motion);
  return *this;
}
TweenBuilder& TweenBuilder::OnStart(std::function<void()> step) {
  if (auto* t = manager_->Find(id_)) std::visit([&step](auto& m) { m.OnStart(std::move(step)); }, t->motion);
  return *this;
}
TweenBuilder& TweenBuilder::OnComplete(std::function<void()> step) {
  // Kept on the step, not in the motion as the start step is, because Update runs it itself after
  // marking the tween as ended.
  if (auto* t = manager_->Find(id_)) t->step.onComplete = std::move(step);
  return *this;
}

bool TweenManager::Advance(Tween& t, Animatable* owner, float deltaSeconds) {
  return std::visit(
      [&](auto& motion) {
        using V = typename std::decay_t<decltype(motion)>::Value;
        V* value = nullptr;
        if constexpr (std::is_same_v<V, float>) {
          // A single float is either a field of the element or the tween's own `value`, which
          // feeds a setter or merely gives a plain wait something to move. `owner` may be null
          // only in the second case.
          const bool onField = t.step.components > 0 && !t.step.setter;
          value = onField ? FieldOf(owner, t.step.offset) : &t.value;
        } else {
          value = reinterpret_cast<V*>(FieldOf(owner, t.step.offset));
        }
        if (motion.Advance(deltaSeconds, *value) && t.step.setter) t.step.setter(t.value);
        return !motion.Running();
      },
      t.motion);
}

void TweenManager::Update(float deltaSeconds) {
  updating_ = true;
  // Index loop: start steps and completions may add tweens (they go to
  // pending_), so `t` stays valid.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = tweens_[i];
    Animatable* owner = nullptr;
    if (t.dead) continue;
    if (t.step.owned) {
      // Two ways of being gone meet here: the record was freed with its element, or it still
      // exists but its address was cleared.
      auto a = t.step.owner.lock();
      owner = a ? a->self : nullptr;
      if (!owner) {
        t.dead = true;  // the element is gone: stop silently
        continue;
      }
    }
    if (!Advance(t, owner, deltaSeconds)) continue;
    // Marked before the completion runs, so IsRunning already answers false for this tween inside
    // that callback.
    t.dead = true;
    auto complete = std::move(t.step.onComplete);
    auto rest = std::move(t.rest);
    // The next step starts where this one ended, not a frame later.
    const float overshoot = t.step.time > 0 ? std::visit([](const auto& m) { return m.Overshoot(); }, t.motion) : 0.0f;
    if (complete) complete();
    if (!rest.empty()) {
      TweenStep next = std::move(rest.front());
      rest.erase(rest.begin());
      // While updating, Add places the next step in `pending_`, so it first advances in the next
      // Update; the carried-over time makes up for that. A step with no duration hands on 0.
      TweenId nextId = Add(std::move(next), std::move(rest));
      if (Tween* n = Find(nextId)) std::visit([overshoot](auto& m) { m.CarryOver(overshoot); }, n->motion);
    }
  }
  // Ended tweens go first, then the pending ones join at the back in the order they were started,
  // which keeps the later of two tweens on one value writing last.
  std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  updating_ = false;
  for (auto& t : pending_) tweens_.push_back(std::move(t));
  pending_.clear();
}

void TweenManager::Cancel(TweenId id) {
  // During Update tweens are only marked, since erasing would shift the list under the running
  // loop. `pending_` is not being walked, so it can be erased from directly.
  if (updating_) {
    for (auto& t : tweens_)
      if (t.id == id) t.dead = true;
  } else {
    std::erase_if(tweens_, [id](const Tween& t) { return t.id == id; });
  }
  std::erase_if(pending_, [id](const Tween& t) { return t.id == id; });
}

void TweenManager::CancelAll(const Animatable& owner) {
  auto mine = [&owner](const Tween& t) {
    auto a = t.step.owner.lock();
    // A tween without an owner has an empty reference that locks to null, so it never matches
    // here.
    return a && a->self == &owner;
  };
  if (updating_) {
    for (auto& t : tweens_)
      if (mine(t)) t.dead = true;
  } else {
    std::erase_if(tweens_, mine);
  }
  std::erase_if(pending_, mine);
}

bool TweenManager::IsRunning(TweenId id) const {
  auto has = [id](const Tween& t) { return t.id == id; };
  auto live = [id](const Tween& t) { return t.id == id && !t.dead; };
  (void)has;
  return std::any_of(tweens_.begin(), tweens_.end(), live) || std::any_of(pending_.begin(), pending_.end(), has);
}

bool TweenManager::IsAnimating(const Animatable& owner) const {
  auto mine = [&owner](const Tween& t) {
    auto a = t.step.owner.lock();
    // Plain waits and calls have 0 components and do not count as animation, even when tied to
    // this element.
    return a && a->self == &owner && t.step.components > 0;
  };
  return std::any_of(tweens_.begin(), tweens_.end(), mine) || std::any_of(pending_.begin(), pending_.end(), mine);
}

void TweenManager::Clear() {
  if (updating_) {
    for (auto& t : tweens_) t.dead = true;
  } else {
    tweens_.clear();
  }
  pending_.clear();
}
