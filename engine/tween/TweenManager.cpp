/*
 * Holds the top-level tweens and steps them from a hook in the Tweens phase. Add stamps a tween
 * with the first frame it may move in, Step advances those that are due, and Compact then drops
 * nested, killed and orphaned ones. Such entries can stay in the list until that clean-up, so the
 * kill and query functions filter them out themselves.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/SequenceCore.h"

namespace Engine {

TweenManager::TweenManager(World& world) : world(world) {
  hook = world.AddPhaseHook(FramePhase::Tweens, [this] { Step(); });
}

// The hook captures this, so it must go before the manager does; the world has to outlive the
// manager.
TweenManager::~TweenManager() { world.RemovePhaseHook(FramePhase::Tweens, hook); }

Tween TweenManager::Add(const std::shared_ptr<TweenCore>& tween) {
  // A tween added in frame 10 first moves in frame 11, which leaves the caller time to chain
  // setters.
  tween->firstFrame = world.GetTime().frameCount + 1;
  tweens.push_back(tween);
  return Tween(tween);
}

Sequence TweenManager::AddSequence(const std::shared_ptr<SequenceCore>& sequence) {
  Add(sequence);
  return Sequence(std::static_pointer_cast<TweenCore>(sequence));
}

void TweenManager::Step() {
  const TimeState& time = world.GetTime();
  // Index loop over the tweens that exist now: callbacks may add tweens (they start next frame).
  std::size_t count = tweens.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenCore> tween = tweens[i];  // kept alive through its callbacks
    // A nested tween may still be listed here, but its sequence drives it; stepping it as well
    // would move it twice.
    if (tween->IsNested() || !tween->IsPlaying() || tween->firstFrame > time.frameCount) continue;
    double dt = tween->realTime ? time.unscaledDeltaTime : time.deltaTime;
    // A zero step is skipped, as when the time scale is 0, except that a tween with a lost target
    // is advanced so that GoTo kills it.
    if (dt > 0 || tween->TargetLost()) tween->Advance(dt);
  }
  Compact();
}

void TweenManager::Compact() {
  // Runs after the loop, so indices stay valid during it. Dropping a nested tween does not destroy
  // it, as its sequence holds a shared pointer.
  std::erase_if(tweens,
                [](const std::shared_ptr<TweenCore>& t) { return t->IsNested() || t->IsKilled() || t->TargetLost(); });
}

bool TweenManager::Owns(const TweenCore& tween, const Object* target) const {
  // A null target matches nothing; otherwise it would equal the null target of every tween that
  // has none.
  return target && !tween.IsNested() && !tween.IsKilled() && tween.Target() == target;
}

int TweenManager::Kill(const Object* target, bool complete) {
  // Collected first, because completion callbacks may add tweens and reallocate the list during
  // the loop.
  std::vector<std::shared_ptr<TweenCore>> matching;
  for (const auto& tween : tweens)
    if (Owns(*tween, target)) matching.push_back(tween);
  int killed = 0;
  for (const auto& tween : matching) {
    if (tween->IsKilled()) continue;  // a completion callback killed it meanwhile
    if (complete) tween->Complete();
    tween->Kill();
    // Counts a tween that Complete has already auto-killed as well.
    ++killed;
  }
  return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
  return std::any_of(tweens.begin(), tweens.end(),
                     [&](const auto& tween) { return Owns(*tween, target) && !tween->IsComplete(); });
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) {
    return !tween->IsNested() && !tween->IsKilled() && !tween->TargetLost();
  }));
}

}  // namespace Engine
