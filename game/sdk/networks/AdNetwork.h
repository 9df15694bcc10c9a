#pragma once
// The ad networks the SDK knows. The numbers are used in settings lists; the lower-case name finds
// a network's tokens ("mopub" + "_interstitial" → "mopub_interstitial").
#include <string>
#include <string_view>

namespace Kestrova {

enum class AdNetwork {
  KestrovaAds = 0,
  Admob = 1,
  EngineAds = 2,
  Vungle = 3,
  Adcolony = 4,
  Tapjoy = 5,
  Facebook = 6,
  Applovin = 7,
  Chartboost = 8,
  None = 9,
  IronSource = 10,
  AppNext = 11,
  Mopub = 12,
  Dummy = 13,
};

// The format an ad is shown in (no operation reads it).
enum class AdPlacement { Interstitial = 0, Rewarded = 1, Banner = 2, Native = 3 };

// "KestrovaAds"; the number's text for a value outside the enumeration.
std::string AdNetworkName(AdNetwork network);
// "kestrovaads".
std::string AdNetworkKey(AdNetwork network);

}  // namespace Kestrova
