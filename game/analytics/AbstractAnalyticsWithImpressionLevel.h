#pragma once
// A wrapper that can also be told of ad revenue, purchases and watched rewarded videos.
#include <map>
#include <string>

#include "game/analytics/AbstractAnalytics.h"

namespace Kestrova::Analytics {

class AbstractAnalyticsWithImpressionLevel : public AbstractAnalytics {
 public:
  virtual void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                            const std::string& title = "af_interstitial",
                            const std::string& category = "impression") = 0;
  virtual void TrackPurchase(const std::string& /*productId*/, const std::string& /*currencyCode*/,
                             double /*unitPrice*/, const std::string& /*receipt*/, const std::string& /*signature*/) {}
  virtual void OnRewardedWatched(const std::string& /*eventName*/,
                                 const std::map<std::string, std::string>& /*eventValues*/) {}
};

}  // namespace Kestrova::Analytics
