#pragma once
// AbstractAnalytics: one analytics service as the analytics manager sees it. Each wrapper turns the
// common calls into the calls of its service; every operation does nothing unless a wrapper says
// otherwise.
//
// Targeting: `type` is the network a targeted event must name to reach the wrapper. The factory
// leaves it at the enumeration's first value, Amplitude, on every wrapper, so an event for the
// default target reaches every wrapper in the manager's list. A wrapper also answers for each
// network the factory made it for (its `madeFor` set), so an event addressed to, say, Kestrova
// reaches the publisher's wrapper instead of no wrapper at all.
#include <set>
#include <string>

#include "game/analytics/AnalyticsMap.h"
#include "game/sdk/networks/AnalyticsNetwork.h"

namespace Kestrova::Analytics {

class AbstractAnalytics {
 public:
  virtual ~AbstractAnalytics() = default;

  virtual void Init(bool allowPersonalized, bool isNewUser = false) = 0;
  virtual void GetStatus() {}
  virtual void SetCollectDataAvailable(bool /*isAvailable*/) {}
  virtual void SessionStart(const AnalyticsMap& /*dict*/) {}
  virtual void SetUserProperties(const AnalyticsMap& /*dict*/) {}
  virtual void SetCustomerUserID(const std::string& /*id*/) {}
  virtual void SendEvent(const std::string& p1) = 0;
  virtual void SendEvent(const std::string& p1, const AnalyticsMap& properties) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                         const std::string& p4) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                         const std::string& p5) = 0;

  bool isInited() const { return inited; }
  void SetIsInited(bool value) { inited = value; }

  AnalyticsNetwork type = AnalyticsNetwork::Amplitude;

  // Whether an event addressed to target reaches this wrapper.
  bool AnswersFor(AnalyticsNetwork target) const { return target == type || madeFor.contains(target); }
  void AddMadeFor(AnalyticsNetwork network) { madeFor.insert(network); }

 private:
  bool inited = false;
  std::set<AnalyticsNetwork> madeFor;
};

}  // namespace Kestrova::Analytics
