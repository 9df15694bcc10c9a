/*
 * Shows a rewarded ad from the first ready network in the queue and carries its outcome back
 * through a shared callback queue. The constructor hands each network two callbacks that enqueue
 * completion and close there, and OnUpdate runs what has been queued, so the caller's callbacks
 * depend on OnUpdate being called regularly.
 */
#include "game/ads/manager/KestrovaRewardedWrapper.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/networks/NetworksFactory.h"

namespace Kestrova {

KestrovaRewardedWrapper::KestrovaRewardedWrapper(const std::vector<AdNetwork>& queue,
                                                 std::shared_ptr<RewardedCallbackQueue> handOver)
    : networksQueue(queue), callbacks(handOver ? std::move(handOver) : std::make_shared<RewardedCallbackQueue>()) {
  // The networks may call these on their own threads, even after this wrapper is replaced:
  // they hold the hand-over, never the wrapper.
  std::shared_ptr<RewardedCallbackQueue> shared = callbacks;
  for (AdNetwork network : queue) {
    if (SideOf(network)) continue;
    NetworkSingleton& adapter = NetworksFactory::GetWrapperFor(network);
    adapter.GetRewarded().OnInitRewarded([shared] { shared->EnqueueCompletion(); },
                                         [shared] { shared->EnqueueClose(); });
    networkWrappers.emplace_back(network, &adapter);
  }
}

INetworkRewarded* KestrovaRewardedWrapper::SideOf(AdNetwork network) const {
  for (const auto& [key, adapter] : networkWrappers)
    if (key == network) return &adapter->GetRewarded();
  return nullptr;
}

void KestrovaRewardedWrapper::Load() {
  for (const auto& [network, adapter] : networkWrappers) adapter->GetRewarded().OnBeginLoadRewarded();
}

bool KestrovaRewardedWrapper::IsLoaded() {
  // Each distinct network of the queue has one adapter here, so this covers the same networks that
  // Show walks.
  return std::any_of(networkWrappers.begin(), networkWrappers.end(),
                     [](const auto& entry) { return entry.second->GetRewarded().IsRewardedReady(); });
}

void KestrovaRewardedWrapper::Show(Action onComplete, Action onClose) {
  if (IsShowing()) {
    Engine::Log::Warning("Already showing!");
    return;
  }
  // Stored before any network starts, because a report can arrive while ShowRewarded is still
  // running.
  callbacks->SetCallbacks(std::move(onComplete), std::move(onClose));
  for (AdNetwork network : networksQueue)
    if (TryShowNetwork(network)) return;
}

bool KestrovaRewardedWrapper::TryShowNetwork(AdNetwork network) {
  INetworkRewarded* side = SideOf(network);
  if (!side || !side->IsRewardedReady()) return false;
  // Marked before the show: the network may report the end on its own thread before it returns.
  SetIsShowing(true);
  side->ShowRewarded();
  return true;
}

void KestrovaRewardedWrapper::SetIsShowing(bool value) {
  // Restarts the timeout clock for this show; clearing the mark leaves the start time alone.
  if (value) callbacks->startedAt = Engine::Time::unscaledTime();
  callbacks->SetShowing(value);
}

void KestrovaRewardedWrapper::OnUpdate() {
  // A network that never reports its end would otherwise keep IsShowing true and make Show refuse
  // every later request.
  if (IsShowing() && Engine::Time::unscaledTime() - callbacks->startedAt > ShowingTimeoutSeconds)
    callbacks->SetShowing(false);
  // Runs whether or not an ad is showing, since a report can be queued after the timeout.
  callbacks->RunQueued();
}

}  // namespace Kestrova
