#pragma once
// Copies its target's local scale once per physics step.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Helpers::Followers {

class LocalScaleFollower : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> target;

 protected:
  void OnPhysicsStep() override {
    if (target) transform().SetLocalScale(target->localScale());
  }
};

}  // namespace Helpers::Followers
