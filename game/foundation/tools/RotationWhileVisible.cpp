/*
 * Starts an endless spin tween on the transform when the object comes into view and kills it
 * through that same transform when it leaves, so no handle to the tween is stored.
 */
#include "game/foundation/tools/RotationWhileVisible.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Tools {

Engine::Vector3 RotationWhileVisible::TargetAngle(Axis axis) {
  switch (axis) {
    case Axis::X:
      return {360, 0, 0};
    case Axis::Y:
      return {0, 360, 0};
    case Axis::Z:
      return {0, 0, 360};
    default:
      return Engine::Vector3::Zero();
  }
}

void RotationWhileVisible::OnBecameVisible() {
  Engine::Vector3 angle = TargetAngle(axis);
  if (angle == Engine::Vector3::Zero()) return;
  Engine::Tweens::Kill(&transform());  // a second notification never stacks two spins
  // A loop ends in the orientation it began with, so the restart shows no jump.
  Engine::Tweens::LocalRotateBy(transform(), angle, speed).SetLoops(-1, Engine::LoopType::Restart);
}

void RotationWhileVisible::OnBecameInvisible() { Engine::Tweens::Kill(&transform()); }

}  // namespace Game::Scripts::Tools
