/*
 * Puts the game screen's tester into one of three demo states and builds a window over it. Prepare
 * sets up the browser demo's data, picks a device, releases six games, and then drives the live
 * GameTesting instance through its own click calls in order: game, graphics, resolution, start.
 * The window sits in one static holder, so a later Prepare replaces the earlier one.
 */
#include "os/ui/game_tester_gallery.h"

#include <imgui.h>

#include <vector>

#include "os/game_testing.h"
#include "os/ui/game_tester_app.h"
#include "release/ui/browser_gallery.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "ui_kit/theme.h"

namespace GameTesterGallery {
namespace {

OsAppPtr& TheApp() {
  static OsAppPtr app;
  return app;
}

}  // namespace

bool IsState(std::string_view name) {
  return name == "game-tester-list" || name == "game-tester-run" || name == "game-tester-results";
}

bool Prepare(std::string_view name) {
  GameTesting* t = GameTesting::Instance;
  if (!t || !IsState(name)) return false;
  BrowserGallery::PrepareBrowserDemo();
  // The demo's finished laptop when the slot has one whose parts are all
  // there, else a design of parts at two thirds of their best levels.
  int laptop = -1;
  // The search runs on after a match, so the last complete laptop wins: if 0 and 1 are complete
  // and 2 is not, `laptop` ends as 1.
  for (int n = 0; n < Data::GetInt("LaptopAmount", 0); ++n)
    if (GameTesting::PlayerDevice(7, n).missingKind < 0) laptop = n;
  Data::SetIntArray("games_released", {0, 1, 2, 3, 4, 5});
  if (laptop >= 0) {
    GameTesting::SetDeviceAssembly(7, laptop);
  } else {
    std::vector<int32_t> levels[4];
    const int kinds[4] = {0, 1, 3, 6};
    // The product is divided as whole numbers, so a best level of 5 gives 10 / 3 = 3.
    for (int k = 0; k < 4; ++k)
      for (int i = 0; i < Data::ComponentCharsNumber(kinds[k]); ++i)
        levels[k].push_back(Data::ComponentMaxLevel(kinds[k], i) * 2 / 3);
    GameTesting::SetDeviceAssembly(levels[0], levels[1], levels[2], levels[3], 2, 100, 100, 1);
  }
  TheApp() = MakeGameTesterApp(*t);
  TheApp()->OnAppOpened(0, true);
  if (name == "game-tester-list") return true;
  t->ClickGame(2);
  t->ClickGraphicsLevelButton(1);
  t->ClickResolutionButton(1);
  t->StartGameTesting();
  if (name == "game-tester-results") {
    // 360 steps of a sixtieth make six seconds of play before the finish, and half a second
    // follows for the results.
    for (int f = 0; f < 360; ++f) t->Update(1.0f / 60.0f);
    t->FinishGameTesting();
    for (int f = 0; f < 30; ++f) t->Update(1.0f / 60.0f);
  }
  return true;
}

void StoreDemoResults(int kind, int id) {
  // Any kind other than 9 is stored as a laptop.
  const bool pc = kind == 9;
  GameTestingUtility::AddGameTestData(pc, -1, id, 0, 3, 1, pc ? 212.4f : 143.7f);
  GameTestingUtility::AddGameTestData(pc, -1, id, 2, 1, 1, pc ? 96.2f : 61.5f);
  GameTestingUtility::AddGameTestData(pc, -1, id, 2, 2, 3, pc ? 38.9f : 17.3f);
  GameTestingUtility::AddGameTestData(pc, -1, id, 3, 0, 0, pc ? 44.0f : 24.8f);
}

}  // namespace GameTesterGallery
