// Fuzz target: the shipped level-track table ("LevelTrack/levels"). A table
// damaged on the disk must be refused (or read) without a throw, a crash, a
// hang or a leak: the game screen reads it every time it opens.
#include "fuzz_support.h"
#include "rewards/path_to_glory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  std::vector<PathToGlory::Level> levels;
  std::string error;
  if (!PathToGlory::ParseLevels(FuzzSupport::Text(data, size), levels, error) && error.empty()) __builtin_trap();
  for (const PathToGlory::Level& level : levels)
    if (level.free.value < 0 || level.premium.value < 0) __builtin_trap();  // refused, never read
  return 0;
}
