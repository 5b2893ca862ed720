#include "platform/ad_layer.h"

void AdsController::ShowRewardedAds(std::function<void()> action) {
  // Without a provider no ad reaches its end, so the reward is never due.
  action = nullptr;
}

bool AdsController::ShowInterstitialAd() { return true; }
