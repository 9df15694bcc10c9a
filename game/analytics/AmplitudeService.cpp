#include "game/analytics/AmplitudeService.h"

#include "engine/core/World.h"

namespace Kestrova::Analytics {
namespace {

// Keeps no state, so one static instance can serve every world. Settings given to it, such as an
// opt-out, are not replayed to a client installed later.
class NoAmplitudeService final : public IAmplitudeService {
 public:
  void Initialize(const std::string&) override {}
  void SetOptOut(bool) override {}
  void SetLogging(bool) override {}
  void SetConsentStepOver(bool) override {}
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, const AnalyticsMap&) override {}
  void LogRevenue(const std::string&, int, double) override {}
  void SetUserProperties(const AnalyticsMap&) override {}
};

struct InstalledService {
  IAmplitudeService* service = nullptr;
};

}  // namespace

IAmplitudeService& AmplitudeService::Instance() {
  static NoAmplitudeService none;
  IAmplitudeService* installed = Engine::World::Current().Service<InstalledService>().service;
  return installed ? *installed : none;
}

void AmplitudeService::Install(Engine::World& world, IAmplitudeService* service) {
  world.Service<InstalledService>().service = service;
}

// Clears the slot only for its present holder: after Install(A), Install(B), Uninstall(A), client
// B stays installed.
void AmplitudeService::Uninstall(Engine::World& world, const IAmplitudeService* service) {
  if (auto* slot = world.FindService<InstalledService>(); slot && slot->service == service) slot->service = nullptr;
}

}  // namespace Kestrova::Analytics
