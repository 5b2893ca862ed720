// Day stepping shared by the play-test fixtures: a fixture that has a
// `clock` (TimeController*) and a `Frame()` gets AdvanceDays and AdvanceUntil,
// so a test reads like a short story of play.
#pragma once

#include <cstdint>
#include <functional>

#include "simulation/time_controller.h"

template <typename Fixture>
class DaySteps {
 public:
  // Passes `days` whole days (each tick finished). Answers false when they
  // did not pass within a generous number of frames (a tick that waits, a
  // paused or lost game).
  bool AdvanceDays(int days) {
    Fixture& f = static_cast<Fixture&>(*this);
    const int target = TimeController::TotalDays + days;
    const int64_t maxFrames = static_cast<int64_t>(days) * 64 + 64;
    for (int64_t i = 0; i < maxFrames; ++i) {
      if (TimeController::TotalDays >= target && !f.clock->InTick()) return true;
      f.Frame();
    }
    return TimeController::TotalDays >= target && !f.clock->InTick();
  }

  // Passes days one at a time until `predicate` holds, at most `maxDays`.
  // Answers whether it came to hold.
  bool AdvanceUntil(int maxDays, const std::function<bool()>& predicate) {
    for (int d = 0; d < maxDays; ++d) {
      if (predicate()) return true;
      if (!AdvanceDays(1)) return predicate();
    }
    return predicate();
  }
};
