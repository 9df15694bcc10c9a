#pragma once
// IKestrova: the one door to the publisher's SDK. Game code reaches it through
// KestrovaLocator::getPlugin(); KestrovaPlugin is the implementation on the persistent SDK object.
// Ad and analytics calls made before the consent step is over reach nothing.
#include <functional>
#include <string>

#include "engine/core/Event.h"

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

  virtual void CallOnRewardReceived() = 0;
  virtual void CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName, double revenue,
                                          const std::string& currency, const std::string& title,
                                          const std::string& fullJson) = 0;
  virtual void CallOnInterstitialDismissedEvent() = 0;
  virtual void CallOnAgeDialogClose() = 0;
};

}  // namespace Kestrova
