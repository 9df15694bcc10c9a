#pragma once
// The adapter of the ad-mediation service: interstitials and rewarded videos for the ad units of
// the tokens Mopub_interstitial and Mopub_rewarded. Loading is event-driven: the first loads start
// once the service reports its start-up (only the interstitial side starts it), a failed load is
// retried 30 s of game time later unless an ad arrived meanwhile, and the next load starts as soon
// as an ad closes or expires. An empty ad unit id switches its format off for good.
//
// Per format: Idle → (load) Loading → (loaded) Ready → (shown, then closed/dismissed, or expired)
// Loading again; Loading → (failed) Idle with a retry scheduled.
//
// Threads: the service's events arrive on the main thread, and everything here runs there, except
// the rewarded completion and close callbacks: the service grants rewards and closes videos on its
// own thread and the adapter hands them on from that thread at once (the rewarded wrapper queues
// them for the main thread). Start-up and each event handler are subscribed once, however often
// the wrappers are rebuilt.
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Event.h"
#include "game/ads/mediation/IMediationService.h"
#include "game/ads/networks/NetworkSingleton.h"

namespace Kestrova {

class MopubNetwork final : public NetworkSingletonWithImpressionLevel,
                           public INetworkInterstitial,
                           public INetworkRewarded {
 public:
  static constexpr const char* ClassName = "MopubNetwork";
  static constexpr float RetryDelaySeconds = 30;

  MopubNetwork();
  MopubNetwork(const MopubNetwork&) = delete;
  MopubNetwork& operator=(const MopubNetwork&) = delete;

  void OnInitInterstitial() override;
  void OnBeginLoadInterstitial() override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  bool IsInterstitialEnabled() override { return isInterstitialEnabled; }
  void LoadInterstitial();
  void LoadInterstitialIfNotLoaded();

  void OnInitRewarded(Action onComplete, Action onClose) override;
  void OnBeginLoadRewarded() override;
  bool IsRewardedReady() override { return isRewardedLoaded; }
  void ShowRewarded() override;
  bool IsRewardedEnabled() override { return isRewardedEnabled; }
  void LoadRewarded();
  void LoadRewardedIfNotLoaded();

  // Starts the mediation service for adUnitId once; later calls do nothing.
  void Init(const std::string& adUnitId);
  void SetImpressionData(const std::string& adUnitId, const ImpressionData& impression);

  bool IsInited() const { return isInited; }

 private:
  // What the service's thread reads: the rewarded ad unit and the callbacks, under one lock.
  struct RewardedCallbacks {
    std::mutex lock;
    std::string adUnit;
    Action onComplete;
    Action onClose;
  };

  void OnSdkInitialized();
  void SubscribeInterstitialHandlers(IMediationService& service);
  void SubscribeRewardedHandlers(IMediationService& service);
  void OnInterstitialFailed(const std::string& adUnit, const std::string& error);
  void OnRewardedFailed(const std::string& adUnit, const std::string& error);
  static IMediationService& Service();

  bool isInited = false;
  bool initStarted = false;  // the service was asked to start; its answer may still be on the way
  std::string interstitialAdUnit;
  std::string rewardedAdUnit;
  bool isInterstitialEnabled = false;
  bool isRewardedEnabled = false;
  bool isInterstitialLoaded = false;
  bool isRewardedLoaded = false;
  bool isInterstitialLoading = false;
  bool isRewardedLoading = false;
  std::shared_ptr<RewardedCallbacks> rewardedCallbacks = std::make_shared<RewardedCallbacks>();
  bool interstitialHandlersSubscribed = false;
  bool rewardedHandlersSubscribed = false;
  bool impressionHandlerSubscribed = false;
};

}  // namespace Kestrova
