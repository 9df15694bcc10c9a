#include "game/ads/IAdsHost.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Kestrova {

namespace {
struct HostState {
  IAdsHost* registered = nullptr;
  LocalAdsHost local;
};
HostState& State() { return Engine::World::Current().Service<HostState>(); }
}  // namespace

void LocalAdsHost::ExecuteWithDelay(float delay, std::function<void()> callback) {
  if (!callback) return;
  Engine::Tweens::DelayedCall(delay, std::move(callback));
}

IAdsHost& AdsHost::Current() {
  HostState& state = State();
  return state.registered ? *state.registered : state.local;
}

void AdsHost::Set(IAdsHost* host) { State().registered = host; }

LocalAdsHost& AdsHost::Local() { return State().local; }

}  // namespace Kestrova
