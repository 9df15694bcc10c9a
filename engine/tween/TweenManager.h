#pragma once
// TweenManager: the world's running tweens (World::Service<TweenManager>()). It steps every
// top-level tween once per frame from the world's FramePhase::Tweens hook — after OnUpdate and
// routines, before OnLateUpdate — with the frame's game time (scaled, stops at time scale 0) or,
// for real-time tweens, its unscaled time. A tween made during a frame first moves in the next one.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Object;
class World;

class TweenManager {
 public:
  explicit TweenManager(World& world);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  Tween Add(const std::shared_ptr<TweenCore>& tween);
  Sequence AddSequence(const std::shared_ptr<SequenceCore>& sequence);

  // One frame: called by the world's tween hook.
  void Step();

  // Kills the top-level tweens whose target is `target`; with complete, each first jumps to its
  // end and runs its completion callbacks. Returns how many were killed.
  int Kill(const Object* target, bool complete = false);
  // Whether a top-level tween of `target` is active and not complete (paused ones count).
  bool IsTweening(const Object* target) const;
  // Live top-level tweens (for tests and diagnostics).
  std::size_t ActiveCount() const;

 private:
  bool Owns(const TweenCore& tween, const Object* target) const;
  void Compact();

  World& world;
  SubscriptionId hook = 0;
  std::vector<std::shared_ptr<TweenCore>> tweens;
};

}  // namespace Engine
