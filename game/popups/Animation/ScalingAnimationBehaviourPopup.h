#pragma once
// The window grows from startScale to full size on show and shrinks back on close.
#include "game/popups/Animation/BaseAnimationBehaviourPopup.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

class ScalingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
 public:
  ScalingAnimationBehaviourPopup() {
    AnimTimeAppear = 0.25f;
    AnimTimeDisappear = 0.25f;
  }

  float startScale = 0.05f;

  void Initializing() override {}
  void Show(const Engine::Sequence& sequence) override;
  void Close(const Engine::Sequence& sequence) override;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
