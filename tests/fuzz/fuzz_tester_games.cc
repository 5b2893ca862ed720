// Fuzz target: the game tester's list of games. A list that cannot be read
// gives no games at all, never a throw, a crash, a hang or a leak.
#include "fuzz_support.h"
#include "os/game_testing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  // A missing member keeps its default and a price of 0 or less runs free,
  // so any list that reads is one the tester can show.
  (void)GameTesting::ParseGames(FuzzSupport::Text(data, size));
  return 0;
}
