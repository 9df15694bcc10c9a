#pragma once
// MopubReceiver: the table of prices per ad placement and the price of the interstitial and the
// rewarded video that the native mediation side reports as loaded. A persistent singleton
// component on the object "MopubReceiver", which the native side addresses with the messages
// "OnInterstitialLoaded" and "OnRewardedLoaded" (the placement as "ad unit|network").
//
// At creation it merges the text cached in the preferences under PrefsKey, then asks the
// publisher's server once:
//   GET {placement_prices_url, else server_url}/api/getPlacementsPrice/{application_identifier}/google_play
// (both path segments percent-encoded; http or https). An accepted answer is merged and cached
// unchanged; a failed, empty, malformed or hostile one (see PlacementPriceText) leaves table and
// cache as they were. The answer is only ever read as a price table.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/native/MessageReceiver.h"
#include "game/ads/prices/PlacementPrice.h"

namespace Kestrova {

class MopubReceiver final : public Engine::Component, public Engine::MessageReceiver {
 public:
  static constexpr const char* ObjectName = "MopubReceiver";
  static constexpr const char* PrefsKey = "_lastLoadedPrices32525756rdfb33b43b";
  static constexpr const char* OnInterstitialLoadedMethod = "OnInterstitialLoaded";
  static constexpr const char* OnRewardedLoadedMethod = "OnRewardedLoaded";
  static constexpr const char* StorePlatform = "google_play";
  // Settings: the server's base address ("" = the setting server_url) and the time limit in seconds.
  static constexpr const char* PricesUrlSetting = "placement_prices_url";
  static constexpr const char* PricesTimeoutSetting = "placement_prices_timeout";
  static constexpr double DefaultPricesTimeout = 20;
  static constexpr const char* PricesMaxAnswerBytesSetting = "placement_prices_max_answer_bytes";
  static constexpr std::size_t DefaultPricesMaxAnswerBytes = 64 << 10;

  // The one live receiver of the current world, or null.
  static MopubReceiver* instance();

  std::vector<PlacementPrice> Prices;  // the editor's entries until the texts are merged
  std::string InterstitialString;
  std::string RewardedString;
  float InterstitialPrice = 0;
  float RewardedPrice = 0;

  void OnInterstitialLoaded(const std::string& data);
  void OnRewardedLoaded(const std::string& data);
  // Merges a price text; false when it was rejected (then nothing changed).
  bool ParseServerPrices(const std::string& text, bool loadedFromServer);
  Engine::Routine LoadPlacementPrices();

  // The price of the first row for that placement.
  std::optional<float> PriceOf(const std::string& placement) const;
  // The request's address; "" (with an error logged) when the setting is not an http(s) address.
  static std::string PricesAddress();
  static std::string PercentEncode(const std::string& segment);

  bool IsLoadingPrices() const { return loading; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  float PriceOrZero(const std::string& placement) const { return PriceOf(placement).value_or(0.0f); }
  bool loading = false;
};

}  // namespace Kestrova
