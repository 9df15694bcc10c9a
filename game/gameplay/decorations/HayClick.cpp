/*
 * Both methods quietly do nothing when the animation or the particle template is missing.
 */
#include "game/gameplay/decorations/HayClick.h"

#include "engine/core/World.h"

namespace GameLogic {

void HayClick::OnMouseDown() {
  if (anim) anim->Play();
}

void HayClick::CreateParticle() {
  if (ParticleLink) Engine::Instantiate(ParticleLink);
}

}  // namespace GameLogic
