#pragma once
// AdsWrapper: the game's own door to advertising, over the SDK facade. It adds one rule: while a
// rewarded video it started is on screen, no other is offered.
//
//   if (CoreScripts::AdsWrapper::IsRewardAvailable()) CoreScripts::AdsWrapper::ShowReward([] { Grant(); });
//   CoreScripts::AdsWrapper::ShowInterstitial();   // pacing and availability are the ads manager's
#include <functional>

namespace CoreScripts {

class AdsWrapper {
 public:
  using Action = std::function<void()>;

  static bool IsRewardAvailable();
  // Nothing (neither callback) when no video is available. Both callbacks run on the main thread;
  // after a granted reward the success callback runs before the close callback.
  static void ShowReward(const Action& successCallback, const Action& closeCallback = {});
  static void ShowInterstitial();
  // A rewarded video started here has not reported its close yet.
  static bool isRewardShowing();
};

}  // namespace CoreScripts
