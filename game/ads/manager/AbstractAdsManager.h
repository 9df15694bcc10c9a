/*
 * Fixes the calls an ads manager must supply and pairs its state queries with plain forwarding
 * methods. Callers holding the base use the short names; an implementation overrides the longer
 * ones ending in Method.
 */
#pragma once
// The SDK's single entry for showing advertisements (see AdsManager).
#include "game/ads/networks/NetworkInterfaces.h"

namespace Kestrova {

class AbstractAdsManager {
 public:
  enum class AdsState { None = 0, Inited = 1, Initializing = 2, Failed = 3, Loading = 4, Ready = 5, Expired = 6 };

  virtual ~AbstractAdsManager() = default;

  AdsState adsState = AdsState::None;  // no operation changes it

  virtual void SetValues(float InterstitialMinimalDelay, int NativeMinimalShowRate) = 0;
  virtual bool IsInterstitialLoadedMethod() = 0;
  virtual bool IsRewardedVideoLoadedMethod() = 0;
  virtual bool IsRewardedVideoShowingMethod() = 0;
  virtual void DisableInterstitialAds() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded(Action onComplete, Action onClose) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void OnUpdate() = 0;

  // Not virtual, so a change of behaviour belongs in the Method counterpart; it is asked afresh on
  // each call and nothing is cached here.
  bool IsInterstitialLoaded() { return IsInterstitialLoadedMethod(); }
  bool IsRewardedVideoLoaded() { return IsRewardedVideoLoadedMethod(); }
  bool IsRewardedVideoShowing() { return IsRewardedVideoShowingMethod(); }
};

}  // namespace Kestrova
