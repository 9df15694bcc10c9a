/*
 * Passes events to the KestrovaAds bridge, with Bridge() as the one gate for all of them: it
 * yields null before a successful Init and while collection is refused. The map form is flattened
 * and then sent as a two-string event.
 */
#include "game/analytics/KestrovaAnalytics.h"

#include "engine/core/World.h"
#include "game/sdk/bridge/KestrovaAds.h"

namespace Kestrova::Analytics {

void KestrovaAnalytics::Init(bool allowPersonalized, bool /*isNewUser*/) {
  // Makes repeated calls harmless once a bridge is held. If none was found, the reference stays
  // empty and a later Init searches again.
  if (_kestrovaAdsObject.Get()) return;
  KestrovaAds* bridge = Engine::World::Current().FindObjectOfType<KestrovaAds>();
  if (!bridge) return;
  _kestrovaAdsObject = bridge;
  bridge->Init("", allowPersonalized);
}

// Evaluated for every event, so a change of permission applies from the next event without another
// Init.
KestrovaAds* KestrovaAnalytics::Bridge() const { return collectDataAvailable ? _kestrovaAdsObject.Get() : nullptr; }

void KestrovaAnalytics::SendEvent(const std::string& p1) {
  if (KestrovaAds* bridge = Bridge()) bridge->SendEvent(p1);
}

void KestrovaAnalytics::SendEvent(const std::string& p1, const AnalyticsMap& properties) {
  SendEvent(p1, FlattenMap(properties));
}

void KestrovaAnalytics::SendEvent(const std::string& p1, const std::string& p2) {
  if (KestrovaAds* bridge = Bridge()) bridge->SendEvent(p1, p2);
}

void KestrovaAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3) {
  if (KestrovaAds* bridge = Bridge()) bridge->SendEvent(p1, p2, p3);
}

void KestrovaAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                  const std::string& p4) {
  if (KestrovaAds* bridge = Bridge()) bridge->SendEvent(p1, p2, p3, p4);
}

void KestrovaAnalytics::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                  const std::string& p4, const std::string& p5) {
  if (KestrovaAds* bridge = Bridge()) bridge->SendEvent(p1, p2, p3, p4, p5);
}

std::string KestrovaAnalytics::FlattenMap(const AnalyticsMap& properties) {
  std::string text;
  for (const auto& [key, value] : properties) {
    // dump() would put quotes around a string, so strings are taken raw. {count: 3, name: "ab", x:
    // null} gives "count: 3; name: ab; x: ; ".
    std::string shown = value.is_null() ? "" : value.is_string() ? value.get<std::string>() : value.dump();
    text.append(key).append(": ").append(shown).append("; ");
  }
  return text;
}

}  // namespace Kestrova::Analytics
