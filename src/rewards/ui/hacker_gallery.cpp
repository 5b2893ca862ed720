// The hacker attack's gallery state; see hacker_gallery.h.
#include "rewards/ui/hacker_gallery.h"

#include "rewards/hacker_attack_mini_game.h"
#include "simulation/time_controller.h"

namespace HackerGallery {

void ShowTerminal(HackerAttackMiniGame& g) {
  if (TimeController::Instance) TimeController::Instance->Panel(true);
  g.StartHackersAttack(250'000);
  g.Update(HackerAttackMiniGame::kWarningSeconds);
  g.SetScenarioForTest(3);
  // The right button is asked for anew before every click.
  for (int i = 0; i < 6; ++i) g.ClickButton(g.CorrectButton());
  // The neighbour of the right button, wrapped so that 3 gives 0, is always a different one.
  g.ClickButton((g.CorrectButton() + 1) % 4);
  g.Update(9.0f);
}

}  // namespace HackerGallery
