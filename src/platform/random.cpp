/*
 * Mixes ticks of the steady and system clocks by XOR into one seed.
 */
#include "platform/random.h"

#include <chrono>

void Random::SeedFromClock() {
  Seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
       static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}
