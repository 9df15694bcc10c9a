#pragma once
// The names of the configuration tokens. A token is looked up by the lower-case text of its name
// ("Mopub_interstitial" → "mopub_interstitial"), so the configuration must write keys in lower case.
#include <optional>
#include <string>
#include <string_view>

namespace Kestrova::IDChecker {

enum class TokenType {
  Amplitude = 0,
  Kochava_appGUID_Editor = 1,
  Kochava_appGUID_iOS = 2,
  Kochava_appGUID_Android = 3,
  Kochava_appGUID_WindowsPC = 4,
  Kochava_appGUID_Linux = 5,
  Kochava_appGUID_WebGL = 6,
  Kochava_partnerName = 7,
  AdMob_Banner = 8,
  AdMob_Interstitial = 9,
  AdMob_Rewarded = 10,
  EngineAdsId = 11,
  Kestrova_Token = 12,
  Adcolony_app_id = 13,
  Adcolony_interstitial = 14,
  Adcolony_rewarded = 15,
  Vungle_app_id = 16,
  Vungle_interstitial = 17,
  Vungle_rewarded = 18,
  Facebook_app_id = 19,
  Facebook_banner = 20,
  Facebook_interstitial = 21,
  Chartboost_app_id = 22,
  Chartboost_app_secret = 23,
  App_version = 24,
  Queue_interstitial = 25,
  Queue_banner = 26,
  Queue_rewarded = 27,
  Tapjoy_app_id = 28,
  Tapjoy_rewarded_id = 29,
  Ironsource_appkey = 30,
  Appnext_interstitial_id = 31,
  Appnext_rewarded_id = 32,
  Queue_rewarded_for_fill = 33,
  Queue_interstitial_for_fill = 34,
  Queue_banner_for_fill = 35,
  Queue_native = 36,
  AdMob_Native = 37,
  Admob_app_id = 38,
  Mopub_interstitial = 39,
  Mopub_rewarded = 40,
  Tenjin = 41,
  AppsFlyer_key = 42,
  AppsFlyer_dev = 43,
};

inline constexpr int TokenTypeCount = 44;

// "Mopub_interstitial"; "" for a value outside the enumeration.
std::string_view TokenTypeName(TokenType type);
// "mopub_interstitial": the key the configuration holds the token under.
std::string TokenKey(TokenType type);
// The type of an exact name ("Mopub_interstitial"), if there is one.
std::optional<TokenType> TokenTypeFromName(std::string_view name);

// ASCII lower case, as keys are compared.
std::string ToLowerAscii(std::string_view text);

}  // namespace Kestrova::IDChecker
