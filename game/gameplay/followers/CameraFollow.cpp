#include "game/gameplay/followers/CameraFollow.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Helpers::Followers {

void CameraFollow::OnStart() {
  if (!target) return;
  XOffset = transform().position().x - target->position().x;
  ZOffset = transform().position().z - target->position().z;
}

void CameraFollow::OnUpdate() {
  if (!target) return;
  Engine::Vector3 own = transform().position();
  Engine::Vector3 goal{target->position().x + XOffset, own.y, target->position().z + ZOffset};
  // Lerp clamps its factor, so a frame of 0.05 s or more reaches the goal at once.
  transform().SetPosition(Engine::Vector3::Lerp(own, goal, Engine::Time::deltaTime() * 20));
}

}  // namespace Helpers::Followers
