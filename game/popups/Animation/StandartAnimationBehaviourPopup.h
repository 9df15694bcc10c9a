#pragma once
// The fade every popup has: its group's alpha goes 0 → 1 on show and back on close. Pointers are
// blocked from the first frame of either, but the popup becomes interactable only once it has
// fully faded in, so a click cannot land on a half-shown popup.
#include "engine/ui/CanvasGroup.h"
#include "game/popups/Animation/BaseAnimationBehaviourPopup.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

class StandartAnimationBehaviourPopup final : public BaseAnimationBehaviourPopup {
 public:
  // Takes (or adds, since the fade needs one) the group of its object; invisible, lets pointers through.
  void Initializing() override;
  void Show(const Engine::Sequence& sequence) override;
  void Close(const Engine::Sequence& sequence) override;

 private:
  Engine::Tween FadeTo(float alpha, float seconds, Engine::Ease ease);
  Engine::Ref<Engine::UI::CanvasGroup> cg;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
