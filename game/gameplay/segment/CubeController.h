#pragma once
// CubeController: the keyboard-driven cube of the segment-walk variant. While an arrow (or
// W A S D) key is held and no hop is playing, it turns to that way and hops — 2 units along x,
// or 4 along z — squashing as it lands, kicks up its particles and lets the camera catch up.
// Holding a key hops again as soon as the last hop ends.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace PlayerScripts {

class CubeController : public Engine::Component {
 public:
  static constexpr float StepX = 2;
  static constexpr float StepZ = 4;

  // Set by the scene.
  Engine::Ref<Engine::ParticleSystem> particles;
  Engine::Ref<Engine::Transform> camera;
  bool followCamera = true;

  bool IsMoving() const { return isMoving; }

 protected:
  void OnUpdate() override;
  void OnDestroy() override { sequence.Kill(); }

 private:
  void Hop(float horizontal, float vertical);
  Engine::Sequence sequence;
  bool isMoving = false;
};

}  // namespace PlayerScripts
