#pragma once
// One shared adapter per ad network, made on first request (per world, so each test world starts
// fresh): Mopub → MopubNetwork, KestrovaAds → KestrovaNetwork, every other network → DummyNetwork.
#include "game/ads/Networks/NetworkSingleton.h"
#include "game/sdk/Networks/AdNetwork.h"

namespace Kestrova {

class DummyNetwork;

class NetworksFactory {
 public:
  static NetworkSingleton& GetWrapperFor(AdNetwork network);
  static DummyNetwork& GetDummy();
};

}  // namespace Kestrova
