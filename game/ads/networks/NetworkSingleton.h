#pragma once
// The base of every ad-network adapter: hands out the adapter's side for each format, or the
// shared dummy adapter's side when this network has none, so callers never get null.
#include <optional>

#include "game/ads/mediation/ImpressionData.h"
#include "game/ads/networks/NetworkInterfaces.h"

namespace Kestrova {

class NetworkSingleton {
 public:
  virtual ~NetworkSingleton() = default;
  INetworkInterstitial& GetInterstitial();
  INetworkRewarded& GetRewarded();
  INetworkNative& GetNative();
};

class NetworkSingletonWithImpressionLevel : public NetworkSingleton {
 public:
  // The service's impression record; nothing fills it.
  const std::optional<ImpressionData>& impressionData() const { return impression; }

 private:
  std::optional<ImpressionData> impression;
};

}  // namespace Kestrova
