#include "app/screen_factory.h"

#include "app/game_screen.h"
#include "shell/ui/boot_screen.h"
#include "shell/ui/main_menu.h"
#include "shell/ui/settings_panel.h"
#include "tools/ui/feedback_panel.h"

namespace {
// The main menu with the feedback form that its settings open.
class MenuScreen : public MainMenuScreen {
 public:
  explicit MenuScreen(bool withIntro) : MainMenuScreen(withIntro) {
    overlay.draw = [this](float dt) { feedback_.Draw(dt); };
    overlay.open = [this] { return feedback_.IsOpen(); };
    SettingsPanel::openFeedback = [this] { feedback_.Open(); };
  }
  ~MenuScreen() override { SettingsPanel::openFeedback = nullptr; }

 private:
  FeedbackPanel feedback_;
};
}  // namespace

std::unique_ptr<Screen> MakeGameScreen(int index) {
  switch (index) {
    case SceneController::kBootScene:
      return std::make_unique<BootScreen>();
    case SceneController::kMenuScene:
      // The intro runs when the menu follows the boot screen.
      return std::make_unique<MenuScreen>(SceneController::CurrentScene == SceneController::kBootScene);
    case SceneController::kGameScene:
      return std::make_unique<GameScreen>();
    default:
      return nullptr;
  }
}
