/*
 * Ignores requests and answers each query with false, so a caller that checks readiness first
 * passes over it.
 */
#pragma once
// The adapter of every network that has none of its own: does nothing, is never ready.
#include "game/ads/networks/NetworkSingleton.h"

namespace Kestrova {

class DummyNetwork final : public NetworkSingleton,
                           public INetworkInterstitial,
                           public INetworkRewarded,
                           public INetworkNative {
 public:
  void OnInitInterstitial() override {}
  void OnBeginLoadInterstitial() override {}
  bool IsInterstitialReady() override { return false; }
  void ShowInterstitial() override {}
  bool IsInterstitialEnabled() override { return false; }

  // Both callbacks are dropped; ShowRewarded plays nothing, so no completion or close could fall
  // due.
  void OnInitRewarded(Action, Action) override {}
  void OnBeginLoadRewarded() override {}
  bool IsRewardedReady() override { return false; }
  void ShowRewarded() override {}
  bool IsRewardedEnabled() override { return false; }

  void OnInitNative() override {}
  void LoadNative() override {}
  bool IsSupported() override { return false; }
  void OnUpdateNative() override {}
  bool IsNativeLoaded() override { return false; }
  // The icon and label stay untouched, and the returned Action is empty, so it must be tested
  // before it is called.
  Action ShowNative(Engine::UI::Image*, Engine::UI::Text*) override { return {}; }
};

}  // namespace Kestrova
