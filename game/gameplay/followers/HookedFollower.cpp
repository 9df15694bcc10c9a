/*
 * The search covers the follower's own world, and both followers run it once, in OnCreate.
 */
#include "game/gameplay/followers/HookedFollower.h"

#include "engine/core/World.h"

namespace Helpers::Followers {

Engine::Transform* HookedFollower::FindTaggedTarget() const {
  Engine::GameObject* target = gameObject().world().FindWithTag(targetTag);
  return target ? &target->transform() : nullptr;
}

}  // namespace Helpers::Followers
