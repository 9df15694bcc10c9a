#pragma once
// What the ad networks ask of the SDK facade: run an action later in game time, and pass on what
// the networks report (a reward, an impression, a dismissed interstitial). The SDK facade
// implements this and registers itself with AdsHost::Set; until it does, and in worlds without
// one, the world's LocalAdsHost answers: delays as game-time delayed calls, reports as its own
// events, so tests and tools can listen without a facade.
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace Kestrova {

class IAdsHost {
 public:
  virtual ~IAdsHost() = default;
  // callback runs once, on the main thread, delay seconds of game time later.
  virtual void ExecuteWithDelay(float delay, std::function<void()> callback) = 0;
  virtual void CallOnRewardReceived() = 0;
  virtual void CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName, double revenue,
                                          const std::string& currency, const std::string& title,
                                          const std::string& fullJson) = 0;
  virtual void CallOnInterstitialDismissedEvent() = 0;
};

class LocalAdsHost final : public IAdsHost {
 public:
  Engine::Event<> OnRewardReceived;
  Engine::Event<> OnInterstitialDismissedEvent;
  // (format, network name, revenue, currency, title, the impression's JSON)
  Engine::Event<std::string, std::string, double, std::string, std::string, std::string> OnImpressionTrackedEvent;

  void ExecuteWithDelay(float delay, std::function<void()> callback) override;
  void CallOnRewardReceived() override { OnRewardReceived.Raise(); }
  void CallOnImpressionDataUpdate(const std::string& format, const std::string& networkName, double revenue,
                                  const std::string& currency, const std::string& title,
                                  const std::string& fullJson) override {
    OnImpressionTrackedEvent.Raise(format, networkName, revenue, currency, title, fullJson);
  }
  void CallOnInterstitialDismissedEvent() override { OnInterstitialDismissedEvent.Raise(); }
};

// The current world's host.
class AdsHost {
 public:
  static IAdsHost& Current();
  // The facade registers itself (and null when it goes away).
  static void Set(IAdsHost* host);
  static LocalAdsHost& Local();
};

}  // namespace Kestrova
