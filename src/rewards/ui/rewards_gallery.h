// Demo states for the screenshot gallery: the level track of a profile a
// few levels in, with some rewards collected and others waiting, and the
// games of chance.
#pragma once

class DailyQuests;
class GemGamesPanel;

namespace RewardsGallery {

// Level 6 reached, the first two levels collected, the third's free row
// collected, points towards level 7 and a few gems in the wallet.
void PrepareLevelTrackDemo();
// Past the last level, every level collected and extra gems waiting.
void PrepareLevelTrackEndDemo();

// The games of chance: the reels a moment into a spin; a five-ticket
// lottery drawn to its end with a prize.
void ShowSlotMachineSpinning(GemGamesPanel& panel, DailyQuests& wallet);
void ShowLotteryWon(GemGamesPanel& panel, DailyQuests& wallet);

// Records on most boards; the hard-mode completion board still empty.
void PrepareLeaderboardsDemo();

}  // namespace RewardsGallery
