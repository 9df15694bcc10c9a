#include <array>
#include <string_view>

#include "game/sdk/IDChecker/TokenType.h"
#include "game/sdk/networks/AdNetwork.h"
#include "game/sdk/networks/AnalyticsNetwork.h"

namespace {

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value) {
  if (value < 0 || value >= static_cast<int>(N)) return std::to_string(value);
  return std::string(names[static_cast<std::size_t>(value)]);
}

constexpr std::array<std::string_view, 14> kAdNetworks{"KestrovaAds", "Admob",    "EngineAds", "Vungle",     "Adcolony",
                                                       "Tapjoy",      "Facebook", "Applovin",  "Chartboost", "None",
                                                       "IronSource",  "AppNext",  "Mopub",     "Dummy"};

constexpr std::array<std::string_view, 8> kAnalyticsNetworks{"Amplitude",       "AppsFlyer", "Facebook", "Kochava",
                                                             "EngineAnalytics", "Kestrova",  "Tenjin",   "Dummy"};

}  // namespace

namespace Kestrova {

std::string AdNetworkName(AdNetwork network) { return NameOf(kAdNetworks, static_cast<int>(network)); }
std::string AdNetworkKey(AdNetwork network) { return IDChecker::ToLowerAscii(AdNetworkName(network)); }

}  // namespace Kestrova

namespace Kestrova::Analytics {

std::string AnalyticsNetworkName(AnalyticsNetwork network) {
  return NameOf(kAnalyticsNetworks, static_cast<int>(network));
}
std::string AnalyticsNetworkKey(AnalyticsNetwork network) {
  return IDChecker::ToLowerAscii(AnalyticsNetworkName(network));
}

}  // namespace Kestrova::Analytics
