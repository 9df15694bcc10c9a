/*
 * Routes each analytics call to entries of `wrappers` by one of two tests: AnswersFor(target) for
 * calls that name a network, or type == Amplitude for session, user-property, milestone and forced
 * map calls. String calls are packed into a Strings vector, pass through SendTargeted or
 * ToAmplitudeWrappers, and are unpacked by SendStrings into the overload with the same number of
 * strings; map calls go to the wrapper directly. SetValues and SetDelayedValues fill the list with
 * pointers to the factory's shared wrappers, which it does not own. SetOptOut records the choice
 * in collectionRefused, which KeepRefusal reads after a later Init.
 */
#include "game/analytics/AnalyticsManager.h"

#include <algorithm>

#include "game/analytics/AmplitudeService.h"
#include "game/analytics/AnalyticsFactory.h"
#include "game/sdk/settings/SettingsSDK.h"

namespace Kestrova::Analytics {

void AnalyticsManager::SetValues(bool allowPersonalized) {
  // A copy: moving AppsFlyer may grow a queue while this runs.
  const std::vector<AnalyticsNetwork> queue = SettingsSDK::GetAnalyticsNetworksQueue();
  // With the queue {Amplitude, AppsFlyer}, the Amplitude wrapper is started and listed here, while
  // AppsFlyer is only put on the delayed queue.
  for (AnalyticsNetwork network : queue) {
    // The lookup has an effect of its own: the factory's wrapper remembers the network, and
    // AnswersFor depends on that. It therefore happens even for AppsFlyer.
    AbstractAnalytics& wrapper = AnalyticsFactory::GetWrapperFor(network);
    // AppsFlyer waits for SetDelayedValues, which can give Init the real new-user flag; the
    // wrappers started here get false for it.
    if (network == AnalyticsNetwork::AppsFlyer) {
      SettingsSDK::AddToDelayedAnalyticsNetworkQueue(AnalyticsNetwork::AppsFlyer);
      continue;
    }
    // A wrapper whose Init leaves the initialised flag alone, such as KestrovaAnalytics, is
    // initialised again on each call and has to tolerate that.
    if (!wrapper.isInited()) {
      wrapper.Init(allowPersonalized, false);
      KeepRefusal(wrapper);
    }
    // Networks without a wrapper of their own share the dummy, so without this test two of them
    // would list it twice and double its events.
    if (!Contains(wrapper)) wrappers.push_back(&wrapper);
  }
}

void AnalyticsManager::SetDelayedValues(bool isNewUser, bool allowPersonalized) {
  const std::vector<AnalyticsNetwork> queue = SettingsSDK::GetAnalyticsDelayedNetworksQueue();
  for (AnalyticsNetwork network : queue) {
    AbstractAnalytics& wrapper = AnalyticsFactory::GetWrapperFor(network);
    // Membership is tested before Init, the reverse of SetValues: a wrapper that is already listed
    // is not started again and does not get isNewUser. The lookup above has still registered the
    // network with it.
    if (Contains(wrapper)) continue;
    wrappers.push_back(&wrapper);
    if (!wrapper.isInited()) {
      wrapper.Init(allowPersonalized, isNewUser);
      KeepRefusal(wrapper);
    }
  }
}

void AnalyticsManager::SetOptOut(bool allowCollectData) {
  collectionRefused = !allowCollectData;
  // The queue's wrappers and those that joined through the delayed queue, each told once.
  std::vector<AbstractAnalytics*> told;
  // Wrappers are compared by address, so one that serves several networks, or is both queued and
  // listed, gets a single call.
  auto tell = [&](AbstractAnalytics& wrapper) {
    if (std::find(told.begin(), told.end(), &wrapper) != told.end()) return;
    told.push_back(&wrapper);
    wrapper.SetCollectDataAvailable(allowCollectData);
  };
  // Walking the live queue lets a choice made before SetValues reach wrappers that are not listed
  // yet. A wrapper found only through the delayed queue gets a refusal from KeepRefusal when it
  // starts.
  for (AnalyticsNetwork network : SettingsSDK::GetAnalyticsNetworksQueue())
    tell(AnalyticsFactory::GetWrapperFor(network));
  for (AbstractAnalytics* wrapper : wrappers) tell(*wrapper);
}

void AnalyticsManager::KeepRefusal(AbstractAnalytics& wrapper) {
  // Only a refusal is passed on; when collection is allowed the wrapper keeps the state it started
  // with.
  if (collectionRefused) wrapper.SetCollectDataAvailable(false);
}

// Goes to the Amplitude service itself rather than through the list, so it takes effect even while
// the list is empty.
void AnalyticsManager::SetConsentStepOver(bool over) { AmplitudeService::Instance().SetConsentStepOver(over); }

void AnalyticsManager::SessionStart(const AnalyticsMap& dict) {
  // Sent as an ordinary map event under a fixed name, not through the wrapper's own SessionStart.
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->type == AnalyticsNetwork::Amplitude) wrapper->SendEvent("Session_Start", dict);
}

void AnalyticsManager::SetUserProperties(const AnalyticsMap& dict) {
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->type == AnalyticsNetwork::Amplitude) wrapper->SetUserProperties(dict);
}

