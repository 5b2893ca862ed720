// The profile's gems: the setting "Gems", shared by every save slot. Every
// part of the game that pays or hands out gems goes through here, so the
// balance can neither wrap around nor be raised by a "payment" of a negative
// amount. The wallet of the game screen (DailyQuests) adds its readouts and
// its refusal sound on top.
#pragma once

#include <cstdint>

class GemWallet {
 public:
  // The largest balance; additions stop there.
  static constexpr int32_t kMaxGems = 2'000'000'000;

  // The balance (setting "Gems", default 0), read below 0 as 0.
  static int32_t Balance();
  // Adds `amount` gems, the balance stopping at kMaxGems. A negative amount
  // is refused: nothing changes and the answer is false.
  static bool Add(int32_t amount);
  // Takes `amount` gems when the balance covers it and answers true;
  // otherwise (or for a negative amount) changes nothing and answers false.
  static bool Remove(int32_t amount);
};
