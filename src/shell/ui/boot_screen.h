// The boot screen: the first screen of the run. It starts the store and the
// sign-in to the game service, shows the logo, the title and the loading
// ring with the sign-in status, and hands over to the main menu once the
// splash has ended (InitializationController decides when).
#pragma once

#include "shell/initialization_controller.h"
#include "shell/scene_controller.h"
#include "ui_kit/animations.h"
#include "ui_kit/navigation.h"

class BootScreen : public Screen {
 public:
  // The creation step of the screen's objects.
  BootScreen();
  ~BootScreen() override;
  // The start step: blur switches, first-run defaults, the sign-in.
  void Start() override;
  void Frame(float dt) override;

  InitializationController& Controller() { return controller_; }

 private:
  void Draw();

  InputController input_;
  Animations animations_;
  InitializationController controller_;
  float time_ = 0;
};
