#include "platform/server/ServerModules.h"

#include "platform/server/AnalyticsEndpoint.h"
#include "platform/server/CurrencyEndpoint.h"
#include "platform/server/PlacementPriceEndpoint.h"
#include "platform/server/StaticSite.h"
#include "platform/server/TimeEndpoint.h"

namespace LocalServices {

// Add a new endpoint group here: one line, its code in its own files.
std::vector<std::unique_ptr<ServerModule>> MakeServerModules() {
  std::vector<std::unique_ptr<ServerModule>> modules;
  modules.push_back(std::make_unique<TimeEndpoint>());
  modules.push_back(std::make_unique<CurrencyEndpoint>());
  modules.push_back(std::make_unique<PlacementPriceEndpoint>());
  modules.push_back(std::make_unique<AnalyticsEndpoint>());
  // Last: its catch-all GET must not shadow the endpoints above.
  modules.push_back(std::make_unique<StaticSite>());
  return modules;
}

}  // namespace LocalServices