bool AnalyticsManager::Contains(const AbstractAnalytics& wrapper) const {
  return std::find(wrappers.begin(), wrappers.end(), &wrapper) != wrappers.end();
}

void AnalyticsManager::SendStrings(AbstractAnalytics& wrapper, const Strings& s) {
  // The number of strings picks the overload: {"a", "b"} becomes SendEvent("a", "b"). An empty
  // list, or one of more than five, sends nothing.
  switch (s.size()) {
    case 1:
      return wrapper.SendEvent(s[0]);
    case 2:
      return wrapper.SendEvent(s[0], s[1]);
    case 3:
      return wrapper.SendEvent(s[0], s[1], s[2]);
    case 4:
      return wrapper.SendEvent(s[0], s[1], s[2], s[3]);
    case 5:
      return wrapper.SendEvent(s[0], s[1], s[2], s[3], s[4]);
    default:
      return;
  }
}

void AnalyticsManager::SendTargeted(const Strings& strings, AnalyticsNetwork target) {
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->AnswersFor(target)) SendStrings(*wrapper, strings);
}

void AnalyticsManager::SendTargeted(const Strings& strings, const Targets& targets) {
  // Each target makes its own pass over the list, so two different targets answered by the same
  // wrapper give it the event twice. An empty target list sends nothing.
  for (AnalyticsNetwork target : targets) SendTargeted(strings, target);
}

void AnalyticsManager::ToAmplitudeWrappers(const Strings& strings) {
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->type == AnalyticsNetwork::Amplitude) SendStrings(*wrapper, strings);
}

// A map does not fit in Strings, so this form repeats the AnswersFor loop instead of using
// SendTargeted.
void AnalyticsManager::SendEvent(const std::string& name, const AnalyticsMap& dict, AnalyticsNetwork target) {
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->AnswersFor(target)) wrapper->SendEvent(name, dict);
}

void AnalyticsManager::SendEvent(const std::string& name, const AnalyticsMap& dict, const Targets& targets) {
  for (AnalyticsNetwork target : targets) SendEvent(name, dict, target);
}

// The braces build the Strings vector, and its length decides which wrapper overload SendStrings
// calls. A new form with more than five strings would also need a new case there.
void AnalyticsManager::SendEvent(const std::string& p1, AnalyticsNetwork t) { SendTargeted({p1}, t); }
void AnalyticsManager::SendEvent(const std::string& p1, const Targets& t) { SendTargeted({p1}, t); }
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, AnalyticsNetwork t) {
  SendTargeted({p1, p2}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const Targets& t) {
  SendTargeted({p1, p2}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 const Targets& t) {
  SendTargeted({p1, p2, p3}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 const std::string& p4, AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3, p4}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 const std::string& p4, const Targets& t) {
  SendTargeted({p1, p2, p3, p4}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 const std::string& p4, const std::string& p5, AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3, p4, p5}, t);
}
void AnalyticsManager::SendEvent(const std::string& p1, const std::string& p2, const std::string& p3,
                                 const std::string& p4, const std::string& p5, const Targets& t) {
  SendTargeted({p1, p2, p3, p4, p5}, t);
}

// Takes no target and selects by wrapper type, unlike the forced string forms below, which go
// through SendTargeted and respect the target.
void AnalyticsManager::SendEventForced(const std::string& name, const AnalyticsMap& dict) {
  for (AbstractAnalytics* wrapper : wrappers)
    if (wrapper->type == AnalyticsNetwork::Amplitude) wrapper->SendEvent(name, dict);
}

void AnalyticsManager::SendEventForced(const std::string& p1, AnalyticsNetwork t) { SendTargeted({p1}, t); }
void AnalyticsManager::SendEventForced(const std::string& p1, const Targets& t) { SendTargeted({p1}, t); }
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, AnalyticsNetwork t) {
  SendTargeted({p1, p2}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const Targets& t) {
  SendTargeted({p1, p2}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       const Targets& t) {
  SendTargeted({p1, p2, p3}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       const std::string& p4, AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3, p4}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       const std::string& p4, const Targets& t) {
  SendTargeted({p1, p2, p3, p4}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       const std::string& p4, const std::string& p5, AnalyticsNetwork t) {
  SendTargeted({p1, p2, p3, p4, p5}, t);
}
void AnalyticsManager::SendEventForced(const std::string& p1, const std::string& p2, const std::string& p3,
                                       const std::string& p4, const std::string& p5, const Targets& t) {
  SendTargeted({p1, p2, p3, p4, p5}, t);
}

// The level is part of the event name, not a property: LevelReached(7) sends the single string
// "ReachLevel_7", so each level is a separate event.
void AnalyticsManager::LevelReached(int levelIndex) {
  ToAmplitudeWrappers({"ReachLevel_" + std::to_string(levelIndex)});
}
void AnalyticsManager::RewardRequested(const std::string& rewardType) {
  ToAmplitudeWrappers({"RequestReward_" + rewardType});
}
void AnalyticsManager::RewardReceived(const std::string& rewardType) {
  ToAmplitudeWrappers({"ReceiveReward_" + rewardType});
}
// The space in the prefix is part of the name that is sent.
void AnalyticsManager::NewCreatureWasOpened(const std::string& creatureInfo) {
  ToAmplitudeWrappers({"Open creature_" + creatureInfo});
}

}  // namespace Kestrova::Analytics
