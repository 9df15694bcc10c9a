/*
 * Picks the adapter for a network and builds it on first request, keeping it in a world service so
 * that later requests in that world get the same object.
 */
#include "game/ads/networks/NetworksFactory.h"

#include <memory>

#include "engine/core/World.h"
#include "game/ads/networks/DummyNetwork.h"
#include "game/ads/networks/KestrovaNetwork.h"
#include "game/ads/networks/MopubNetwork.h"

namespace Kestrova {

namespace {

// Owns the adapters: a reference handed out by the factory is valid only while this service object
// lives.
struct Instances {
  std::unique_ptr<DummyNetwork> instanceDummyNetwork;
  std::unique_ptr<KestrovaNetwork> instanceKestrovaAds;
  std::unique_ptr<MopubNetwork> instanceMopubNetwork;
};

Instances& Current() { return Engine::World::Current().Service<Instances>(); }

template <class T>
T& Shared(std::unique_ptr<T>& slot) {
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

}  // namespace

NetworkSingleton& NetworksFactory::GetWrapperFor(AdNetwork network) {
  switch (network) {
    case AdNetwork::Mopub:
      return Shared(Current().instanceMopubNetwork);
    case AdNetwork::KestrovaAds:
      return Shared(Current().instanceKestrovaAds);
    default:
      return GetDummy();
  }
}

DummyNetwork& NetworksFactory::GetDummy() { return Shared(Current().instanceDummyNetwork); }

}  // namespace Kestrova
