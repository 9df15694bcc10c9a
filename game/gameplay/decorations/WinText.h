#pragma once
// WinText: a win caption that shows itself only while its animation plays. Hidden before its
// first frame; Play() shows it and starts the animator's "winAnimation" state; the animation's
// last event calls OnCompleteAnim(), which hides it again.
#include "engine/core/Component.h"
#include "engine/render/Animator.h"

namespace UserInterface {

class WinText final : public Engine::Component {
 public:
  static constexpr const char* AnimationState = "winAnimation";

  void Play();
  void OnCompleteAnim();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Engine::Ref<Engine::Animator> contextAnimator;
};

}  // namespace UserInterface
