#pragma once
// AnalyticsManager: fans the game's analytics calls out to its list of network wrappers.
//
// The SDK facade builds the list once its start-up is over: SetValues from the live analytics
// queue, SetDelayedValues from the delayed queue when the new-user flag is known. The list only
// grows and holds each wrapper once; calls made before SetValues reach nobody.
//
// Consent and opt-out: SetConsentStepOver(true) opens the analytics client's gate (nothing is sent
// before). SetOptOut(false) stops collection on every wrapper of the queue and of the list, and
// stays in force for wrappers that join the list later.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/analytics/AbstractAnalytics.h"
#include "game/analytics/IAnalyticsManager.h"

namespace Kestrova::Analytics {

class AnalyticsManager final : public Engine::Component, public IAnalyticsManager {
 public:
  const std::vector<AbstractAnalytics*>& analyticsNetworksWrappers() const { return wrappers; }

  void GetStatus() override {}
  void SetValues(bool allowPersonalized) override;
  void SetDelayedValues(bool isNewUser, bool allowPersonalized) override;
  void SetOptOut(bool allowCollectData) override;
  void SetConsentStepOver(bool over) override;
  void SessionStart(const AnalyticsMap& dict) override;
  void SetUserProperties(const AnalyticsMap& dict) override;
  void SetCustomerUserID(const std::string&, AnalyticsNetwork) override {}

  void SendEvent(const std::string& name, const AnalyticsMap& dict, AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& name, const AnalyticsMap& dict, const Targets& targets) override;
  void SendEvent(const std::string& p1, AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& p1, const Targets& targets) override;
  void SendEvent(const std::string& p1, const std::string& p2, AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& p1, const std::string& p2, const Targets& targets) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                 AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const Targets& targets) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const Targets& targets) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5, AnalyticsNetwork target = Default) override;
  void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                 const std::string& p5, const Targets& targets) override;

  void SendEventForced(const std::string& name, const AnalyticsMap& dict) override;
  void SendEventForced(const std::string& p1, AnalyticsNetwork target = Default) override;
  void SendEventForced(const std::string& p1, const Targets& targets) override;
  void SendEventForced(const std::string& p1, const std::string& p2, AnalyticsNetwork target = Default) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const Targets& targets) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                       AnalyticsNetwork target = Default) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                       const Targets& targets) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                       AnalyticsNetwork target = Default) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                       const Targets& targets) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                       const std::string& p5, AnalyticsNetwork target = Default) override;
  void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                       const std::string& p5, const Targets& targets) override;

  void LevelReached(int levelIndex) override;
  void RewardRequested(const std::string& rewardType) override;
  void RewardReceived(const std::string& rewardType) override;
  void NewCreatureWasOpened(const std::string& creatureInfo) override;
  // Impression revenue is not passed to analytics.
  void ImpressionLevelTrackRevenue(const std::string&, double, const std::string&, const std::string&,
                                   const std::string& = "impression") override {}

 private:
  using Strings = std::vector<std::string>;
  // The wrapper overload that takes as many strings as `strings` holds (one to five).
  static void SendStrings(AbstractAnalytics& wrapper, const Strings& strings);
  void SendTargeted(const Strings& strings, AnalyticsNetwork target);
  void SendTargeted(const Strings& strings, const Targets& targets);
  void ToAmplitudeWrappers(const Strings& strings);
  bool Contains(const AbstractAnalytics& wrapper) const;
  // Re-applies a refusal of data collection to a wrapper that has just started.
  void KeepRefusal(AbstractAnalytics& wrapper);

  std::vector<AbstractAnalytics*> wrappers;
  bool collectionRefused = false;
};

}  // namespace Kestrova::Analytics
