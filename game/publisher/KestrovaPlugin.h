#pragma once
// KestrovaPlugin: the SDK facade on the persistent SDK object (named "KestrovaPlugin", the name the
// native side replies to). When created it restores the privacy choices and runs the consent step:
// with the age already known the step is over at once; otherwise the native consent dialog opens
// and its reply ("OnPolicyCheckerClosed") ends it. When the step is over the next scene of the
// build loads and Init() fills the ad and analytics queues from the tokens, starts the analytics
// networks with the player's choice and only then opens the analytics client's gate. One facade
// per process: a second one destroys its own object.
//
// A settings screen asks again through ShowPrivacyChoices(): the same dialog, whose
// answer reaches the mediation service, the publisher's SDK and every analytics wrapper at once.
// Personalised use needs both the player's consent and an age of 16 or more.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/native/MessageReceiver.h"
#include "game/ads/IAdsHost.h"
#include "game/ads/manager/AbstractAdsManager.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/publisher/IKestrova.h"

namespace Kestrova {

class KestrovaAds;

class KestrovaPlugin : public Engine::Component, public Engine::MessageReceiver, public IKestrova, public IAdsHost {
 public:
  static constexpr const char* NeedGdprRequestKey = "needGdprRequest";
  static constexpr int DefaultAge = 14;

  float InterstitialMinimalDelay = 5.0f;
  int NativeMinimalShowRate = 20;
  bool ShowKestrovaAdsWithoutDelay = false;  // read by nothing
  // The SDK scene's facade moves the game on when the consent step is over. One the locator makes
  // later (the game was started past that scene) leaves the scenes alone: the game is where it
  // was meant to be, and the next scene of the build would be some other screen.
  bool loadsNextScene = true;

  Engine::Event<> OnGdprDialogClosed;
  Engine::Event<> OnUpdateEvent;

  // The remembered facade, if it is still alive.
  static KestrovaPlugin* Instance();

  bool Inited() const { return _inited; }
  AbstractAdsManager* AdsManagerOrNull() const { return _adsManager.get(); }
  // Replaces the ads manager Init() built (tests and tools bring their own).
  void UseAdsManager(std::unique_ptr<AbstractAdsManager> manager) { _adsManager = std::move(manager); }

  Engine::GameObject* GetSdkObject() override { return &gameObject(); }
  ImpressionEvent& OnImpressionTrackedEvent() override { return impressionTracked; }
  Engine::Event<>& OnInterstitialDismissedEvent() override { return interstitialDismissed; }
  Engine::Event<>& OnRewardReceived() override { return rewardReceived; }
  Engine::Event<bool, bool>& OnSetNewUser() override { return setNewUser; }
  Engine::Event<>& OnUnusedEvent() override { return unused; }

  bool IsInterstitialLoaded() override;
  bool IsRewardedVideoLoaded() override;
  bool IsRewardedVideoShowing() override;
  bool isNewAppsFlyerUser() const override { return newAppsFlyerUser; }
  void SetIsNewAppsFlyerUser(bool value) override { newAppsFlyerUser = value; }

  void Init() override;
  void DisableAds() override;
  void SetOptOut(bool allowCollectData) override;
  void SetUserNew(bool isNewUser, bool allowPersonalized) override;
  void ShowInterstitial() override;
  void ShowRewardedVideoAd(Action onWatchCompleted, Action onClose = {}) override;
  Action ShowNativeOn(Engine::GameObject*, Engine::GameObject*) override { return {}; }
  void ExecuteWithDelay(float delay, Action callback) override;
  std::string GetUserIds() override;
  Analytics::IAnalyticsManager* AnalyticsManagerOrNull() override { return _analyticsManager.Get(); }

  void ShowPrivacyChoices() override;
  bool CanShowPrivacyChoices() const override { return _inited && !askingAgain; }

  void CallOnRewardReceived() override { rewardReceived.Raise(); }
  void CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName, double revenue,
                                  const std::string& currency, const std::string& title,
                                  const std::string& fullJson) override;
  void CallOnInterstitialDismissedEvent() override { interstitialDismissed.Raise(); }
  void CallOnAgeDialogClose() override { TryShowPolicyDialog(); }

  // The consent dialog's reply: a JSON object of strings ("showPersonalized", "isEuUser", "userAge").
  void OnPolicyCheckerClosed(const std::string& message);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  void TryShowPolicyDialog();
  void OpenConsentDialog();
  void LoadNextScene();
  void FillAdQueues();
  void FillAnalyticsQueue();
  // Tells the mediation service, the publisher's SDK and every analytics wrapper what the player
  // allows now (KestrovaLocator::UserPrivacy::AllowsPersonalized).
  void ApplyPrivacyChoice();
  void TellAdNetworks(bool allowed);
  static void SetSavedNeedGdprRequest(bool value);

  ImpressionEvent impressionTracked;
  Engine::Event<> interstitialDismissed;
  Engine::Event<> rewardReceived;
  Engine::Event<bool, bool> setNewUser;
  Engine::Event<> unused;
  Engine::SubscriptionId loadNextSceneHandler = 0;
  Engine::SubscriptionId initHandler = 0;
  Engine::SubscriptionId newUserHandler = 0;
  Engine::Ref<Analytics::AnalyticsManager> _analyticsManager;
  KestrovaAds* _kestrovaAds = nullptr;
  std::unique_ptr<AbstractAdsManager> _adsManager;
  bool newAppsFlyerUser = false;
  bool _inited = false;
  bool _preInited = false;
  bool nextSceneRequested = false;
  bool askingAgain = false;
};

}  // namespace Kestrova
