// Makes the screen of a scene number for the SceneController: the boot
// screen, the main menu and the game screen. The game and the screen tests
// build their screens through this one factory.
#pragma once

#include <memory>

#include "shell/scene_controller.h"

std::unique_ptr<Screen> MakeGameScreen(int index);
