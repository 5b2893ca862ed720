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
// A company of some size with gems in the wallet: the shop's offers, one
// of them bought; with `confirm` the sandbox-use confirmation is asked.
void PrepareShopDemo(bool confirm);
// Some goals reached (one with its gems waiting), others under way.
void PrepareAchievementsDemo();
// The sandbox editor's rows with an edit waiting; with `panel` the date
// editor with a bad day and the multipliers.
void PrepareSandboxDemo(bool panel);

// The games of chance: the reels a moment into a spin; a five-ticket
// lottery drawn to its end with a prize.
void ShowSlotMachineSpinning(GemGamesPanel& panel, DailyQuests& wallet);
void ShowLotteryWon(GemGamesPanel& panel, DailyQuests& wallet);

// Records on most boards; the hard-mode completion board still empty.
void PrepareLeaderboardsDemo();
// The tutorial on step `step`, with the state that step points at: the
// designer's name page half filled (step 2), research points to spend (15).
void PrepareTutorialDemo(int step);
// The invitation-code panel with a friend's complete code typed in.
void ShowInvitationPanel();

}  // namespace RewardsGallery
