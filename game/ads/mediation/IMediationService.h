#pragma once
// The ad-mediation service as the ad networks see it: start-up with a configuration, consent,
// interstitial and rewarded-video requests and shows, and the events that answer them. The
// service itself lives outside the game (platform/mediation/ holds the desktop stand-in); the game
// reaches it through MediationLocator.
//
// Threads: every operation is called on the main thread, and every event below is raised on the
// main thread, in a frame after the call that caused it. The one exception are the rewarded
// outcome listeners: a network grants rewards and closes videos on its own thread, so those are
// called on that thread, at once, before the matching main-thread event is queued. They must be
// thread-safe and must not call back into the service.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/ads/mediation/ImpressionData.h"
#include "game/sdk/networks/AdNetwork.h"

namespace Kestrova {

struct MediationConfiguration {
  std::string AdUnitId;                       // any one ad unit of the app
  std::vector<std::string> MediatedNetworks;  // the networks the service may mediate, in order
  bool AllowLegitimateInterest = false;
};

struct RewardedVideoRequest {
  std::string AdUnitId;
  std::string Keywords;
  std::string UserDataKeywords;
  std::string CustomerId;
  double Latitude = 99999;  // 99999: not given
  double Longitude = 99999;
};

// Called on the service's own thread (see above).
struct RewardedOutcomeListener {
  std::function<void(const std::string& adUnitId)> OnRewardGranted;
  std::function<void(const std::string& adUnitId)> OnClosed;
};

class IMediationService {
 public:
  virtual ~IMediationService() = default;

  // Starts the service; SdkInitializedEvent follows once it is ready.
  virtual void InitializeSdk(const MediationConfiguration& configuration) = 0;
  virtual bool IsSdkInitialized() const = 0;
  virtual void GrantConsent() = 0;
  virtual void RevokeConsent() = 0;
  // Ad units must be registered (after start-up) before they are requested.
  virtual void LoadAdUnits(AdPlacement format, const std::vector<std::string>& adUnitIds) = 0;
  virtual void RequestInterstitialAd(const std::string& adUnitId, const std::string& keywords) = 0;
  virtual void ShowInterstitialAd(const std::string& adUnitId) = 0;
  virtual void RequestRewardedVideo(const RewardedVideoRequest& request) = 0;
  virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

  // Main-thread events; the first argument is always the ad unit id.
  Engine::Event<std::string> SdkInitializedEvent;
  Engine::Event<std::string> InterstitialLoadedEvent;
  Engine::Event<std::string, std::string> InterstitialFailedEvent;  // (ad unit, error)
  Engine::Event<std::string> InterstitialExpiredEvent;
  Engine::Event<std::string> InterstitialDismissedEvent;
  Engine::Event<std::string> RewardedVideoLoadedEvent;
  Engine::Event<std::string, std::string> RewardedVideoFailedEvent;  // (ad unit, error)
  Engine::Event<std::string> RewardedVideoExpiredEvent;
  Engine::Event<std::string> RewardedVideoClosedEvent;
  Engine::Event<std::string, std::string, float> RewardedVideoReceivedRewardEvent;  // (ad unit, label, amount)
  Engine::Event<std::string, ImpressionData> ImpressionTrackedEvent;

  // Any thread. Listeners stay until removed; removing waits for a call in progress to end.
  Engine::SubscriptionId AddRewardedOutcomeListener(RewardedOutcomeListener listener);
  void RemoveRewardedOutcomeListener(Engine::SubscriptionId id);

 protected:
  // For implementations, on their own thread: every listener in the order they were added.
  void NotifyRewardGranted(const std::string& adUnitId) const;
  void NotifyRewardedClosed(const std::string& adUnitId) const;

 private:
  mutable std::mutex listenersLock;
  std::vector<std::pair<Engine::SubscriptionId, RewardedOutcomeListener>> listeners;
  Engine::SubscriptionId lastListenerId = 0;
};

}  // namespace Kestrova
