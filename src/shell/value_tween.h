// A value that moves to a target over a time, for the fades and fills of the
// screens' logic (boot screen, loading cover, main menu). The screens advance
// their tweens once a frame with the real frame time, so tests can drive them
// with made-up times. They share their eases with the interface kit's tweens.
#pragma once

#include <algorithm>
#include <functional>

#include "platform/ease.h"
#include "state/value_types.h"

namespace tween_detail {
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
inline Color Lerp(const Color& a, const Color& b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace tween_detail

// Moves one float or Color to a target. Start() again replaces the running move.
template <typename T>
class ValueTween {
 public:
  // From the value's current state to `target` over `time` seconds after
  // `delay`; `done` runs once the target is reached. A time of 0 sets the
  // target on the first frame after the delay.
  void Start(const T& current, const T& target, float time, float delay = 0.0f, Ease ease = Ease::Smooth,
             std::function<void()> done = {}) {
    from_ = current;
    to_ = target;
    time_ = std::max(0.0f, time);
    delay_ = std::max(0.0f, delay);
    elapsed_ = 0;
    ease_ = ease;
    done_ = std::move(done);
    running_ = true;
    started_ = false;
  }
  // Advances by `dt` and writes the new value into `value` while running.
  void Advance(float dt, T& value) {
    if (!running_) return;
    if (delay_ > 0) {
      delay_ -= dt;
      if (delay_ > 0) return;
      dt = -delay_;
      delay_ = 0;
    }
    if (!started_) {
      // A delayed move starts from wherever the value stands when it begins.
      started_ = true;
      from_ = value;
    }
    elapsed_ += dt;
    float t = time_ <= 0 ? 1.0f : elapsed_ / time_;
    value = tween_detail::Lerp(from_, to_, ApplyEase(ease_, t));
    if (t >= 1.0f) {
      value = to_;
      running_ = false;
      if (auto d = std::move(done_)) d();
    }
  }
  bool Running() const { return running_; }
  void Stop() { running_ = false; }

 private:
  T from_{};
  T to_{};
  float time_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::Smooth;
  bool running_ = false;
  bool started_ = false;
  std::function<void()> done_;
};
