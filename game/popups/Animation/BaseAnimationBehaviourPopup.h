#pragma once
// BaseAnimationBehaviourPopup: the easings and durations every popup animation behaviour shares,
// and the window panel it animates. The values are set by the popup's template.
#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/popups/Animation/IAnimationBehaviourPopup.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

class BaseAnimationBehaviourPopup : public Engine::Component, public IAnimationBehaviourPopup {
 public:
  Engine::Ease EasyShow = Engine::Ease::Linear;
  Engine::Ease EasyClose = Engine::Ease::Linear;
  float AnimTimeAppear = 0.3f;
  float AnimTimeDisappear = 0.3f;
  Engine::Ref<Engine::UI::RectTransform> Window;

  void Initialize(Engine::UI::RectTransform* window) override {
    Window = window;
    Initializing();
  }
  virtual void Initializing() = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
