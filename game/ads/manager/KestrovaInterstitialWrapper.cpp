/*
 * Turns the queue into one adapter per distinct network, then answers readiness and shows by
 * walking the queue and looking each adapter up. The adapters are the factory's shared ones, held
 * here by plain pointer.
 */
#include "game/ads/manager/KestrovaInterstitialWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ads/networks/NetworksFactory.h"

namespace Kestrova {

KestrovaInterstitialWrapper::KestrovaInterstitialWrapper(const std::vector<AdNetwork>& queue) : networksQueue(queue) {
  for (AdNetwork network : queue) {
    // A queue of A, B, A inits A and B once each, while networksQueue still holds all three
    // entries.
    if (SideOf(network)) continue;
    NetworkSingleton& adapter = NetworksFactory::GetWrapperFor(network);
    adapter.GetInterstitial().OnInitInterstitial();
    networkWrappers.emplace_back(network, &adapter);
  }
}

INetworkInterstitial* KestrovaInterstitialWrapper::SideOf(AdNetwork network) const {
  for (const auto& [key, adapter] : networkWrappers)
    if (key == network) return &adapter->GetInterstitial();
  return nullptr;
}

void KestrovaInterstitialWrapper::Load() {
  for (const auto& [network, adapter] : networkWrappers) adapter->GetInterstitial().OnBeginLoadInterstitial();
}

bool KestrovaInterstitialWrapper::IsLoaded() {
  return std::any_of(networksQueue.begin(), networksQueue.end(), [this](AdNetwork network) {
    INetworkInterstitial* side = SideOf(network);
    return side && side->IsInterstitialReady();
  });
}

bool KestrovaInterstitialWrapper::Show() {
  if (!IsLoaded()) return false;
  // A network that is not ready is passed over so that a later one gets its turn; the first show
  // ends the walk.
  for (AdNetwork network : networksQueue)
    if (TryShowNetwork(network)) return true;
  return false;
}

bool KestrovaInterstitialWrapper::TryShowNetwork(AdNetwork network) {
  INetworkInterstitial* side = SideOf(network);
  if (!side || !side->IsInterstitialReady()) return false;
  Engine::Log::Info("Show {} interstitial", AdNetworkName(network));
  side->ShowInterstitial();
  return true;
}

}  // namespace Kestrova
