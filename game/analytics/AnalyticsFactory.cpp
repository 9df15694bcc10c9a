/*
 * Builds analytics wrappers on demand and hands out the same instance on each later request. The
 * instances live in a service of the current world, and GetWrapperFor also records on the wrapper
 * which network was asked for, which later decides the targeted events it receives.
 */
#include "game/analytics/AnalyticsFactory.h"

#include <memory>

#include "engine/core/World.h"
#include "game/analytics/AmplitudeAnalytics.h"
#include "game/analytics/DummyAnalytics.h"
#include "game/analytics/KestrovaAnalytics.h"

namespace Kestrova::Analytics {
namespace {

// Owns the wrappers. AnalyticsManager keeps raw pointers to them, so a slot must not be reset or
// replaced once filled.
struct Instances {
  std::unique_ptr<AmplitudeAnalytics> instanceAmplitudeAnalytics;
  std::unique_ptr<KestrovaAnalytics> instanceKestrovaAnalytics;
  std::unique_ptr<DummyAnalytics> instanceDummyAnalytics;
};

Instances& Shared() { return Engine::World::Current().Service<Instances>(); }

template <class T>
T& Ensure(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

}  // namespace

AbstractAnalytics& AnalyticsFactory::GetWrapperFor(AnalyticsNetwork network) {
  Instances& shared = Shared();
  AbstractAnalytics* wrapper = nullptr;
  switch (network) {
    case AnalyticsNetwork::Amplitude:
      wrapper = &Ensure(shared.instanceAmplitudeAnalytics);
      break;
    case AnalyticsNetwork::Kestrova:
      wrapper = &Ensure(shared.instanceKestrovaAnalytics);
      break;
    default:
      wrapper = &Ensure(shared.instanceDummyAnalytics);
      break;
  }
  // Recorded on every request, not just at creation, because the dummy can stand for several
  // networks and must answer for each. Repeats change nothing, as madeFor is a set.
  wrapper->AddMadeFor(network);
  return *wrapper;
}

AbstractAnalytics& AnalyticsFactory::GetDummy() { return Ensure(Shared().instanceDummyAnalytics); }

AbstractAnalyticsWithImpressionLevel* AnalyticsFactory::GetWrapperForImpressionLevel(AnalyticsNetwork) {
  return nullptr;
}

}  // namespace Kestrova::Analytics
