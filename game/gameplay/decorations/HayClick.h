#pragma once
// HayClick: a hay bale beside the field that wobbles when tapped or clicked (a press on its
// collider plays its animation's default clip); the animation throws out straws through
// CreateParticle(), an event of the clip.
#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/input/MouseEvents.h"
#include "engine/render/Animation.h"

namespace GameLogic {

class HayClick final : public Engine::Component, public Engine::IMouseDownHandler {
 public:
  const Engine::Template* ParticleLink = nullptr;  // set by the content

  void OnMouseDown() override;
  // A copy of ParticleLink where its template puts it (its own position and rotation).
  void CreateParticle();

 protected:
  void OnCreate() override { Engine::MouseEvents::Current(); }
  void OnStart() override { anim = GetComponent<Engine::Animation>(); }

 private:
  Engine::Ref<Engine::Animation> anim;
};

}  // namespace GameLogic
