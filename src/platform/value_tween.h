// The game's one tween: a value that moves to a target over a time, after an
// optional delay, bent by an ease, with a step when it begins and one when it
// ends. Its owner advances it once a frame with the real frame time, so
// pausing the game never stops it and tests drive it with made-up times. The
// screens' logic holds these directly for its fades and fills; the interface
// kit's TweenManager keeps one for every tween it runs on an element.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/ease.h"

// Blends `a` towards `b`. A `t` past 0..1 carries on past the ends, as a
// springing ease needs. Other tweened types have a Lerp of their own beside them.
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Moves one value of type T (float, or a type with a Lerp beside it) to a
// target. Start() again replaces the running move.
template <typename T>
class ValueTween {
 public:
  using Value = T;

  // To `target` over `time` seconds after `delay`; `done` runs once the target
  // is reached. A time of 0 sets the target on the first frame after the delay.
  void Start(const T& target, float time, float delay = 0.0f, Ease ease = Ease::Smooth,
             std::function<void()> done = {}) {
    to_ = target;
    time_ = std::max(0.0f, time);
    elapsed_ = 0;
    ease_ = ease;
    onStart_ = {};
    done_ = std::move(done);
    running_ = true;
    started_ = false;
    SetDelay(delay);
  }
  // Settings that may follow Start() before the first frame. A negative delay is none.
  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds) { delay_ = seconds > 0 ? seconds : 0.0f; }
  // Runs once when the delay has passed, before the start value is taken, so
  // it may still set the value the move starts from.
  void OnStart(std::function<void()> step) { onStart_ = std::move(step); }
  void OnComplete(std::function<void()> step) { done_ = std::move(step); }
  // Counts `seconds` as already passed, as a chained move that begins where
  // the one before it ended.
  void CarryOver(float seconds) { elapsed_ += std::max(0.0f, seconds); }

  // Advances by `dt` (a NaN or negative frame time moves nothing) and, once
  // the delay has passed, writes the new value into `value`. A delayed move
  // starts from wherever the value stands when it begins. Answers whether it
  // wrote the value this frame.
  bool Advance(float dt, T& value) {
    if (!running_) return false;
    if (!(dt >= 0)) dt = 0;
    elapsed_ += dt;
    if (elapsed_ < delay_) return false;
    if (!started_) {
      started_ = true;
      if (onStart_) {
        auto step = onStart_;  // the step may replace or stop this move
        step();
        if (!running_ || !started_) return false;
      }
      from_ = value;
    }
    const float run = elapsed_ - delay_;
    const bool done = time_ <= 0 || run >= time_;
    value = done ? to_ : Lerp(from_, to_, ApplyEase(ease_, run / time_));
    if (done) {
      running_ = false;
      if (auto d = std::move(done_)) d();
    }
    return true;
  }
  bool Running() const { return running_; }
  // Stops the move where it stands, without its completion.
  void Stop() { running_ = false; }
  // The seconds of the last frame that ran past the end of the move.
  float Overshoot() const { return std::max(0.0f, elapsed_ - delay_ - time_); }

 private:
  T from_{};
  T to_{};
  float time_ = 0;
  float delay_ = 0;
  float elapsed_ = 0;
  Ease ease_ = Ease::Smooth;
  bool running_ = false;
  bool started_ = false;
  std::function<void()> onStart_;
  std::function<void()> done_;
};
