/*
 * Maps token values to their names and lookup keys, and exact names back to values. Everything
 * rests on one table indexed by the enumeration's number. The lower-casing helper at the end keeps
 * no state, and the network names build their keys with it too.
 */
#include "game/sdk/IDChecker/TokenType.h"

#include <array>

namespace Kestrova::IDChecker {

namespace {

// Entry i names the value numbered i, so a new token needs the same position here as in the
// enumeration, with TokenTypeCount raised to match. A list shorter than the count still compiles
// and leaves empty names at its end.
constexpr std::array<std::string_view, TokenTypeCount> kNames{
    "Amplitude",
    "Kochava_appGUID_Editor",
    "Kochava_appGUID_iOS",
    "Kochava_appGUID_Android",
    "Kochava_appGUID_WindowsPC",
    "Kochava_appGUID_Linux",
    "Kochava_appGUID_WebGL",
    "Kochava_partnerName",
    "AdMob_Banner",
    "AdMob_Interstitial",
    "AdMob_Rewarded",
    "EngineAdsId",
    "Kestrova_Token",
    "Adcolony_app_id",
    "Adcolony_interstitial",
    "Adcolony_rewarded",
    "Vungle_app_id",
    "Vungle_interstitial",
    "Vungle_rewarded",
    "Facebook_app_id",
    "Facebook_banner",
    "Facebook_interstitial",
    "Chartboost_app_id",
    "Chartboost_app_secret",
    "App_version",
    "Queue_interstitial",
    "Queue_banner",
    "Queue_rewarded",
    "Tapjoy_app_id",
    "Tapjoy_rewarded_id",
    "Ironsource_appkey",
    "Appnext_interstitial_id",
    "Appnext_rewarded_id",
    "Queue_rewarded_for_fill",
    "Queue_interstitial_for_fill",
    "Queue_banner_for_fill",
    "Queue_native",
    "AdMob_Native",
    "Admob_app_id",
    "Mopub_interstitial",
    "Mopub_rewarded",
    "Tenjin",
    "AppsFlyer_key",
    "AppsFlyer_dev",
};

}  // namespace

std::string_view TokenTypeName(TokenType type) {
  auto index = static_cast<int>(type);
  // An enum class can hold any int through a cast, so the range is checked before indexing;
  // TokenKey then gives "" as well.
  if (index < 0 || index >= TokenTypeCount) return {};
  return kNames[static_cast<std::size_t>(index)];
}

std::string TokenKey(TokenType type) { return ToLowerAscii(TokenTypeName(type)); }

// Case counts: "Mopub_interstitial" gives the value 39, while its key "mopub_interstitial" finds
// nothing.
std::optional<TokenType> TokenTypeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<TokenType>(i);
  return std::nullopt;
}

// Independent of the locale: only A to Z change, and the bytes of UTF-8 letters pass through. 'M'
// becomes 77 - 65 + 97 = 109, 'm'.
std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace Kestrova::IDChecker
