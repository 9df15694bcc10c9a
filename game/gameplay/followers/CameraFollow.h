#pragma once
// Keeps its horizontal offset to a target, gliding there each frame.
#include "engine/core/Component.h"

namespace Helpers::Followers {

class CameraFollow : public Engine::Component {
 public:
  Engine::Ref<Engine::Transform> target;
  float XOffset = 0, ZOffset = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace Helpers::Followers
