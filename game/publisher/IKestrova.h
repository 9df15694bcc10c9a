#pragma once
// IKestrova: the one door to the publisher's SDK. Game code reaches it through
// KestrovaLocator::getPlugin(); KestrovaPlugin is the implementation on the persistent SDK object.
// Ad and analytics calls made before the consent step is over reach nothing.
//
// The analytics calls are the analytics manager's own (IAnalyticsManager), forwarded in every
// form it has; a facade without a manager on its object forwards them nowhere.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/analytics/IAnalyticsManager.h"

namespace Engine {
class GameObject;
}

namespace Kestrova {

class IKestrova {
 public:
  using Action = std::function<void()>;
  // (ad unit format, network name, revenue, currency, title, the impression's full JSON)
  using ImpressionEvent = Engine::Event<std::string, std::string, double, std::string, std::string, std::string>;

  virtual ~IKestrova() = default;

  virtual Engine::GameObject* GetSdkObject() = 0;

  // Subscribe and unsubscribe through the events themselves.
  virtual ImpressionEvent& OnImpressionTrackedEvent() = 0;
  virtual Engine::Event<>& OnInterstitialDismissedEvent() = 0;
  virtual Engine::Event<>& OnRewardReceived() = 0;
  virtual Engine::Event<bool, bool>& OnSetNewUser() = 0;
  // Kept for callers that subscribe to it; nothing raises it.
  virtual Engine::Event<>& OnUnusedEvent() = 0;

  virtual bool IsInterstitialLoaded() = 0;
  virtual bool IsRewardedVideoLoaded() = 0;
  virtual bool IsRewardedVideoShowing() = 0;
  virtual bool isNewAppsFlyerUser() const = 0;
  virtual void SetIsNewAppsFlyerUser(bool value) = 0;

  virtual void Init() = 0;
  virtual void DisableAds() = 0;
  virtual void SetOptOut(bool allowCollectData) = 0;
  virtual void SetUserNew(bool isNewUser, bool allowPersonalized) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideoAd(Action onWatchCompleted, Action onClose = {}) = 0;
  // Native ads are not shown: always an empty action.
  virtual Action ShowNativeOn(Engine::GameObject* icon, Engine::GameObject* label) = 0;
  // callback runs once, delay seconds of game time later, on the main thread.
  virtual void ExecuteWithDelay(float delay, Action callback) = 0;

  virtual std::string GetUserIds() = 0;

  // The player's privacy choices asked again (the consent dialog), for a settings screen; its
  // answer reaches every network at once. Ignored until start-up is over and while it is open.
  virtual void ShowPrivacyChoices() = 0;
  virtual bool CanShowPrivacyChoices() const = 0;

  // The analytics manager of the SDK object; null when the object carries none.
  virtual Analytics::IAnalyticsManager* AnalyticsManagerOrNull() = 0;

  // Property lists as (name, value) pairs, in the order given.
  using AnalyticsPairs = std::vector<std::pair<std::string, nlohmann::ordered_json>>;
  using AnalyticsNetwork = Analytics::AnalyticsNetwork;
  using AnalyticsTargets = Analytics::IAnalyticsManager::Targets;

  void SendSessionStart(const Analytics::AnalyticsMap& dict) {
    Forward(&Analytics::IAnalyticsManager::SessionStart, dict);
  }
  void SetUserProperties(const Analytics::AnalyticsMap& dict) {
    Forward(&Analytics::IAnalyticsManager::SetUserProperties, dict);
  }
  // An empty list sets nothing.
  void SetUserProperties(const AnalyticsPairs& pairs) {
    if (!pairs.empty()) SetUserProperties(ToMap(pairs));
  }
  void SetCustomerUserID(const std::string& id, AnalyticsNetwork targetNetwork = AnalyticsNetwork::AppsFlyer) {
    if (auto* manager = AnalyticsManagerOrNull()) manager->SetCustomerUserID(id, targetNetwork);
  }

  // Every form of the manager's SendEvent and SendEventForced.
  template <class... Args>
  requires requires(Analytics::IAnalyticsManager& m, Args&&... args) { m.SendEvent(std::forward<Args>(args)...); }
  void SendEvent(Args&&... args) {
    if (auto* manager = AnalyticsManagerOrNull()) manager->SendEvent(std::forward<Args>(args)...);
  }
  template <class... Args>
  requires requires(Analytics::IAnalyticsManager& m, Args&&... args) { m.SendEventForced(std::forward<Args>(args)...); }
  void SendEventForced(Args&&... args) {
    if (auto* manager = AnalyticsManagerOrNull()) manager->SendEventForced(std::forward<Args>(args)...);
  }
  // The forms with a property list: nothing is sent for an empty list.
  void SendEvent(const std::string& name, AnalyticsNetwork target, const AnalyticsPairs& pairs) {
    if (!pairs.empty()) SendEvent(name, ToMap(pairs), target);
  }
  void SendEvent(const std::string& name, const AnalyticsTargets& targets, const AnalyticsPairs& pairs) {
    if (!pairs.empty()) SendEvent(name, ToMap(pairs), targets);
  }

  void SendEventLevelReached(int levelIndex) { Forward(&Analytics::IAnalyticsManager::LevelReached, levelIndex); }
  void SendEventRewardRequested(const std::string& rewardType) {
    Forward(&Analytics::IAnalyticsManager::RewardRequested, rewardType);
  }
  void SendEventRewardReceived(const std::string& rewardType) {
    Forward(&Analytics::IAnalyticsManager::RewardReceived, rewardType);
  }
  void SendEventNewCreatureWasOpened(const std::string& creatureInfo) {
    Forward(&Analytics::IAnalyticsManager::NewCreatureWasOpened, creatureInfo);
  }
  // Purchases are not tracked.
  void ImpressionLevelTrackPurchase(const std::string&, double, const std::string&, const std::string&) {}

  virtual void CallOnRewardReceived() = 0;
  virtual void CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName, double revenue,
                                          const std::string& currency, const std::string& title,
                                          const std::string& fullJson) = 0;
  virtual void CallOnInterstitialDismissedEvent() = 0;
  virtual void CallOnAgeDialogClose() = 0;

 private:
  template <class Operation, class Value>
  void Forward(Operation operation, const Value& value) {
    if (auto* manager = AnalyticsManagerOrNull()) (manager->*operation)(value);
  }
  static Analytics::AnalyticsMap ToMap(const AnalyticsPairs& pairs) {
    Analytics::AnalyticsMap map;
    for (const auto& [key, value] : pairs) map[key] = value;
    return map;
  }
};

}  // namespace Kestrova
