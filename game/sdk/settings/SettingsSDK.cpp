#include "game/sdk/settings/SettingsSDK.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/foundation/settings/Settings.h"

namespace Kestrova {

namespace {

using AnalyticsNetwork = Analytics::AnalyticsNetwork;

struct SdkState {
  std::map<SettingsSDK::AdTypes, std::vector<AdNetwork>> preferencesAdsSdks{
      {SettingsSDK::AdTypes::Interstitial, {AdNetwork::Mopub, AdNetwork::KestrovaAds}},
      {SettingsSDK::AdTypes::Rewarded, {AdNetwork::Mopub}},
      {SettingsSDK::AdTypes::Banner, {AdNetwork::Mopub}},
  };
  std::map<std::string, std::vector<AnalyticsNetwork>> preferencesAnalyticsSdks{
      {"analytics", {AnalyticsNetwork::Amplitude, AnalyticsNetwork::Kestrova}},
  };
  std::vector<AdNetwork> existsInterstitialNetworksQueue;
  std::vector<AdNetwork> existsRewardedNetworksQueue;
  std::vector<AdNetwork> existsBannerNetworksQueue;
  std::vector<AnalyticsNetwork> existsAnalyticsNetworksQueue;
  std::vector<AnalyticsNetwork> delayedAnalyticsNetworksQueue;
};

SdkState& CurrentSdkState() { return Engine::World::Current().Service<SdkState>(); }

template <class T>
void RemoveFirst(std::vector<T>& list, T value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

std::vector<AdNetwork> AdsToInit(SettingsSDK::AdTypes type) {
  auto& lists = CurrentSdkState().preferencesAdsSdks;
  auto it = lists.find(type);
  return it == lists.end() ? std::vector<AdNetwork>{} : it->second;
}

}  // namespace

std::map<SettingsSDK::AdTypes, std::vector<AdNetwork>>& SettingsSDK::PreferencesAdsSdks() {
  return CurrentSdkState().preferencesAdsSdks;
}

std::map<std::string, std::vector<AnalyticsNetwork>>& SettingsSDK::PreferencesAnalyticsSdks() {
  return CurrentSdkState().preferencesAnalyticsSdks;
}

std::vector<AdNetwork>* SettingsSDK::GetAdsNetworksQueue(AdTypes type) {
  SdkState& state = CurrentSdkState();
  switch (type) {
    case AdTypes::Interstitial:
      return &state.existsInterstitialNetworksQueue;
    case AdTypes::Rewarded:
      return &state.existsRewardedNetworksQueue;
    case AdTypes::Banner:
      return &state.existsBannerNetworksQueue;
  }
  return nullptr;
}

void SettingsSDK::AddToAdsNetworkQueue(AdTypes type, AdNetwork network) {
  std::vector<AdNetwork>* queue = GetAdsNetworksQueue(type);
  if (queue && std::find(queue->begin(), queue->end(), network) == queue->end()) queue->push_back(network);
}

std::vector<AnalyticsNetwork>& SettingsSDK::GetAnalyticsNetworksQueue() {
  return CurrentSdkState().existsAnalyticsNetworksQueue;
}
std::vector<AnalyticsNetwork>& SettingsSDK::GetAnalyticsDelayedNetworksQueue() {
  return CurrentSdkState().delayedAnalyticsNetworksQueue;
}

void SettingsSDK::AddToAnalyticsNetworkQueue(AnalyticsNetwork network) {
  CurrentSdkState().existsAnalyticsNetworksQueue.push_back(network);
}
void SettingsSDK::AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork network) {
  CurrentSdkState().delayedAnalyticsNetworksQueue.push_back(network);
}
void SettingsSDK::RemoveFromAnalyticsNetworkQueue(AnalyticsNetwork network) {
  RemoveFirst(CurrentSdkState().existsAnalyticsNetworksQueue, network);
}
void SettingsSDK::RemoveFromDelayedAnalyticsNetworkQueue(AnalyticsNetwork network) {
  RemoveFirst(CurrentSdkState().delayedAnalyticsNetworksQueue, network);
}

std::vector<AnalyticsNetwork> SettingsSDK::GetAnalyticsToInitList() {
  auto& lists = CurrentSdkState().preferencesAnalyticsSdks;
  auto it = lists.find("analytics");
  return it == lists.end() ? std::vector<AnalyticsNetwork>{} : it->second;
}

std::vector<AdNetwork> SettingsSDK::GetInterstitialToInitList() { return AdsToInit(AdTypes::Interstitial); }
std::vector<AdNetwork> SettingsSDK::GetRewardedToInitList() { return AdsToInit(AdTypes::Rewarded); }
std::vector<AdNetwork> SettingsSDK::GetBannerToInitList() { return AdsToInit(AdTypes::Banner); }

std::string SettingsSDK::GetPolicyUrl() {
  std::string application = Utilities::Settings::GetString(ApplicationIdentifierSetting, DefaultApplicationIdentifier);
  nlohmann::json table = Utilities::Settings::GetObject(PolicyUrlsSetting, nlohmann::json::object());
  std::string best;
  std::size_t bestLength = 0;
  for (const auto& [prefix, address] : table.items()) {
    if (!address.is_string()) {
      Engine::Log::Error("Setting \"{}\": the entry for \"{}\" is not a text; it is skipped", PolicyUrlsSetting,
                         prefix);
      continue;
    }
    bool matches = application.starts_with(prefix);
    if (matches && (best.empty() || prefix.size() > bestLength)) {
      best = address.get<std::string>();
      bestLength = prefix.size();
    }
  }
  return best.empty() ? Utilities::Settings::GetString(PolicyUrlSetting, DefaultPolicyUrl) : best;
}

}  // namespace Kestrova
