#pragma once
// The wrapper of the publisher's own analytics, reached through the native SDK's "logEvent" by the
// bridge component KestrovaAds of the SDK object (found on the first Init). A property map travels
// as one flattened string ("count: 3; "). Without a bridge every call does nothing.
//
// While data collection is not allowed (SetCollectDataAvailable(false), the player's opt-out) events
// are dropped here, so none reaches the native SDK.
#include <string>

#include "engine/core/Object.h"
#include "game/analytics/AbstractAnalytics.h"

namespace Kestrova {
class KestrovaAds;
}

namespace Kestrova::Analytics {

class KestrovaAnalytics final : public AbstractAnalytics {
 public:
  // Finds the bridge when none is known yet and starts the native SDK through it with an empty
  // token. Leaves the initialised flag alone.
  void Init(bool allowPersonalized, bool isNewUser = false) override;
  void SetCollectDataAvailable(bool isAvailable) override { collectDataAvailable = isAvailable; }
  void SendEvent(const std::string& p1) override;
  void SendEvent(const std::string& p1, const AnalyticsMap& properties) override;
  void SendEvent(const std::string& p1, const std::string& p2) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5) override;

  bool CollectDataAvailable() const { return collectDataAvailable; }
  // "key: value; " for each entry in order; an absent (null) value is empty text.
  static std::string FlattenMap(const AnalyticsMap& properties);

 private:
  // The bridge when events may go to it, else null.
  KestrovaAds* Bridge() const;

  Engine::Ref<KestrovaAds> _kestrovaAdsObject;
  bool collectDataAvailable = true;
};

}  // namespace Kestrova::Analytics
