/*
 * Holds one wrapper per ad format and passes requests on to them, adding the time gap between
 * interstitials. Construction looks up the bridge, then builds and loads the wrappers; SetValues
 * runs the same build again but leaves the time of the last interstitial alone. The interstitial
 * and rewarded calls tolerate a missing wrapper.
 */
#include "game/ads/manager/AdsManager.h"

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/sdk/bridge/KestrovaAds.h"

namespace Kestrova {

AdsManager::AdsManager() : AdsManager(DefaultInterstitialMinimalDelay, DefaultNativeMinimalShowRate) {}

AdsManager::AdsManager(float interstitialMinimalDelay, int nativeMinimalShowRate)
    : InterstitialMinimalDelay(interstitialMinimalDelay), NativeMinimalShowRate(nativeMinimalShowRate) {
  FindBridge();
  BuildWrappers();
}

AdsManager::AdsManager(float interstitialMinimalDelay, int nativeMinimalShowRate,
                       std::vector<AdNetwork> interstitialQueue, std::vector<AdNetwork> rewardedQueue)
    : InterstitialMinimalDelay(interstitialMinimalDelay),
      NativeMinimalShowRate(nativeMinimalShowRate),
      givenInterstitialQueue(std::move(interstitialQueue)),
      givenRewardedQueue(std::move(rewardedQueue)) {
  FindBridge();
  BuildWrappers();
}

void AdsManager::FindBridge() {
  Engine::GameObject* sdkObject = Engine::World::Current().Find(KestrovaAds::GAME_OBJECT_NAME);
  if (!sdkObject) return;
  KestrovaAds* bridge = sdkObject->GetComponent<KestrovaAds>();
  _kestrovaAds = bridge ? bridge : sdkObject->AddComponent<KestrovaAds>();
}

std::vector<AdNetwork> AdsManager::QueueOf(SettingsSDK::AdTypes type) const {
  const auto& given = type == SettingsSDK::AdTypes::Interstitial ? givenInterstitialQueue : givenRewardedQueue;
  // A given queue wins even when it is empty; the settings are asked only when none was given,
  // again at each build.
  if (given) return *given;
  const std::vector<AdNetwork>* live = SettingsSDK::GetAdsNetworksQueue(type);
  return live ? *live : std::vector<AdNetwork>{};
}

void AdsManager::BuildWrappers() {
  if (!interstitialDisabled) {
    _interstitial = std::make_unique<KestrovaInterstitialWrapper>(QueueOf(SettingsSDK::AdTypes::Interstitial));
    _interstitial->Load();
  }
  // Taken before the old wrapper is destroyed: networks may still report into this queue, and
  // sharing it lets the new wrapper run those callbacks. Null on the first build, when the wrapper
  // makes its own.
  std::shared_ptr<RewardedCallbackQueue> handOver = _rewarded ? _rewarded->Callbacks() : nullptr;
  _rewarded = std::make_unique<KestrovaRewardedWrapper>(QueueOf(SettingsSDK::AdTypes::Rewarded), std::move(handOver));
  _rewarded->Load();
}

void AdsManager::SetValues(float interstitialMinimalDelay, int nativeMinimalShowRate) {
  InterstitialMinimalDelay = interstitialMinimalDelay;
  NativeMinimalShowRate = nativeMinimalShowRate;
  BuildWrappers();
}

bool AdsManager::IsInterstitialLoadedMethod() { return _interstitial && _interstitial->IsLoaded(); }
bool AdsManager::IsRewardedVideoLoadedMethod() { return _rewarded && _rewarded->IsLoaded(); }
bool AdsManager::IsRewardedVideoShowingMethod() { return _rewarded && _rewarded->IsShowing(); }

void AdsManager::DisableInterstitialAds() {
  // The flag outlives the wrapper, so a later SetValues does not build interstitials again.
  interstitialDisabled = true;
  _interstitial.reset();
}

void AdsManager::ShowInterstitial() {
  float now = Engine::Time::time();
  // With a delay of 5 and a last show at 10, a request at 15 is refused (10 < 10) and one at 16
  // passes (10 < 11). The first show skips the gap.
  bool allowed = !interstitialShown || _lastTimeInterstitialShown < now - InterstitialMinimalDelay;
  if (!allowed || !_interstitial || !_interstitial->IsLoaded()) return;
  if (!_interstitial->Show()) return;
  // Reached only after a show, so a refused request does not restart the gap.
  interstitialShown = true;
  _lastTimeInterstitialShown = now;
}

void AdsManager::ShowRewarded(Action onComplete, Action onClose) {
  // When nothing is ready, both callbacks are dropped without being called.
  if (_rewarded && _rewarded->IsLoaded()) _rewarded->Show(std::move(onComplete), std::move(onClose));
}

void AdsManager::ShowBanner() { throw std::logic_error("ShowBanner: not implemented"); }
void AdsManager::HideBanner() { throw std::logic_error("HideBanner: not implemented"); }

void AdsManager::OnUpdate() {
  if (_rewarded) _rewarded->OnUpdate();
}

}  // namespace Kestrova
