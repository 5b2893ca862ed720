// Fuzz target: a product's stored game-test results, as a damaged or edited
// save could hold them. The game tester lists what it can read, skips what it
// cannot, and a new result added on top is always stored in a form that reads.
#include <cstdlib>

#include "fuzz_support.h"
#include "os/game_testing.h"
#include "state/data.h"
#include "state/language_controller.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::QuietLog();
  Data::ResetAll();
  Data::StartFreshSave();
  LanguageController::UpdateLanguage();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string key = GameTestingUtility::ResultsKey(true, 0, 0);
  Data::SetString(key, std::string(FuzzSupport::Text(data, size)));
  const int games = static_cast<int>(GameTesting::Games().size());
  for (const GameTestingUtility::GameTestResult& r : GameTestingUtility::GetGameTestResults(true, 0, 0))
    if (r.gameId < 0 || r.gameId >= games) std::abort();  // a listed result names a real game
  GameTestingUtility::AddGameTestData(true, 0, 0, 1, 2, 3, 60.0f);
  bool found = false;
  for (const GameTestingUtility::GameTestResult& r : GameTestingUtility::GetGameTestResults(true, 0, 0))
    found = found || (r.gameId == 1 && r.graphicsLevel == 2 && r.resolution == 3 && r.fps >= 60.0f);
  if (!found) std::abort();
  return 0;
}
