#pragma once
// Impression-level revenue tracking as the mediation service reports it. Nothing implements it yet;
// it is kept so adapters have one shape to follow.
#include <string>

namespace Kestrova::Analytics {

class ILRDMopub {
 public:
  virtual ~ILRDMopub() = default;
  virtual void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                            const std::string& category = "impression") = 0;
  virtual void TrackPurchase(const std::string& productId, const std::string& currencyCode, double unitPrice,
                             const std::string& receipt, const std::string& signature) = 0;
  virtual void OnRewardedWatched() = 0;
};

}  // namespace Kestrova::Analytics
