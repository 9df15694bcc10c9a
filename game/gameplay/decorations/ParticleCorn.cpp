/*
 * OnCreate caches pointers to two modules of the particle system, and SetFree switches them as
 * opposites: external forces on means the speed limit off, and the reverse.
 */
#include "game/gameplay/decorations/ParticleCorn.h"

#include "engine/tween/Tweens.h"

namespace GameLogic {

void ParticleCorn::OnCreate() {
  if (!system) return;
  externalForces = &system->externalForces;
  limitVelocity = &system->limitVelocityOverLifetime;
}

void ParticleCorn::SetFree(bool free) {
  if (!system || !externalForces || !limitVelocity) return;
  externalForces->enabled = free;
  limitVelocity->enabled = !free;
}

void ParticleCorn::OnEnable() {
  // The callback checks this reference, since the delayed call could otherwise reach a destroyed
  // component.
  Engine::Ref<ParticleCorn> self(this);
  Engine::Tweens::DelayedCall(
      timeBeforeMagnet,
      [self] {
        if (self) self->SetFree(true);
      },
      true)
      .SetTarget(this);
}

void ParticleCorn::OnDisable() {
  Engine::Tweens::Kill(this);
  SetFree(false);
}

}  // namespace GameLogic
