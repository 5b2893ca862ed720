// The game tester's wallet and ad layer for tests: gems come from `wallet`,
// which a payment lowers, and ads go through the game's own ad layer.
#pragma once

#include "os/game_testing.h"
#include "platform/ad_layer.h"

inline void ConnectTestWallet(GameTesting& tester, int& wallet) {
  tester.hooks.removeGems = [&wallet](int gems) {
    if (gems > wallet) return false;
    wallet -= gems;
    return true;
  };
  tester.hooks.showRewardedAds = &AdsController::ShowRewardedAds;
}
