#include "app/screen_factory.h"

#include "app/game_screen.h"
#include "shell/ui/boot_screen.h"
#include "shell/ui/main_menu.h"

std::unique_ptr<Screen> MakeGameScreen(int index) {
  switch (index) {
    case SceneController::kBootScene:
      return std::make_unique<BootScreen>();
    case SceneController::kMenuScene:
      // The intro runs when the menu follows the boot screen.
      return std::make_unique<MainMenuScreen>(SceneController::CurrentScene == SceneController::kBootScene);
    case SceneController::kGameScene:
      return std::make_unique<GameScreen>();
    default:
      return nullptr;
  }
}
