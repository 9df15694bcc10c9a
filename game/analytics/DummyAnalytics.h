#pragma once
// The placeholder wrapper for every network without a wrapper of its own: one log line per call
// ("Analytics sendEvent name, p2, p3"), nothing sent anywhere.
#include <string>

#include "game/analytics/AbstractAnalytics.h"

namespace Kestrova::Analytics {

class DummyAnalytics final : public AbstractAnalytics {
 public:
  void Init(bool allowPersonalized, bool isNewUser = false) override;
  void SessionStart(const AnalyticsMap& dict) override;
  void SetUserProperties(const AnalyticsMap& dict) override;
  void SetCustomerUserID(const std::string& id) override;
  void SendEvent(const std::string& p1) override;
  void SendEvent(const std::string& p1, const AnalyticsMap& properties) override;
  void SendEvent(const std::string& p1, const std::string& p2) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5) override;
};

}  // namespace Kestrova::Analytics
