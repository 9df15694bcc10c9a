/*
 * Connects the ads manager to the mediation service, keeping a loading and a loaded flag per
 * format that the service's events update. OnInitInterstitial starts the service through Init;
 * once it reports ready, OnSdkInitialized registers the formats enabled by then and sends the
 * first requests. After that, a closed or expired ad leads to a new request at once and a failed
 * one after a delay. Rewarded outcomes also take a second path, on the service's thread, through a
 * callback record with its own lock.
 */
#include "game/ads/networks/MopubNetwork.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/ads/IAdsHost.h"
#include "game/ads/mediation/MediationLocator.h"
#include "game/sdk/IDChecker/KestrovaIDChecker.h"
#include "game/sdk/native/NativePayload.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace Kestrova {

namespace {

using IDChecker::KestrovaIDChecker;
using IDChecker::TokenType;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold for non-ASCII bytes.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Outside text (error messages) goes to the log as one clean line.
std::string Clean(const std::string& text) { return NativePayload::ForLog(text); }

}  // namespace

MopubNetwork::MopubNetwork() = default;

IMediationService& MopubNetwork::Service() { return MediationLocator::Current(); }

// --- Interstitial ---------------------------------------------------------------------------

void MopubNetwork::OnInitInterstitial() {
  interstitialAdUnit = KestrovaIDChecker::GetTokenByType(TokenType::Mopub_interstitial);
  // An empty token switches the format off: Init is not called from here and LoadInterstitial
  // returns at once.
  isInterstitialEnabled = !interstitialAdUnit.empty();
  isInterstitialLoading = false;
  if (isInterstitialEnabled) Init(interstitialAdUnit);
}

// Only subscribes; the requests themselves come from OnSdkInitialized and the event handlers.
void MopubNetwork::OnBeginLoadInterstitial() { SubscribeInterstitialHandlers(Service()); }

void MopubNetwork::LoadInterstitial() {
  // The loading flag allows one outstanding request at a time; the loaded and failed events clear
  // it.
  if (!isInterstitialEnabled || isInterstitialLoading) return;
  // From here until the next loaded event IsInterstitialReady answers false, so a dismissed or
  // expired ad is not offered again.
  isInterstitialLoaded = false;
  isInterstitialLoading = true;
  Service().RequestInterstitialAd(interstitialAdUnit, "");
  Engine::Log::Info("{} interstitial ads begin to load...", ClassName);
}

void MopubNetwork::LoadInterstitialIfNotLoaded() {
  // An ad may have arrived while a retry was waiting; calling LoadInterstitial directly would
  // discard it by clearing the loaded flag.
  if (!isInterstitialLoaded) LoadInterstitial();
}

bool MopubNetwork::IsInterstitialReady() {
  Engine::Log::Debug("{} IsInterstitialReady", ClassName);  // asked every time an ad might show
  return isInterstitialLoaded;
}

void MopubNetwork::ShowInterstitial() {
  Engine::Log::Info("{} interstitial show...", ClassName);
  // The loaded flag stays true while the ad is on screen; it drops when the dismissal handler
  // calls LoadInterstitial.
  Service().ShowInterstitialAd(interstitialAdUnit);
}

void MopubNetwork::SubscribeInterstitialHandlers(IMediationService& service) {
  // The handlers stay subscribed, so a second set would report each dismissal to the host twice.
  if (interstitialHandlersSubscribed) return;
  interstitialHandlersSubscribed = true;
  service.InterstitialFailedEvent.Add(
      [this](const std::string& unit, const std::string& error) { OnInterstitialFailed(unit, error); });
  service.InterstitialLoadedEvent.Add([this](const std::string& unit) {
    // The event carries the ad unit id and may concern another unit, which must not change this
    // adapter's flags.
    if (unit != interstitialAdUnit) return;
    isInterstitialLoading = false;
    isInterstitialLoaded = true;
    Engine::Log::Info("{} interstitial ads loaded...", ClassName);
  });
  service.InterstitialExpiredEvent.Add([this](const std::string& unit) {
    if (unit == interstitialAdUnit) LoadInterstitial();
  });
  service.InterstitialDismissedEvent.Add([this](const std::string& unit) {
    if (unit != interstitialAdUnit) return;
    // Requested before the host is told, so the dismissed ad no longer counts as ready when the
    // host reacts.
    LoadInterstitial();
    AdsHost::Current().CallOnInterstitialDismissedEvent();
  });
}

