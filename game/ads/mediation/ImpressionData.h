#pragma once
// One impression as the ad-mediation service reports it: which ad unit, format and network showed
// the ad, and what it earned the publisher when the service knows that.
#include <optional>
#include <string>

namespace Kestrova {

struct ImpressionData {
  std::string AdUnitId;
  std::string AdUnitName;
  std::string AdUnitFormat;  // "Interstitial", "Rewarded Video"
  std::string NetworkName;
  std::string Currency;                    // "USD"
  std::string Precision;                   // "estimated", "publisher_defined", …
  std::optional<double> PublisherRevenue;  // absent when the service has no figure

  // The whole record as a JSON object (what the service itself would pass on).
  std::string JsonRepresentation() const;
};

}  // namespace Kestrova
