#pragma once
// The wrapper of the analytics vendor's client (AmplitudeService). Events with extra strings carry
// them as the properties "parameter 1" … "parameter 4"; sessions are only the explicit event
// "Session_Start" (the client tracks no sessions of its own).
#include <string>

#include "game/analytics/AbstractAnalyticsWithImpressionLevel.h"

namespace Kestrova::Analytics {

class AmplitudeAnalytics final : public AbstractAnalyticsWithImpressionLevel {
 public:
  // Starts the client with the configured "amplitude" token: opted out unless personalised use is
  // allowed, its own logging off. An empty token leaves the wrapper uninitialised; so does a
  // client that fails to start (the failure goes no further than the log).
  void Init(bool allowPersonalized, bool isNewUser = false) override;
  void SetCollectDataAvailable(bool isAvailable) override;
  void SessionStart(const AnalyticsMap& dict) override;
  void SendEvent(const std::string& p1) override;
  void SendEvent(const std::string& p1, const AnalyticsMap& properties) override;
  void SendEvent(const std::string& p1, const std::string& p2) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5) override;
  // Revenue of one unit priced `revenue` under the product id `title`; the other values stay here.
  void TrackRevenue(const std::string& item, double revenue, const std::string& currency,
                    const std::string& title = "af_revenue", const std::string& category = "impression") override;

  // The properties of an event with extra strings: "parameter 1" = first, and so on.
  static AnalyticsMap ParameterProperties(std::initializer_list<std::string> parameters);
};

}  // namespace Kestrova::Analytics
