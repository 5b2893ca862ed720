// The whole game screen without a window, for play tests that walk the main
// road: a new game made by the main menu's own new-game choices on an empty
// store, then the game screen's managers of HeadlessGame, on the real
// component database shipped in assets/. Days pass by driving the screen's
// Scheduler with made-up frame times, so a test reads as a short story:
// StartNewGame(), Hire(...), Design(...), AdvanceUntil(...), Release().
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "designer/creation.h"
#include "designer/developments_list.h"
#include "designer/ui/component_designs.h"
#include "management/employees.h"
#include "management/learning.h"
#include "management/statistic.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/routine.h"
#include "release/benchmarks_controller.h"
#include "release/copies_panel.h"
#include "release/menu_development.h"
#include "release/presentation.h"
#include "release/rating.h"
#include "release/selling_component.h"
#include "scenarios/headless_game.h"
#include "shell/ui_controller.h"
#include "simulation/finance_controller.h"
#include "simulation/initialization.h"
#include "simulation/sellings_list.h"
#include "simulation/time_controller.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/day_steps.h"
#include "test_support/source_tree.h"

// What the main menu's new game is asked for.
struct RoadNewGame {
  std::string company = "Road Works";
  int mode = 0;
  uint64_t seed = 20120101;
  bool longGame = false;  // the length choice is unlocked for it
};

class RoadFixture : public HeadlessGame, public DaySteps<RoadFixture> {
 public:
  using NewGame = RoadNewGame;

  RoadFixture() {
    previousAssets_ = Resources::AssetsDir();
    languageWasLoaded_ = LanguageController::Inited();
    // The real content the game ships: the component database, the
    // review phrases, the texts.
    Resources::SetAssetsDir(SourceTree::Assets());
  }
  ~RoadFixture() {
    CloseScreen();
    Presentation::InPresentation = false;
    // Leave no game behind for the next test: no slot in memory or in the
    // store, and the texts only when they were loaded before.
    Data::ResetAll();
    KeyValueStore::Instance().DeleteAll();
    if (!languageWasLoaded_) LanguageController::Reset();
    Resources::SetAssetsDir(previousAssets_);
  }
  RoadFixture(const RoadFixture&) = delete;
  RoadFixture& operator=(const RoadFixture&) = delete;

  // The main menu's new game on an empty store (see HeadlessGame), then the
  // game screen opens.
  void StartNewGame(const RoadNewGame& options = RoadNewGame()) {
    CloseScreen();
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::LockSave = false;
    Presentation::InPresentation = false;
    Random::Seed(options.seed);
    if (options.longGame) {
      Data::SetIntSetting("PTGLevel", 100);
      ASSERT_TRUE(Initialization::LengthChoiceUnlocked());
    }
    ASSERT_TRUE(NewGameFromMenu(options.company, options.mode, options.longGame ? 1 : 0));
  }

  // Saves, forgets the game in memory, loads slot `slot` back from the
  // store and opens the screen again. Answers false when the save was not
  // handed over or the load reported an error (then the screen stays shut).
  bool SaveAndReload(int slot) {
    if (!Data::Save()) return false;
    CloseScreen();
    Data::ResetAll();
    Data::Initialize();
    Data::LoadSave(slot);
    if (!Data::LoadError().empty()) return false;
    OpenScreen();
    return true;
  }

  // The speed buttons.
  void SetSpeed(int speed) { clock->TimeScaleButton(speed); }

  // Names a processor in a new series at its researched maximum (see
  // HeadlessGame::DesignProduct).
  Creation::FinishResult DesignProcessor(const std::string& series, const std::string& model,
                                         float priceMultiple = 1.5f) {
    return DesignProduct(0, series, model, priceMultiple);
  }

 private:
  std::filesystem::path previousAssets_;
  bool languageWasLoaded_ = false;
};
