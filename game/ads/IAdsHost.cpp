/*
 * Keeps the choice of ads host per world, with a local host in the same service as the fallback.
 */
#include "game/ads/IAdsHost.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Kestrova {

namespace {
struct HostState {
  IAdsHost* registered = nullptr;
  LocalAdsHost local;
};
HostState& CurrentHostState() { return Engine::World::Current().Service<HostState>(); }
}  // namespace

void LocalAdsHost::ExecuteWithDelay(float delay, std::function<void()> callback) {
  if (!callback) return;
  Engine::Tweens::DelayedCall(delay, std::move(callback));
}

IAdsHost& AdsHost::Current() {
  HostState& state = CurrentHostState();
  return state.registered ? *state.registered : state.local;
}

// The pointer is not owned, so a host must set null before it goes; Current then answers with the
// local host again.
void AdsHost::Set(IAdsHost* host) { CurrentHostState().registered = host; }

LocalAdsHost& AdsHost::Local() { return CurrentHostState().local; }

}  // namespace Kestrova
