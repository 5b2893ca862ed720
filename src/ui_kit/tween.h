// The interface kit's tweens: interface values (alpha, colour, size,
// position, fill, corner rounding, volume) of an element move from where they
// are to a target, with an ease, an optional delay, start and completion steps
// and chains. Each running tween is the game's one ValueTween
// (platform/value_tween.h); what the manager adds is what only the interface
// needs: it finds the element's field again every frame, even after a
// std::vector has moved the element, and drops the tween once the element is
// gone. One TweenManager belongs to a screen (inside its Animations object)
// and is advanced once a frame with the real frame time, so pausing the game
// never stops the interface.
//
// Tweens are never cancelled by starting another one: two tweens on the same
// value both run, and the one started later writes last each frame, so its
// value is the one seen. A tween whose element has been destroyed stops
// silently (elements derive from Animatable, which tracks their address even
// when a std::vector moves them).
#pragma once

#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

#include "platform/ease.h"
#include "platform/value_tween.h"

// Blends interface vectors component by component, for tweened sizes,
// positions and colours; a `t` past 0..1 carries on past the ends.
inline ImVec2 Lerp(ImVec2 a, ImVec2 b, float t) { return ImVec2(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)); }
inline ImVec4 Lerp(const ImVec4& a, const ImVec4& b, float t) {
  return ImVec4(Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t), Lerp(a.w, b.w, t));
}

// Base of every element state that tweens or routines may target. It keeps a
// small shared record of the element's current address: a moved element takes
// its tweens along, a copy starts without any, a destroyed one ends them.
class Animatable {
 public:
  Animatable() = default;
  Animatable(const Animatable&) {}
  Animatable& operator=(const Animatable&) { return *this; }
  Animatable(Animatable&& other) noexcept;
  Animatable& operator=(Animatable&& other) noexcept;
  ~Animatable();

  struct Anchor {
    Animatable* self = nullptr;
  };
  // The address record, created on first use.
  std::weak_ptr<Anchor> AnchorRef();

 private:
  std::shared_ptr<Anchor> anchor_;
};

// A weak reference to an element that survives its being moved and answers
// nullptr once it is gone.
template <typename T>
class ElementRef {
 public:
  ElementRef() = default;
  explicit ElementRef(T& element) : anchor_(static_cast<Animatable&>(element).AnchorRef()) {}
  T* Get() const {
    auto a = anchor_.lock();
    return a && a->self ? static_cast<T*>(a->self) : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  std::weak_ptr<Animatable::Anchor> anchor_;
};

using TweenId = uint64_t;

class TweenManager;

// Fluent settings of a tween just started; valid until the next Update.
class TweenBuilder {
 public:
  TweenBuilder(TweenManager* manager, TweenId id) : manager_(manager), id_(id) {}
  TweenBuilder& SetEase(Ease ease);
  TweenBuilder& Delay(float seconds);
  // Runs once when the delay has passed, before the start value is taken.
  TweenBuilder& OnStart(std::function<void()> step);
  // Runs once after the final value has been written.
  TweenBuilder& OnComplete(std::function<void()> step);
  TweenId Id() const { return id_; }

 private:
  TweenManager* manager_;
  TweenId id_;
};

// One step of a chain: a tween description that starts when the step before has ended.
struct TweenStep {
  // Either a float/ImVec2/ImVec4 field of `owner`...
  std::weak_ptr<Animatable::Anchor> owner;
  bool owned = false;  // stops when `owner` is gone
  std::ptrdiff_t offset = 0;
  int components = 0;  // 1, 2 or 4; 0 for a plain wait or call
  float to[4] = {0, 0, 0, 0};
  // ...or a setter fed with the eased value between `from` and `to` (components 1).
  std::function<void(float)> setter;
  float from = 0;
  float time = 0;
  float delay = 0;  // the optional wait before this step
  Ease ease = Ease::Smooth;
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

class TweenManager {
 public:
  TweenManager() = default;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Moves `field` (a member of `owner`) to `to` over `time` seconds; smooth unless set.
  TweenBuilder To(Animatable& owner, float& field, float to, float time);
  TweenBuilder To(Animatable& owner, ImVec2& field, ImVec2 to, float time);
  TweenBuilder To(Animatable& owner, ImVec4& field, ImVec4 to, float time);
  // Feeds `setter` with values from `from` to `to`; stops early when `owner` (if given) is gone.
  TweenBuilder Value(Animatable* owner, float from, float to, float time, std::function<void(float)> setter);
  // Runs `step` after `seconds`; dropped when `owner` (if given) is gone first.
  TweenBuilder Call(Animatable* owner, float seconds, std::function<void()> step);
  // Runs the steps one after another; each step's delay is the wait after the one before.
  TweenId Chain(std::vector<TweenStep> steps);

  // Describes a step for Chain().
  static TweenStep Step(Animatable& owner, float& field, float to, float time, Ease ease = Ease::Smooth,
                        float wait = 0);
  static TweenStep Step(Animatable& owner, ImVec2& field, ImVec2 to, float time, Ease ease = Ease::Smooth,
                        float wait = 0);
  static TweenStep Step(Animatable& owner, ImVec4& field, ImVec4 to, float time, Ease ease = Ease::Smooth,
                        float wait = 0);
  static TweenStep CallStep(std::function<void()> step, float wait = 0);

  // Advances every tween by `deltaSeconds` of real time.
  void Update(float deltaSeconds);
  // Stops a tween without its completion. Only for callers that must; the
  // transitions themselves never cancel.
  void Cancel(TweenId id);
  // Stops every tween of an element without completions.
  void CancelAll(const Animatable& owner);
  bool IsRunning(TweenId id) const;
  // Is any tween moving a value of this element?
  bool IsAnimating(const Animatable& owner) const;
  size_t Count() const { return tweens_.size() + pending_.size(); }
  void Clear();

 private:
  friend class TweenBuilder;
  using Motion = std::variant<ValueTween<float>, ValueTween<ImVec2>, ValueTween<ImVec4>>;
  struct Tween {
    TweenId id = 0;
    TweenStep step;  // what moves (the element's field or the setter) and the step's times
    Motion motion;
    float value = 0;              // what a setter's tween or a plain wait moves
    bool dead = false;            // ended, or cancelled while the manager was updating
    std::vector<TweenStep> rest;  // the chain's following steps
  };
  TweenId Add(TweenStep step, std::vector<TweenStep> rest = {});
  // Advances one tween's move; answers whether it has ended.
  static bool Advance(Tween& t, Animatable* owner, float deltaSeconds);
  Tween* Find(TweenId id);
  TweenId nextId_ = 0;
  std::vector<Tween> tweens_;
  std::vector<Tween> pending_;  // started during Update; joins at its end
  bool updating_ = false;
};
