#pragma once
// One shared adapter per ad network, made on first request (per world, so each test world starts
// fresh): Mopub → MopubNetwork, KestrovaAds → KestrovaNetwork, every other network → DummyNetwork.
#include "game/ads/networks/NetworkSingleton.h"
#include "game/sdk/networks/AdNetwork.h"

namespace Kestrova {

class DummyNetwork;

class NetworksFactory {
 public:
  static NetworkSingleton& GetWrapperFor(AdNetwork network);
  static DummyNetwork& GetDummy();
};

}  // namespace Kestrova
