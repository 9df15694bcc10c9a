#pragma once
// ObjectRotator: turns its object by rotationSpeed degrees about each switched-on local axis
// every frame (so the rate follows the frame rate).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Utilities {

class ObjectRotator : public Engine::Component {
 public:
  float rotationSpeed = 0;
  bool axisX = false;
  bool axisY = false;
  bool axisZ = false;

  Engine::Vector3 NewEulerValue() const { return newEulerValue; }

 protected:
  void OnUpdate() override;

 private:
  Engine::Vector3 newEulerValue;
};

}  // namespace Utilities
