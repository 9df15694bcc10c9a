/*
 * Declares the calls through which game code starts analytics, sets consent and reports events,
 * without depending on the wrappers behind them. Set-up comes first: SetValues, then
 * SetDelayedValues once it is known whether the user is new, since events reach only wrappers that
 * have joined by then. Events take either a property map or one to five strings, and go to one
 * target or to a list of targets. The milestone calls at the end take no target, because the
 * implementation chooses the wrappers itself.
 */
#pragma once
// What the SDK facade asks of the analytics manager. Targeted forms reach the wrappers that answer
// for the target (AbstractAnalytics::AnswersFor); forms with a list of targets send once per entry,
// in order, so a target listed twice receives the event twice.
#include <string>
#include <vector>

#include "game/analytics/AnalyticsMap.h"
#include "game/sdk/networks/AnalyticsNetwork.h"

namespace Kestrova::Analytics {

class IAnalyticsManager {
 public:
  using Targets = std::vector<AnalyticsNetwork>;
  // Used when a caller names no target. Default arguments of virtual functions come from the
  // static type of the call, so overrides must repeat the same default or the target would depend
  // on the pointer type used.
  static constexpr AnalyticsNetwork Default = AnalyticsNetwork::Amplitude;

  // Virtual, so that deleting an implementation through this interface runs its own destructor.
  virtual ~IAnalyticsManager() = default;

  // AnalyticsManager implements this as an empty call.
  virtual void GetStatus() = 0;
  // allowPersonalized is handed to the Init of each wrapper started here; wrappers already
  // initialised do not see it.
  virtual void SetValues(bool allowPersonalized) = 0;
  // Separate from SetValues because isNewUser may be known only later, and the wrappers started
  // here receive it in Init.
  virtual void SetDelayedValues(bool isNewUser, bool allowPersonalized) = 0;
  // The argument is the permission, not the opt-out: false stops collection and true allows it
  // again.
  virtual void SetOptOut(bool allowCollectData) = 0;
  // The consent gate of the analytics client: nothing is sent before this is set.
  virtual void SetConsentStepOver(bool over) = 0;
  virtual void SessionStart(const AnalyticsMap& dict) = 0;
  virtual void SetUserProperties(const AnalyticsMap& dict) = 0;
  // AnalyticsManager ignores the ID.
  virtual void SetCustomerUserID(const std::string& id, AnalyticsNetwork targetNetwork) = 0;

  // AnalyticsMap is a type of its own, so a string as second argument selects a string form and
  // not this one.
  virtual void SendEvent(const std::string& name, const AnalyticsMap& dict, AnalyticsNetwork target = Default) = 0;
  virtual void SendEvent(const std::string& name, const AnalyticsMap& dict, const Targets& targets) = 0;
  virtual void SendEvent(const std::string& p1, AnalyticsNetwork target = Default) = 0;
  // An empty list reaches nobody; it does not fall back to Default.
  virtual void SendEvent(const std::string& p1, const Targets& targets) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, AnalyticsNetwork target = Default) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const Targets& targets) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                         AnalyticsNetwork target = Default) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                         const Targets& targets) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                         AnalyticsNetwork target = Default) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                         const Targets& targets) = 0;
  // Five strings is the longest form, matching the largest SendEvent overload of the wrappers.
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                         const std::string& p5, AnalyticsNetwork target = Default) = 0;
  virtual void SendEvent(const std::string& p1, const std::string& p2, const std::string& p3, const std::string& p4,
                         const std::string& p5, const Targets& targets) = 0;

  // The same as SendEvent, except the map form, which goes to the Amplitude wrappers.
  virtual void SendEventForced(const std::string& name, const AnalyticsMap& dict) = 0;
  // As the default target is Amplitude, a call without a target reaches the wrappers that answer
  // for it.
  virtual void SendEventForced(const std::string& p1, AnalyticsNetwork target = Default) = 0;
  virtual void SendEventForced(const std::string& p1, const Targets& targets) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, AnalyticsNetwork target = Default) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const Targets& targets) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               AnalyticsNetwork target = Default) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               const Targets& targets) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, AnalyticsNetwork target = Default) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, const Targets& targets) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, const std::string& p5, AnalyticsNetwork target = Default) = 0;
  virtual void SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4, const std::string& p5, const Targets& targets) = 0;

  // The milestone calls build one event name from a fixed prefix and the argument, and send it
  // without properties.
  virtual void LevelReached(int levelIndex) = 0;
  virtual void RewardRequested(const std::string& rewardType) = 0;
  virtual void RewardReceived(const std::string& rewardType) = 0;
  virtual void NewCreatureWasOpened(const std::string& creatureInfo) = 0;
  // Only category has a default, so title must be given. AnalyticsManager drops the call.
  virtual void ImpressionLevelTrackRevenue(const std::string& item, double revenue, const std::string& currency,
                                           const std::string& title, const std::string& category = "impression") = 0;
};

}  // namespace Kestrova::Analytics
