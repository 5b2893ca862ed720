// The game's one random engine. Seeded from the clock in play and with a fixed
// seed in tests, so a seeded run of the game is repeatable.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

class Random {
 public:
  // Reseeds the shared engine (tests and replays use a fixed seed).
  static void Seed(uint64_t seed) { Engine().seed(seed); }
  // Seeds from the wall clock; called once at start-up of the real game.
  static void SeedFromClock();

  // Whole number in [min, max): the upper end is never returned. Answers min when the range is empty.
  static int RangeExclusive(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
  }
  // Whole number in [min, max], both ends included.
  static int RangeInclusive(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max)(Engine());
  }
  // 64-bit whole number in [min, max).
  static int64_t RangeExclusive64(int64_t min, int64_t max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int64_t>(min, max - 1)(Engine());
  }
  // Float in [min, max], both ends included (as float ranges are in the game's rules).
  static float RangeInclusive(float min, float max) {
    if (!(max > min)) return min;
    float v = std::uniform_real_distribution<float>(min, max)(Engine());
    return v > max ? max : v;
  }
  // Float in [0, 1].
  static float Value() { return RangeInclusive(0.0f, 1.0f); }

  // Fisher-Yates shuffle on the shared engine.
  template <typename T>
  static void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      size_t j = static_cast<size_t>(RangeExclusive64(0, static_cast<int64_t>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

  static std::mt19937_64& Engine() {
    static std::mt19937_64 engine(12345);
    return engine;
  }
};
