#pragma once
#include "engine/Engine.h"

namespace Utilities::Extensions {

class TransformExtensions {
 public:
  // Whether targetTransform lies behind instance, seen along instance's forward direction.
  static bool IsTargetTransformBehind(const Engine::Transform& instance, const Engine::Transform& targetTransform) {
    Engine::Vector3 toTarget = (targetTransform.position() - instance.position()).Normalized();
    return Engine::Vector3::Dot(toTarget, instance.forward()) < 0;
  }
};

class Vector3Extensions {
 public:
  // Each component rounded to that many decimals, halves to even.
  static Engine::Vector3 Round(Engine::Vector3 thisVector, int decemicalPlaces = 0);
};

}  // namespace Utilities::Extensions
