#include "game/ads/mediation/IMediationService.h"

#include <algorithm>

namespace Kestrova {

Engine::SubscriptionId IMediationService::AddRewardedOutcomeListener(RewardedOutcomeListener listener) {
  std::lock_guard guard(listenersLock);
  listeners.emplace_back(++lastListenerId, std::move(listener));
  return lastListenerId;
}

void IMediationService::RemoveRewardedOutcomeListener(Engine::SubscriptionId id) {
  std::lock_guard guard(listenersLock);
  std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
}

// The lock is held while the listeners run, so one removed on another thread is never called
// after its removal returned. Listeners must not add or remove listeners.
void IMediationService::NotifyRewardGranted(const std::string& adUnitId) const {
  std::lock_guard guard(listenersLock);
  for (const auto& [id, listener] : listeners)
    if (listener.OnRewardGranted) listener.OnRewardGranted(adUnitId);
}

void IMediationService::NotifyRewardedClosed(const std::string& adUnitId) const {
  std::lock_guard guard(listenersLock);
  for (const auto& [id, listener] : listeners)
    if (listener.OnClosed) listener.OnClosed(adUnitId);
}

}  // namespace Kestrova
