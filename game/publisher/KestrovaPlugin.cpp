/*
 * Runs the consent step and, once it is over, brings up ads and analytics. OnCreate subscribes
 * LoadNextScene and Init to OnGdprDialogClosed, then TryShowPolicyDialog either raises that event
 * at once or opens the native dialog, whose reply raises it through OnPolicyCheckerClosed. The
 * event can be raised repeatedly, so both subscribers guard themselves with a flag. Ad calls go to
 * _adsManager, which is null until Init, and until then they do nothing and queries answer false.
 * Later privacy answers skip Init and go out through ApplyPrivacyChoice.
 */
#include "game/publisher/KestrovaPlugin.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/json/LimitedJson.h"
#include "engine/native/NativeBridge.h"
#include "engine/prefs/PrefsStore.h"
#include "game/ads/manager/AdsManager.h"
#include "game/ads/mediation/MediationLocator.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/bridge/KestrovaAds.h"
#include "game/sdk/native/NativeContract.h"
#include "game/sdk/native/NativePayload.h"
#include "game/sdk/privacy/KestrovaLocator.h"
#include "game/sdk/settings/SettingsSDK.h"

namespace Kestrova {

namespace {

namespace Consent = NativeContract::ConsentDialog;
using Analytics::AnalyticsNetwork;

// The one live facade of the world.
struct PluginInstance {
  Engine::Ref<KestrovaPlugin> plugin;
};

// Decimal age; -1 when the text is not a whole number.
int ParseAge(const std::string& text) {
  // The whole text must be consumed: "16" gives 16, while "16.5" stops at the dot and counts as
  // unknown, as do empty text and a number too large for int.
  int value = KestrovaLocator::UserPrivacy::UnknownAge;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return KestrovaLocator::UserPrivacy::UnknownAge;
  return value;
}

// The string under key: nullopt when absent or empty; throws when it is not a string.
std::optional<std::string> ReplyValue(const nlohmann::json& reply, const char* key) {
  auto it = reply.find(key);
  if (it == reply.end()) return std::nullopt;
  if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not a string");
  std::string value = it->get<std::string>();
  if (value.empty()) return std::nullopt;
  return value;
}

// Stores only the fields the reply carries, so an absent or empty one keeps the stored choice. For
// {"showPersonalized":"1","userAge":"20"} consent becomes true, the EU flag stays as it was, and
// the age becomes 20 if none was known. Values other than "1" count as no. Throws on a malformed
// reply; the caller catches.
void ApplyReply(const std::string& message) {
  auto& privacy = KestrovaLocator::userPrivacyData();
  nlohmann::json reply = Engine::ParseLimitedJsonOrDiscarded(message, {.maxBytes = 64 << 10});
  if (!reply.is_object()) throw std::invalid_argument("not a JSON object");
  if (auto value = ReplyValue(reply, "showPersonalized")) privacy.SetCanShowPersonalizedAds(*value == "1");
  if (auto value = ReplyValue(reply, "isEuUser")) privacy.SetEuUser(*value == "1");
  // An age already known is kept, so asking again can change the consent but not the age.
  if (auto value = ReplyValue(reply, "userAge"); value && privacy.userAge == KestrovaLocator::UserPrivacy::UnknownAge)
    privacy.SetUserAge(ParseAge(*value));
}

}  // namespace

KestrovaPlugin* KestrovaPlugin::Instance() {
  // FindService may give null, so asking for the facade before one has registered is answered with
  // null.
  auto* state = Engine::World::Current().FindService<PluginInstance>();
  return state ? state->plugin.Get() : nullptr;
}

void KestrovaPlugin::OnCreate() {
  // The consent dialog is handed this name to reply to, so it must be set before the dialog opens.
  gameObject().SetName(KestrovaAds::GAME_OBJECT_NAME);
  _analyticsManager = Engine::Ref<Analytics::AnalyticsManager>(GetComponent<Analytics::AnalyticsManager>());
  KestrovaLocator::userPrivacyData().GetSaveUserData();
  auto& instance = gameObject().world().Service<PluginInstance>();
  // A duplicate leaves before it registers as host, subscribes or opens a dialog, so the first
  // facade keeps its role.
  if (instance.plugin.Get() && instance.plugin.Get() != this) {
    Engine::Destroy(&gameObject());
    return;
  }
  instance.plugin = Engine::Ref<KestrovaPlugin>(this);
  AdsHost::Set(this);  // the networks report rewards, impressions and dismissals here
  RegisterMessage(Consent::OnPolicyCheckerClosed, &KestrovaPlugin::OnPolicyCheckerClosed);
  if (_preInited) return;
  _preInited = true;
  // Both subscriptions must exist before TryShowPolicyDialog below, which raises the event
  // immediately when the age is known.
  loadNextSceneHandler = OnGdprDialogClosed.Add([this] { LoadNextScene(); });
  initHandler = OnGdprDialogClosed.Add([this] { Init(); });
  newUserHandler = setNewUser.Add([this](bool isNewUser, bool allowPersonalized) {
    // Whatever the caller passes, a player who may not consent gets no personalised analytics.
    bool allowed = allowPersonalized && KestrovaLocator::userPrivacyData().AllowsPersonalized();
    if (_analyticsManager) _analyticsManager->SetDelayedValues(isNewUser, allowed);
  });
  // Comes before the consent step because that step may load the next scene straight away, and
  // this object has to outlive the change.
  Engine::MarkSurvivesSceneLoads(&gameObject());
  TryShowPolicyDialog();
}

void KestrovaPlugin::TryShowPolicyDialog() {
  if (KestrovaLocator::userPrivacyData().userAge != KestrovaLocator::UserPrivacy::UnknownAge) {
    OnGdprDialogClosed.Raise();
    return;
  }
  // Saved before the dialog opens and cleared by the reply, so if the game quits in between the
  // stored value stays 1.
  SetSavedNeedGdprRequest(true);
  OpenConsentDialog();
}

void KestrovaPlugin::OpenConsentDialog() {
  Engine::NativeBridge::CallStatic(Consent::Class, Consent::ShowDialog,
                                   {NativeContract::CurrentActivity, false, false, SettingsSDK::GetPolicyUrl(), false,
                                    gameObject().GetName(), Consent::OnPolicyCheckerClosed});
}

void KestrovaPlugin::ShowPrivacyChoices() {
  if (!CanShowPrivacyChoices()) return;
  // Set before the native call, so further requests are ignored until a reply clears it.
  askingAgain = true;
  OpenConsentDialog();
}

void KestrovaPlugin::OnPolicyCheckerClosed(const std::string& message) {
  try {
    ApplyReply(message);
  } catch (const std::exception& e) {
    Engine::Log::Warning("Consent reply cannot be read ({}): {}", e.what(), NativePayload::ForLog(message));
  }
  // Reached for an unreadable reply too: the step still ends, and the game is not left waiting on
  // the dialog.
  SetSavedNeedGdprRequest(false);
  askingAgain = false;
  // After start-up every answer is a change: the networks hear it at once. The first answer
  // reaches them through Init.
  if (_inited) ApplyPrivacyChoice();
  // After start-up this finds Init already done and, where a scene was to follow, that scene
  // already requested, so neither happens twice.
  OnGdprDialogClosed.Raise();
}

void KestrovaPlugin::SetSavedNeedGdprRequest(bool value) {
  Engine::PlayerPrefs::SetInt(NeedGdprRequestKey, value ? 1 : 0);
  Engine::PlayerPrefs::Save();
}

void KestrovaPlugin::LoadNextScene() {
  // The step can end more than once (a repeated native reply, the age dialog again): only the
  // first end moves the game on.
  if (!loadsNextScene || nextSceneRequested) return;
  nextSceneRequested = true;
  // With three scenes in the build, active index 0 loads scene 1, while index 2 gives 3, which is
  // past the end, so nothing loads.
  int next = Engine::SceneManager::GetActiveScene().buildIndex + 1;
  if (next < Engine::SceneManager::sceneCountInBuildSettings()) Engine::SceneManager::LoadScene(next);
}

void KestrovaPlugin::Init() {
  if (_inited) return;
  _kestrovaAds = GetComponent<KestrovaAds>();
  if (!_kestrovaAds) _kestrovaAds = gameObject().AddComponent<KestrovaAds>();
  auto& privacy = KestrovaLocator::userPrivacyData();
  // Covers a reply without a usable age. The default of 14 is below the 16 needed for personalised
  // use, so even a player who agreed gets none.
  if (privacy.userAge == KestrovaLocator::UserPrivacy::UnknownAge) privacy.SetUserAge(DefaultAge);
  FillAdQueues();
  _adsManager = std::make_unique<AdsManager>(InterstitialMinimalDelay, NativeMinimalShowRate);
  _inited = true;
  FillAnalyticsQueue();
  if (_analyticsManager) {
    bool allowed = privacy.AllowsPersonalized();
    _analyticsManager->SetValues(allowed);
    // Every wrapper, the publisher's own among them, follows the stored answer from the start.
    _analyticsManager->SetOptOut(allowed);
    // The networks now know the player's choice; what waited for it may go (or is dropped).
    _analyticsManager->SetConsentStepOver(true);
  }
}

void KestrovaPlugin::ApplyPrivacyChoice() {
  bool allowed = KestrovaLocator::userPrivacyData().AllowsPersonalized();
  TellAdNetworks(allowed);
  // Collection follows consent to personalised use, as at start-up.
  if (_analyticsManager) _analyticsManager->SetOptOut(allowed);
}

void KestrovaPlugin::TellAdNetworks(bool allowed) {
  IMediationService& mediation = MediationLocator::Current();
  if (allowed)
    mediation.GrantConsent();
  else
    mediation.RevokeConsent();
  if (KestrovaAds* bridge = _kestrovaAds ? _kestrovaAds : GetComponent<KestrovaAds>()) bridge->SetPersonalized(allowed);
}

void KestrovaPlugin::FillAdQueues() {
  using AdTypes = SettingsSDK::AdTypes;
  for (AdNetwork network : SettingsSDK::GetInterstitialToInitList()) {
    std::string name = AdNetworkKey(network);
    // A network whose key contains "kestrovaads" is looked up under one shared token name; another
    // key gets a suffix, so "abc" looks for "abc_interstitial". Networks with an empty token are
    // not queued.
    std::string token = name.find("kestrovaads") != std::string::npos ? "kestrova_token" : name + "_interstitial";
    if (!IDChecker::KestrovaIDChecker::GetTokenByName(token).empty())
      SettingsSDK::AddToAdsNetworkQueue(AdTypes::Interstitial, network);
  }
  for (AdNetwork network : SettingsSDK::GetRewardedToInitList())
    if (!IDChecker::KestrovaIDChecker::GetTokenByName(AdNetworkKey(network) + "_rewarded").empty())
      SettingsSDK::AddToAdsNetworkQueue(AdTypes::Rewarded, network);
  for (AdNetwork network : SettingsSDK::GetBannerToInitList())
    if (!IDChecker::KestrovaIDChecker::GetTokenByName(AdNetworkKey(network) + "_banner").empty())
      SettingsSDK::AddToAdsNetworkQueue(AdTypes::Banner, network);
}

void KestrovaPlugin::FillAnalyticsQueue() {
  for (AnalyticsNetwork network : SettingsSDK::GetAnalyticsToInitList()) {
    // The publisher's own network is queued without a token; the others need one.
    if (network == AnalyticsNetwork::Kestrova ||
        !IDChecker::KestrovaIDChecker::GetTokenByName(Analytics::AnalyticsNetworkKey(network)).empty())
      SettingsSDK::AddToAnalyticsNetworkQueue(network);
  }
}

bool KestrovaPlugin::IsInterstitialLoaded() { return _adsManager && _adsManager->IsInterstitialLoaded(); }
bool KestrovaPlugin::IsRewardedVideoLoaded() { return _adsManager && _adsManager->IsRewardedVideoLoaded(); }
bool KestrovaPlugin::IsRewardedVideoShowing() { return _adsManager && _adsManager->IsRewardedVideoShowing(); }
void KestrovaPlugin::DisableAds() {
  if (_adsManager) _adsManager->DisableInterstitialAds();
}
void KestrovaPlugin::ShowInterstitial() {
  if (_adsManager) _adsManager->ShowInterstitial();
}
void KestrovaPlugin::ShowRewardedVideoAd(Action onWatchCompleted, Action onClose) {
  if (_adsManager) _adsManager->ShowRewarded(std::move(onWatchCompleted), std::move(onClose));
}

void KestrovaPlugin::SetOptOut(bool allowCollectData) {
  // Any opt-out call withdraws consent to personalised ads, whatever it allows otherwise.
  KestrovaLocator::userPrivacyData().SetCanShowPersonalizedAds(false);
  // Before Init only the stored consent changes. Afterwards SetOptOut(true) still revokes consent
  // at the ad networks, while analytics receives true.
  if (_inited) TellAdNetworks(false);
  if (_analyticsManager) _analyticsManager->SetOptOut(allowCollectData);
}

void KestrovaPlugin::SetUserNew(bool isNewUser, bool allowPersonalized) {
  // Stored before the event is raised, so subscribers reading isNewAppsFlyerUser see the new
  // value. They receive allowPersonalized as passed; only the handler from OnCreate narrows it.
  newAppsFlyerUser = isNewUser;
  setNewUser.Raise(isNewUser, allowPersonalized);
}

void KestrovaPlugin::ExecuteWithDelay(float delay, Action callback) {
  if (!callback) return;
  // The lambda captures nothing on purpose: its parameters are kept in the coroutine frame,
  // whereas captures would die with the temporary lambda before the wait ends.
  StartRoutine([](float seconds, Action run) -> Engine::Routine {
    co_await Engine::WaitSeconds{seconds};
    run();
  }(delay, std::move(callback)));
}

std::string KestrovaPlugin::GetUserIds() {
  // Before Init the cached pointer is null, so the component is looked up; without one the result
  // is empty.
  KestrovaAds* bridge = _kestrovaAds ? _kestrovaAds : GetComponent<KestrovaAds>();
  return bridge ? bridge->GetUserIds() : "";
}

void KestrovaPlugin::CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName,
                                                double revenue, const std::string& currency, const std::string& title,
                                                const std::string& fullJson) {
  Engine::Log::Info("Impression: {} on {}, revenue {} {} ({})", NativePayload::ForLog(format),
                    NativePayload::ForLog(networkName), revenue, NativePayload::ForLog(currency), title);
  // Subscribers get the full JSON; the analytics manager gets only format, revenue, currency and
  // title.
  impressionTracked.Raise(format, networkName, revenue, currency, title, fullJson);
  if (_analyticsManager) _analyticsManager->ImpressionLevelTrackRevenue(format, revenue, currency, title);
}

void KestrovaPlugin::OnUpdate() {
  if (_adsManager) _adsManager->OnUpdate();
  OnUpdateEvent.Raise();
}

void KestrovaPlugin::OnDestroy() {
  // Only the remembered facade withdraws the host, so a duplicate's destruction does not cut the
  // live one off from the networks.
  if (KestrovaPlugin::Instance() == this) AdsHost::Set(nullptr);
  _adsManager.reset();
  OnGdprDialogClosed.Remove(loadNextSceneHandler);
  OnGdprDialogClosed.Remove(initHandler);
  impressionTracked.Clear();
  interstitialDismissed.Clear();
  rewardReceived.Clear();
  // Also drops the handler OnCreate added, which is why newUserHandler has no Remove of its own.
  setNewUser.Clear();
  unused.Clear();
}

}  // namespace Kestrova
