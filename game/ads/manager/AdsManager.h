#pragma once
// The ads manager: takes the native-SDK bridge of the SDK object (adding one when missing), then
// one wrapper per ad format over the network queues of the SDK settings (or the
// queues given), loading on every network at once, with two rules of its own:
//   - interstitials are at least InterstitialMinimalDelay seconds of game time apart (a request
//     inside the gap shows nothing and is not remembered; at time scale 0 the gap does not pass);
//   - rewarded callbacks come from the networks' threads and are run on the main thread by
//     OnUpdate, which the SDK facade calls once per frame.
//
//   auto ads = std::make_unique<Kestrova::AdsManager>(5.0f, 20);   // after the live queues are filled
//   ads->OnUpdate();                                                // every frame
//   if (ads->IsRewardedVideoLoaded()) ads->ShowRewarded(onReward, onClose);
//   ads->ShowInterstitial();                                        // paced, silently ignored when not ready
//
// Main thread only. Banners are not supported: ShowBanner and HideBanner throw.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "game/ads/manager/AbstractAdsManager.h"
#include "game/ads/manager/KestrovaInterstitialWrapper.h"
#include "game/ads/manager/KestrovaRewardedWrapper.h"
#include "game/sdk/settings/SettingsSDK.h"

namespace Kestrova {

class KestrovaAds;

class AdsManager final : public AbstractAdsManager {
 public:
  static constexpr float DefaultInterstitialMinimalDelay = 5.0f;
  static constexpr int DefaultNativeMinimalShowRate = 20;

  AdsManager();
  AdsManager(float interstitialMinimalDelay, int nativeMinimalShowRate);
  // With these queues instead of the settings' live ones.
  AdsManager(float interstitialMinimalDelay, int nativeMinimalShowRate, std::vector<AdNetwork> interstitialQueue,
             std::vector<AdNetwork> rewardedQueue);

  float InterstitialMinimalDelay = DefaultInterstitialMinimalDelay;
  int NativeMinimalShowRate = DefaultNativeMinimalShowRate;  // kept for native ads; nothing reads it

  // Stores both values and builds and loads both wrappers again. A rewarded show in progress
  // keeps its callbacks; interstitials stay off after DisableInterstitialAds.
  void SetValues(float interstitialMinimalDelay, int nativeMinimalShowRate) override;
  bool IsInterstitialLoadedMethod() override;
  bool IsRewardedVideoLoadedMethod() override;
  bool IsRewardedVideoShowingMethod() override;
  void DisableInterstitialAds() override;
  void ShowInterstitial() override;
  void ShowRewarded(Action onComplete, Action onClose) override;
  void ShowBanner() override;
  void HideBanner() override;
  void OnUpdate() override;

  // Game time of the last interstitial shown; 0 before the first.
  float LastTimeInterstitialShown() const { return _lastTimeInterstitialShown; }
  KestrovaInterstitialWrapper* Interstitial() { return _interstitial.get(); }
  // The native-SDK bridge on the SDK object (the object named KestrovaAds::GAME_OBJECT_NAME);
  // null when the scene has no SDK object.
  KestrovaAds* Bridge() const { return _kestrovaAds.Get(); }
  KestrovaRewardedWrapper* Rewarded() { return _rewarded.get(); }

 private:
  void FindBridge();
  void BuildWrappers();
  std::vector<AdNetwork> QueueOf(SettingsSDK::AdTypes type) const;

  float _lastTimeInterstitialShown = 0;
  bool interstitialShown = false;
  bool interstitialDisabled = false;
  std::optional<std::vector<AdNetwork>> givenInterstitialQueue;
  std::optional<std::vector<AdNetwork>> givenRewardedQueue;
  std::unique_ptr<KestrovaInterstitialWrapper> _interstitial;
  std::unique_ptr<KestrovaRewardedWrapper> _rewarded;
  Engine::Ref<KestrovaAds> _kestrovaAds;
};

}  // namespace Kestrova
