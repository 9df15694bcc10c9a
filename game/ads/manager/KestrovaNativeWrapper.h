#pragma once
// The native-ad format's wrapper, kept for the settings' shape: the ads manager never creates one
// and native ads are not shown on this build.
#include <limits>
#include <vector>

#include "game/ads/networks/NetworkInterfaces.h"
#include "game/sdk/networks/AdNetwork.h"

namespace Kestrova {

class KestrovaNativeWrapper {
 public:
  std::vector<AdNetwork> networksQueue{AdNetwork::KestrovaAds, AdNetwork::Admob};
  float minimalRefreshRate = 0;
  float lastTimeShown = std::numeric_limits<float>::lowest();
  Action lastAction;
};

}  // namespace Kestrova
