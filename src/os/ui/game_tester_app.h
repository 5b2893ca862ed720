// The game tester's window on the in-game operating system's desktop (the
// taskbar's last button): the list of released games, a game's page with
// its price or run button and the graphics and resolution choices, the
// loading cover, the running game with its live readouts, and the results.
// Everything it shows and every rule is GameTesting's; this draws it and
// hands the clicks back. Esc leaves the innermost layer: the results, the
// running game (when it may still be quit), a game's page.
#pragma once

#include "os/game_testing.h"
#include "os/ui/os_app_content.h"

OsAppPtr MakeGameTesterApp(GameTesting& tester);
