/*
 * Builds the tween from Recipe on first use or after a kill, and passes playback calls on to that
 * one handle.
 */
#include "engine/tween/TweenAnimation.h"

namespace Engine {

Tween TweenAnimation::Ensure() {
  if (!tween.IsActive() && Recipe) {
    tween = Recipe(gameObject()).SetAutoKill(false).SetTarget(this);
    // A new tween starts out playing, so it is held until a caller asks for motion.
    tween.Pause();
  }
  return tween;
}

void TweenAnimation::Play() { Ensure().Play(); }

void TweenAnimation::Rewind() { Ensure().Rewind(); }

void TweenAnimation::Restart() { Ensure().Restart(); }

void TweenAnimation::OnStart() {
  if (autoPlay) Play();
}

void TweenAnimation::OnDestroy() { tween.Kill(); }

}  // namespace Engine
