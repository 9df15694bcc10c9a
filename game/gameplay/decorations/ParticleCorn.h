#pragma once
// ParticleCorn: particles that start with their speed limited and, timeBeforeMagnet seconds of
// real time after each enable, are let go to the external forces (a magnet field pulls them in).
// Disabling cancels the pending switch and puts the limits back, so every enable starts afresh.
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace GameLogic {

class ParticleCorn final : public Engine::Component {
 public:
  Engine::Ref<Engine::ParticleSystem> system;  // set by the content
  float timeBeforeMagnet = 0.5f;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetFree(bool free);
  Engine::ParticleSystem::ExternalForcesModule* externalForces = nullptr;
  Engine::ParticleSystem::LimitVelocityOverLifetimeModule* limitVelocity = nullptr;
};

}  // namespace GameLogic
