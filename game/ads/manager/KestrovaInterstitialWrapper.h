#pragma once
// The interstitial format of the ads manager: an ordered queue of networks (duplicates kept) and
// one adapter per distinct network. Show() asks the networks in queue order and shows the first
// ready one.
#include <utility>
#include <vector>

#include "game/ads/networks/NetworkSingleton.h"
#include "game/sdk/networks/AdNetwork.h"

namespace Kestrova {

class KestrovaInterstitialWrapper {
 public:
  // Inits the interstitial side of each distinct network of the queue, in order.
  explicit KestrovaInterstitialWrapper(const std::vector<AdNetwork>& queue);

  // Each adapter begins loading.
  void Load();
  // Some network of the queue has an interstitial ready.
  bool IsLoaded();
  // Shows the first ready interstitial in queue order; false when none was shown.
  bool Show();
  bool TryShowNetwork(AdNetwork network);

  const std::vector<AdNetwork>& NetworksQueue() const { return networksQueue; }

 private:
  INetworkInterstitial* SideOf(AdNetwork network) const;

  std::vector<std::pair<AdNetwork, NetworkSingleton*>> networkWrappers;  // in the order first seen
  std::vector<AdNetwork> networksQueue;
};

}  // namespace Kestrova