void MopubNetwork::OnInterstitialFailed(const std::string& unit, const std::string& error) {
  if (unit != interstitialAdUnit) return;
  // Cleared before the retry is scheduled, or LoadInterstitial would take the failed request for
  // one still running and return.
  isInterstitialLoading = false;
  // Each failure schedules one more try, with no limit on their number.
  AdsHost::Current().ExecuteWithDelay(RetryDelaySeconds, [this] { LoadInterstitialIfNotLoaded(); });
  Engine::Log::Warning("{} interstitial ads failed to load... {}", ClassName, Clean(error));
}

// --- Rewarded -------------------------------------------------------------------------------

void MopubNetwork::OnInitRewarded(Action onComplete, Action onClose) {
  rewardedAdUnit = KestrovaIDChecker::GetTokenByType(TokenType::Mopub_rewarded);
  {
    // The outcome listener reads this record on the service's thread, so the callbacks and the
    // unit they belong to change together under the lock.
    std::lock_guard guard(rewardedCallbacks->lock);
    rewardedCallbacks->onComplete = std::move(onComplete);
    rewardedCallbacks->onClose = std::move(onClose);
    rewardedCallbacks->adUnit = rewardedAdUnit;
  }
  isRewardedEnabled = !rewardedAdUnit.empty();
  isRewardedLoading = false;
}

void MopubNetwork::OnBeginLoadRewarded() { SubscribeRewardedHandlers(Service()); }

void MopubNetwork::LoadRewarded() {
  if (!isRewardedEnabled || isRewardedLoading) return;
  isRewardedLoaded = false;
  isRewardedLoading = true;
  RewardedVideoRequest request;
  // The other fields keep their defaults, so the coordinates of 99999 go out as "not given".
  request.AdUnitId = rewardedAdUnit;
  Service().RequestRewardedVideo(request);
  Engine::Log::Info("{} rewarded ads begin to load...", ClassName);
}

void MopubNetwork::LoadRewardedIfNotLoaded() {
  if (!isRewardedLoaded) LoadRewarded();
}

void MopubNetwork::ShowRewarded() {
  Engine::Log::Info("{} rewarded show...", ClassName);
  Service().ShowRewardedVideo(rewardedAdUnit);
}

void MopubNetwork::SubscribeRewardedHandlers(IMediationService& service) {
  // One subscription is enough even when OnInitRewarded runs again: the listener looks up the
  // current callbacks in the shared record at each outcome.
  if (rewardedHandlersSubscribed) return;
  rewardedHandlersSubscribed = true;
  // On the service's thread: only the shared callbacks are touched, never the adapter.
  std::shared_ptr<RewardedCallbacks> shared = rewardedCallbacks;
  // The captured shared_ptr keeps the record alive for as long as the listener exists. The member
  // pointer selects the completion or the close callback.
  auto runIfOwn = [shared](const std::string& unit, Action RewardedCallbacks::*which) {
    Action callback;
    {
      std::lock_guard guard(shared->lock);
      if (unit != shared->adUnit) return;
      // Copied so the call happens after the lock is released; a callback that led back to
      // OnInitRewarded would otherwise block on the same mutex.
      callback = (*shared).*which;
    }
    if (callback) callback();
  };
  service.AddRewardedOutcomeListener(
      {[runIfOwn](const std::string& unit) { runIfOwn(unit, &RewardedCallbacks::onComplete); },
       [runIfOwn](const std::string& unit) { runIfOwn(unit, &RewardedCallbacks::onClose); }});

  service.RewardedVideoFailedEvent.Add(
      [this](const std::string& unit, const std::string& error) { OnRewardedFailed(unit, error); });
  service.RewardedVideoLoadedEvent.Add([this](const std::string& unit) {
    if (unit != rewardedAdUnit) return;
    isRewardedLoaded = true;
    isRewardedLoading = false;
    Engine::Log::Info("{} rewarded ads loaded...", ClassName);
  });
  service.RewardedVideoExpiredEvent.Add([this](const std::string& unit) {
    if (unit == rewardedAdUnit) LoadRewarded();
  });
  // The close callback already ran on the service's thread, before this event was queued.
  service.RewardedVideoClosedEvent.Add([this](const std::string& unit) {
    // The watched video is used up, so the next one is requested whether or not a reward was
    // granted.
    if (unit == rewardedAdUnit) LoadRewarded();
  });
  // Likewise the completion callback.
  service.RewardedVideoReceivedRewardEvent.Add([this](const std::string& unit, const std::string&, float) {
    if (unit != rewardedAdUnit) return;
    Engine::Log::Info("{} rewarded shown...", ClassName);
    AdsHost::Current().CallOnRewardReceived();
  });
}

