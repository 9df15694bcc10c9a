/*
 * Starts ads through the facade and keeps one flag per world that marks a rewarded video as
 * running. ShowReward sets the flag, and either the close callback or a show that never began
 * clears it. Interstitials do not consult it.
 */
#include "game/publisher/ads/AdsWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/publisher/IKestrova.h"
#include "game/sdk/privacy/KestrovaLocator.h"

namespace CoreScripts {

namespace {

struct RewardState {
  bool isRewardShowing = false;
};

RewardState& CurrentRewardState() { return Engine::World::Current().Service<RewardState>(); }

}  // namespace

bool AdsWrapper::isRewardShowing() { return CurrentRewardState().isRewardShowing; }

bool AdsWrapper::IsRewardAvailable() {
  if (CurrentRewardState().isRewardShowing) return false;
  return Kestrova::KestrovaLocator::getPlugin()->IsRewardedVideoLoaded();
}

void AdsWrapper::ShowReward(const Action& successCallback, const Action& closeCallback) {
  if (!IsRewardAvailable()) return;
  // Set before the facade call, so a close reported during that call is not overwritten
  // afterwards.
  CurrentRewardState().isRewardShowing = true;
  Kestrova::IKestrova* plugin = Kestrova::KestrovaLocator::getPlugin();
  plugin->ShowRewardedVideoAd(
      [successCallback] {
        Engine::Log::Info("SuccessCallback");
        if (successCallback) successCallback();
      },
      [closeCallback] {
        Engine::Log::Info("CloseCallback");
        if (closeCallback) closeCallback();
        // Cleared after closeCallback, so a ShowReward made from inside that callback returns
        // without showing anything.
        CurrentRewardState().isRewardShowing = false;
      });
  // A show that started nothing would otherwise keep every later video away for the session.
  if (!plugin->IsRewardedVideoShowing()) CurrentRewardState().isRewardShowing = false;
}

void AdsWrapper::ShowInterstitial() {
  Engine::Log::Debug("Interstitial requested");
  Kestrova::KestrovaLocator::getPlugin()->ShowInterstitial();
}

}  // namespace CoreScripts
