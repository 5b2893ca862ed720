// Demo states for the screenshot gallery: the level track of a profile a
// few levels in, with some rewards collected and others waiting.
#pragma once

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

}  // namespace RewardsGallery
