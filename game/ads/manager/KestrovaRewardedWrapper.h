#pragma once
// The rewarded-video format of the ads manager: a queue of networks like the interstitial one,
// plus the hand-over of the networks' completion and close callbacks to the main thread.
//
// Idle → Showing when a network starts a video; Showing → Idle when a completion or close
// callback is queued, or 10 s of real time after the start. The game's callbacks run on the main
// thread in OnUpdate, in the frame after the network reported them, completion before close.
#include <memory>
#include <utility>
#include <vector>

#include "game/ads/manager/RewardedCallbackQueue.h"
#include "game/ads/networks/NetworkSingleton.h"
#include "game/sdk/networks/AdNetwork.h"

namespace Kestrova {

class KestrovaRewardedWrapper {
 public:
  static constexpr float ShowingTimeoutSeconds = 10;

  // Inits the rewarded side of each distinct network of the queue, in order, handing it this
  // wrapper's completion and close callbacks. callbacks: the hand-over of a wrapper this one
  // replaces, so a show in progress keeps its callbacks; a new one when null.
  explicit KestrovaRewardedWrapper(const std::vector<AdNetwork>& queue,
                                   std::shared_ptr<RewardedCallbackQueue> callbacks = nullptr);

  void Load();
  bool IsLoaded();
  // "Already showing!" while a video is on screen; otherwise the first ready network shows one.
  void Show(Action onComplete, Action onClose);
  bool TryShowNetwork(AdNetwork network);

  // What the networks call, from any thread.
  void TryEnqueueCallback() { callbacks->EnqueueCompletion(); }
  void OnClose() { callbacks->EnqueueClose(); }

  // Main thread, once per frame.
  void OnUpdate();

  bool IsShowing() const { return callbacks->IsShowing(); }
  // true also stamps the start time.
  void SetIsShowing(bool value);

  float lastTimeVideoStarted() const { return callbacks->startedAt; }
  const std::shared_ptr<RewardedCallbackQueue>& Callbacks() const { return callbacks; }
  const std::vector<AdNetwork>& NetworksQueue() const { return networksQueue; }

 private:
  INetworkRewarded* SideOf(AdNetwork network) const;

  std::vector<std::pair<AdNetwork, NetworkSingleton*>> networkWrappers;
  std::vector<AdNetwork> networksQueue;
  std::shared_ptr<RewardedCallbackQueue> callbacks;
};

}  // namespace Kestrova