void MopubNetwork::OnRewardedFailed(const std::string& unit, const std::string& error) {
  if (unit != rewardedAdUnit) return;
  // As with interstitials, the flag must drop before the delayed retry can send a request.
  isRewardedLoading = false;
  AdsHost::Current().ExecuteWithDelay(RetryDelaySeconds, [this] { LoadRewardedIfNotLoaded(); });
  Engine::Log::Warning("{} rewarded ads failed to load... {}", ClassName, Clean(error));
}

// --- Start-up and impressions ---------------------------------------------------------------

void MopubNetwork::Init(const std::string& adUnitId) {
  // initStarted covers the time between InitializeSdk and its answer, when isInited is still
  // false.
  if (isInited || initStarted) return;
  initStarted = true;
  MediationConfiguration configuration;
  configuration.AdUnitId = adUnitId;
  configuration.MediatedNetworks = {"AdMob", "EngineAds", "AppLovin", "ironSource", "Facebook"};
  bool personalized = KestrovaLocator::userPrivacyData().AllowsPersonalized();
  configuration.AllowLegitimateInterest = personalized;
  IMediationService& service = Service();
  // Consent is set before InitializeSdk, so the service starts with the player's choice already in
  // place.
  if (personalized)
    service.GrantConsent();
  else
    service.RevokeConsent();
  // Subscribed before the start, so the ready report cannot be missed.
  service.SdkInitializedEvent.Add([this](const std::string&) { OnSdkInitialized(); });
  service.InitializeSdk(configuration);
}

void MopubNetwork::OnSdkInitialized() {
  if (isInited) return;  // a repeated start-up report changes nothing
  IMediationService& service = Service();
  if (isInterstitialEnabled) service.LoadAdUnits(AdPlacement::Interstitial, {interstitialAdUnit});
  if (isRewardedEnabled) service.LoadAdUnits(AdPlacement::Rewarded, {rewardedAdUnit});
  isInited = true;
  // Requests come after LoadAdUnits because units must be registered first. Both calls check their
  // own enabled flag, so a disabled format sends nothing.
  LoadInterstitial();
  LoadRewarded();
  if (!impressionHandlerSubscribed) {
    impressionHandlerSubscribed = true;
    service.ImpressionTrackedEvent.Add(
        [this](const std::string& unit, const ImpressionData& impression) { SetImpressionData(unit, impression); });
  }
}

void MopubNetwork::SetImpressionData(const std::string&, const ImpressionData& impression) {
  // Impressions without a revenue figure are not passed on; a reported revenue of 0 is present and
  // still goes through.
  if (!impression.PublisherRevenue) return;
  // "Rewarded Video" is lowered to "rewarded video", which contains "reward" and gives
  // af_rewarded; "Interstitial", or a format without that text, gives af_interstitial.
  std::string title =
      Lower(impression.AdUnitFormat).find("reward") != std::string::npos ? "af_rewarded" : "af_interstitial";
  AdsHost::Current().CallOnImpressionDataUpdate(impression.AdUnitFormat, impression.NetworkName,
                                                *impression.PublisherRevenue, impression.Currency, title,
                                                impression.JsonRepresentation());
}

}  // namespace Kestrova
