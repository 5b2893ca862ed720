// The whole game played with the mouse, headless: the real screens from the
// main menu on, on the shipped content and an empty store, fed frame by
// frame through the interface harness. Play tests derive from it and click
// what the player reads; FoundCompany() is the main menu's new game clicked
// through to the first day on the game screen.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_factory.h"
#include "platform/key_value_store.h"
#include "platform/resources.h"
#include "release/presentation.h"
#include "rewards/tutorial.h"
#include "shell/scene_controller.h"
#include "shell/ui/main_menu.h"
#include "simulation/initialization.h"
#include "simulation/ui/new_game_panel.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/ui_harness.h"
#include "test_support/source_tree.h"

// The real screens and an empty store, without a test around them: a
// fixture starts them in its SetUp and ends them in its TearDown.
class ClickingWorld {
 protected:
  void StartWorld() {
    previousAssets_ = Resources::AssetsDir();
    languageWasLoaded_ = LanguageController::Inited();
    Resources::SetAssetsDir(SourceTree::Assets());
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    Data::LockSave = false;
    Presentation::InPresentation = false;
    // The game's start-up: settings, the slot, the texts, the rival names.
    Data::Initialize();
    SceneController::CurrentScene = SceneController::kMenuScene;
    scenes = std::make_unique<SceneController>(MakeGameScreen);
    scenes->ShowDirectly(SceneController::kMenuScene);
    ui.SetFrame([this](float dt) {
      Data::Update(dt);
      scenes->Frame(dt);
    });
  }
  void EndWorld() {
    scenes.reset();
    Presentation::InPresentation = false;
    TrainingController::IsTraining = false;
    Data::ResetAll();
    KeyValueStore::Instance().DeleteAll();
    SceneController::CurrentScene = 0;
    if (!languageWasLoaded_) LanguageController::Reset();
    Resources::SetAssetsDir(previousAssets_);
  }

  UiHarness ui;
  std::unique_ptr<SceneController> scenes;

 private:
  std::filesystem::path previousAssets_;
  bool languageWasLoaded_ = false;
};

class ClickingGame : public ::testing::Test, public ClickingWorld {
 protected:
  void SetUp() override { StartWorld(); }
  void TearDown() override { EndWorld(); }

  // Clicks `label` once it is drawn and enabled (a screen may still be fading in).
  ::testing::AssertionResult Press(const std::string& label, float wait = 5.0f) {
    if (!ui.WaitFor(label, wait)) return ::testing::AssertionFailure() << "no \"" << label << "\" in " << ui.Drawn();
    if (!ui.Click(label)) return ::testing::AssertionFailure() << "\"" << label << "\" took no click";
    return ::testing::AssertionSuccess();
  }

  // The main menu's new game: the language a first start asks for, the
  // company's name, the logo offered first, the normal mode (and length and
  // first office when they are asked), then the game screen's first moment.
  ::testing::AssertionResult FoundCompany(const std::string& name) {
    auto* menu = dynamic_cast<MainMenuScreen*>(scenes->CurrentScreen());
    if (!menu) return ::testing::AssertionFailure() << "not on the main menu";
    const Initialization& newGame = menu->NewGame().Controller();
    for (const char* label : {"English", "New game", "##company_name"})
      if (auto r = Press(label); !r) return r;
    if (Data::GetIntSetting("Language", -1) != 0) return ::testing::AssertionFailure() << "no language chosen";
    ui.Type(name);
    // Next twice (the logo offered first), then a second click confirms the mode.
    for (const char* label : {"Next", "Next", "Normal", "Normal"})
      if (auto r = Press(label); !r) return r;
    // The length and the first office are asked only once they are unlocked.
    if (newGame.CurrentStep() == Initialization::Step::Length)
      for (const char* label : {"Normal", "Normal"})
        if (auto r = Press(label); !r) return r;
    if (newGame.CurrentStep() == Initialization::Step::Component) {
      if (auto r = Press(Variables::OfficeTitle(0, true)); !r) return r;
      if (auto r = Press("Start the game"); !r) return r;
    }
    if (!ui.RunUntil([] { return SceneController::CurrentScene == SceneController::kGameScene; }, 10.0f))
      return ::testing::AssertionFailure() << "the game screen never opened";
    ui.RunSeconds(2.0f);
    return ::testing::AssertionSuccess();
  }
};
