#pragma once
// RotationWhileVisible: spins its object about one local axis — a full turn every `speed`
// seconds — while any camera sees a renderer on the same object, and stops it where it is when
// none does. An axis value that is not exactly one of X, Y, Z (none, or a combination) spins
// nothing.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"

namespace Game::Scripts::Tools {

enum class Axis { None = 0, X = 1, Y = 2, Z = 4 };
constexpr Axis operator|(Axis a, Axis b) { return static_cast<Axis>(static_cast<int>(a) | static_cast<int>(b)); }

class RotationWhileVisible : public Engine::Component, public Engine::IVisibilityListener {
 public:
  float speed = 5;  // seconds per full turn
  Axis axis = Axis::Z;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  // The turn of one loop: 360° about the chosen axis, or nothing.
  static Engine::Vector3 TargetAngle(Axis axis);
};

}  // namespace Game::Scripts::Tools
