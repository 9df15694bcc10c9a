#pragma once
// The SDK's network lists: the default lists of networks to start (what start-up may put in the
// queues) and the live queues start-up fills from them once the tokens say a network is usable.
// The state is per world, so each test world starts from the defaults.
//
//   for (AdNetwork n : SettingsSDK::GetInterstitialToInitList())
//     if (token of n is set) SettingsSDK::AddToAdsNetworkQueue(SettingsSDK::AdTypes::Interstitial, n);
//   const auto* queue = SettingsSDK::GetAdsNetworksQueue(SettingsSDK::AdTypes::Interstitial);
//
// Ad queues hold each network once; analytics queues allow duplicates.
#include <map>
#include <string>
#include <vector>

#include "game/sdk/networks/AdNetwork.h"
#include "game/sdk/networks/AnalyticsNetwork.h"

namespace Kestrova {

class SettingsSDK {
 public:
  using AnalyticsNetwork = Analytics::AnalyticsNetwork;

  enum class AdTypes { Interstitial = 0, Rewarded = 1, Banner = 2 };
  enum class Platforms { GooglePlayFree = 0, GooglePlayPaid = 1, Amazon = 2, AppStore = 3 };

  struct PreferencesPlatform {
    std::vector<AdNetwork> interstitialNetworksQueue;
    std::vector<AdNetwork> rewardedNetworksQueue;
    std::vector<AdNetwork> bannerNetworksQueue;
    std::vector<AnalyticsNetwork> analyticsNetworksQueue;
  };

  static constexpr const char* PATH_ID_SETTINGS_ASSET = "Kestrova/Ads/Resources/KestrovaIDSettings";

  // Settings of the privacy-policy address (see GetPolicyUrl).
  static constexpr const char* ApplicationIdentifierSetting = "application_identifier";
  static constexpr const char* DefaultApplicationIdentifier = "com.kestrova.lawnslide";
  static constexpr const char* PolicyUrlsSetting = "policy_urls";
  static constexpr const char* PolicyUrlSetting = "policy_url";
  // Empty: the game's own notice, shipped with it (a publisher that hosts its own sets an address).
  static constexpr const char* DefaultPolicyUrl = "";

  // The default lists: Interstitial → [Mopub, KestrovaAds], Rewarded → [Mopub], Banner → [Mopub];
  // "analytics" → [Amplitude, Kestrova]. Changeable before start-up reads them.
  static std::map<AdTypes, std::vector<AdNetwork>>& PreferencesAdsSdks();
  static std::map<std::string, std::vector<AnalyticsNetwork>>& PreferencesAnalyticsSdks();

  // The live queue of that type; null for a value outside AdTypes.
  static std::vector<AdNetwork>* GetAdsNetworksQueue(AdTypes type);
  // Appends unless the network is already in the queue.
  static void AddToAdsNetworkQueue(AdTypes type, AdNetwork network);

  static std::vector<AnalyticsNetwork>& GetAnalyticsNetworksQueue();
  static std::vector<AnalyticsNetwork>& GetAnalyticsDelayedNetworksQueue();
  // Append, duplicates allowed.
  static void AddToAnalyticsNetworkQueue(AnalyticsNetwork network);
  static void AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork network);
  // Remove the first occurrence, if any.
  static void RemoveFromAnalyticsNetworkQueue(AnalyticsNetwork network);
  static void RemoveFromDelayedAnalyticsNetworkQueue(AnalyticsNetwork network);

  static std::vector<AnalyticsNetwork> GetAnalyticsToInitList();
  static std::vector<AdNetwork> GetInterstitialToInitList();
  static std::vector<AdNetwork> GetRewardedToInitList();
  static std::vector<AdNetwork> GetBannerToInitList();

  // The privacy-policy address for this application: the entry of the settings table
  // "policy_urls" (application-identifier prefix → address) whose prefix is the longest that
  // starts the setting "application_identifier"; without one the setting "policy_url".
  static std::string GetPolicyUrl();

  // Kept for the settings asset's shape; nothing reads it.
  PreferencesPlatform PreferenceGpFree;
};

}  // namespace Kestrova
