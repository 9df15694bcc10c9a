/*
 * Turns the object on each update; rotationSpeed 2 with only axisY on gives (0, 2, 0).
 */
#include "game/foundation/utilities/ObjectRotator.h"

#include "engine/core/Transform.h"

namespace Utilities {

void ObjectRotator::OnUpdate() {
  newEulerValue = {axisX ? rotationSpeed : 0, axisY ? rotationSpeed : 0, axisZ ? rotationSpeed : 0};
  transform().Rotate(newEulerValue);
}

}  // namespace Utilities
