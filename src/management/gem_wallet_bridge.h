// The smallest way for the staff screens to pay in gems until the rewards
// part of the game brings its own wallet: the profile-wide setting "Gems"
// is the balance, and a payment never takes it below zero.
#pragma once

class GemWalletBridge {
 public:
  // Takes `amount` gems when the wallet holds that many and answers true;
  // otherwise changes nothing and answers false (the caller plays "error").
  static bool RemoveGems(int amount);
  // The balance (setting "Gems", default 0).
  static int Gems();
};
