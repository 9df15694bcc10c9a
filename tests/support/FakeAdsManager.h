#pragma once
// An ads manager the test drives by hand: what is loaded, whether a show starts a video, and
// when the video reports its reward and close. Counts every request.
#include <functional>

#include "game/ads/manager/AbstractAdsManager.h"

namespace Testing {

class FakeAdsManager final : public Kestrova::AbstractAdsManager {
 public:
  using Action = Kestrova::Action;
  bool rewardedLoaded = true;
  bool showStartsVideo = true;  // false: the show finds no network that plays it
  bool showing = false;
  int interstitialRequests = 0;
  int rewardedShows = 0;
  Action onComplete;
  Action onClose;

  // What the network reports at the end of a video.
  void FinishVideo(bool rewarded) {
    showing = false;
    if (rewarded && onComplete) onComplete();
    if (onClose) onClose();
  }

  void SetValues(float, int) override {}
  bool IsInterstitialLoadedMethod() override { return true; }
  bool IsRewardedVideoLoadedMethod() override { return rewardedLoaded; }
  bool IsRewardedVideoShowingMethod() override { return showing; }
  void DisableInterstitialAds() override {}
  void ShowInterstitial() override { ++interstitialRequests; }
  void ShowRewarded(Action complete, Action close) override {
    ++rewardedShows;
    if (!showStartsVideo) return;
    showing = true;
    onComplete = std::move(complete);
    onClose = std::move(close);
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void OnUpdate() override {}
};

}  // namespace Testing
