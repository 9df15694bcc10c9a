#pragma once
// The window falls in from above (overshooting, then settling) and drops out below. Distances
// follow the behaviour's own rectangle: for a centred one of height h the window starts 1.35 h
// above its place and leaves to h below it.
#include "engine/ui/RectTransform.h"
#include "game/popups/Animation/BaseAnimationBehaviourPopup.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

class FallingAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
 public:
  FallingAnimationBehaviourPopup() {
    EasyShow = Engine::Ease::OutBack;
    EasyClose = Engine::Ease::InBack;
  }

  void Initializing() override;
  void Show(const Engine::Sequence& sequence) override;
  void Close(const Engine::Sequence& sequence) override;

 private:
  // The lower edge of the own rectangle relative to its pivot (−h/2 when centred).
  float LowerEdgeOffset() const;
  Engine::Tween WindowYTo(float y, float seconds, Engine::Ease ease);
  Engine::Ref<Engine::UI::RectTransform> popupRectTransform;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
