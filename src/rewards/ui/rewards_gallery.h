// Demo states for the screenshot gallery: the level track of a profile a
// few levels in, with some rewards collected and others waiting.
#pragma once

namespace RewardsGallery {

// Level 6 reached, the first two levels collected, the third's free row
// collected, points towards level 7 and a few gems in the wallet.
void PrepareLevelTrackDemo();
// Past the last level, every level collected and extra gems waiting.
void PrepareLevelTrackEndDemo();

}  // namespace RewardsGallery
