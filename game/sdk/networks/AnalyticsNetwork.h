#pragma once
// The analytics services the SDK knows. The numbers are used in settings lists and event targets;
// the lower-case name finds a service's token ("amplitude").
#include <string>

namespace Kestrova::Analytics {

enum class AnalyticsNetwork {
  Amplitude = 0,
  AppsFlyer = 1,
  Facebook = 2,
  Kochava = 3,
  EngineAnalytics = 4,
  Kestrova = 5,
  Tenjin = 6,
  Dummy = 7,
};

// "Amplitude"; the number's text for a value outside the enumeration.
std::string AnalyticsNetworkName(AnalyticsNetwork network);
// "amplitude".
std::string AnalyticsNetworkKey(AnalyticsNetwork network);

}  // namespace Kestrova::Analytics
