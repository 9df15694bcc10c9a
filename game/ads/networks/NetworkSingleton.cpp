/*
 * Finds an adapter's interface for one ad format by a run-time cast and falls back to the shared
 * dummy adapter.
 */
#include "game/ads/networks/NetworkSingleton.h"

#include "game/ads/networks/DummyNetwork.h"
#include "game/ads/networks/NetworksFactory.h"

namespace Kestrova {

namespace {
template <class Side>
Side& SideOf(NetworkSingleton* network) {
  // The format interfaces are not bases of NetworkSingleton, so a static_cast would not compile
  // here.
  if (auto* side = dynamic_cast<Side*>(network)) return *side;
  return NetworksFactory::GetDummy();
}
}  // namespace

INetworkInterstitial& NetworkSingleton::GetInterstitial() { return SideOf<INetworkInterstitial>(this); }
INetworkRewarded& NetworkSingleton::GetRewarded() { return SideOf<INetworkRewarded>(this); }
INetworkNative& NetworkSingleton::GetNative() { return SideOf<INetworkNative>(this); }

}  // namespace Kestrova
