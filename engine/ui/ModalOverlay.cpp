/*
 * Tracks the overlays that are up in a list kept as a service of the current World. Enabling an
 * overlay appends it and disabling removes it and stamps the frame, which Blocking and TakeBack
 * then read.
 */
#include "engine/ui/ModalOverlay.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine::UI {

namespace {

struct Overlays {
  std::vector<Ref<ModalOverlay>> shown;  // newest last
  // The largest value, so Blocking does not hold before an overlay has gone.
  std::uint64_t lastGoneFrame = ~std::uint64_t{0};

  void Prune() {
    std::erase_if(shown, [](const Ref<ModalOverlay>& overlay) { return !overlay.Get(); });
  }
};

Overlays& CurrentOverlays() { return World::Current().Service<Overlays>(); }

}  // namespace

void ModalOverlay::OnEnable() { CurrentOverlays().shown.emplace_back(this); }

void ModalOverlay::OnDisable() {
  Overlays& state = CurrentOverlays();
  std::erase_if(state.shown, [this](const Ref<ModalOverlay>& o) { return !o.Get() || o.Get() == this; });
  state.lastGoneFrame = Time::frameCount();
}

bool ModalOverlay::Blocking() {
  Overlays& state = CurrentOverlays();
  state.Prune();
  return !state.shown.empty() || state.lastGoneFrame == Time::frameCount();
}

bool ModalOverlay::TakeBack() {
  if (!Blocking()) return false;
  Overlays& state = CurrentOverlays();
  // The last overlay went earlier in this frame, so the key is still swallowed.
  if (state.shown.empty()) return true;
  // Blocking has just pruned dead references, so the newest one can be dereferenced.
  ModalOverlay* newest = state.shown.back().Get();
  if (newest->onBack) newest->onBack();
  return true;
}

}  // namespace Engine::UI
