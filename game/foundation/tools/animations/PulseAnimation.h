#pragma once
// PulseAnimation: an endless breathing scale — out to startScale × koefEndScale and back, each
// half taking koefSpeed seconds — that runs while the component is enabled. Every enable starts
// again from the scale the object had when the component was created; a disable (or the object's
// end) stops it where it is.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::Scripts::Tools::Animations {

class PulseAnimation : public Engine::Component {
 public:
  float koefEndScale = 1.2f;
  float koefSpeed = 1;  // seconds per half-pulse

  Engine::Vector3 StartScale() const { return startScale; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Vector3 startScale = Engine::Vector3::One();
};

}  // namespace Game::Scripts::Tools::Animations
