// The advertising layer. Free gems, a free spin, a free game-test run and a
// few offers elsewhere are rewards for watching an advertisement; every one
// of them asks here. The game carries no ad provider, so no advertisement is
// ever shown: a rewarded ad never plays, and its reward step never runs (the
// caller grants nothing itself), while a request for an interstitial ad
// answers at once that it was shown, so whatever waits on it carries on.
#pragma once

#include <functional>
#include <string_view>

class AdsController {
 public:
  // The placements' unit identifiers, as a provider would take them.
  static constexpr std::string_view kInterstitialAdId = "3f9a1c7e5b2d8046";
  static constexpr std::string_view kRewardedAdId = "b71e04d9a6c35f28";

  // Runs `action` once a rewarded ad has been watched to its end, and never
  // otherwise. No ad is watched here: `action` is dropped unrun.
  static void ShowRewardedAds(std::function<void()> action);
  // Whether an interstitial ad was shown: always true, nothing is shown.
  static bool ShowInterstitialAd();
};
