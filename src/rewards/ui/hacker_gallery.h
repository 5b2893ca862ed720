// The hacker attack's demo state for the screenshot gallery: the terminal of
// an attack worth 250,000 with a few words typed, one wrong answer marked
// and the timer bar running.
#pragma once

class HackerAttackMiniGame;

namespace HackerGallery {

void ShowTerminal(HackerAttackMiniGame& g);

}  // namespace HackerGallery
