/*
 * Animates the window's local scale between a small start size and 1, adding one tween to the
 * shared sequence. Without a window it adds nothing.
 */
#include "game/popups/Animation/ScalingAnimationBehaviourPopup.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

void ScalingAnimationBehaviourPopup::Show(const Engine::Sequence& sequence) {
  if (!Window) return;
  Engine::Transform& window = Window->transform();
  // Set at once, so each show grows from startScale whatever size an earlier animation left; Close
  // sets no starting size.
  window.SetLocalScale({startScale, startScale, startScale});
  sequence.Join(Engine::Tweens::Scale(window, 1.0f, AnimTimeAppear).SetEase(EasyShow));
}

void ScalingAnimationBehaviourPopup::Close(const Engine::Sequence& sequence) {
  if (!Window) return;
  sequence.Join(Engine::Tweens::Scale(Window->transform(), startScale, AnimTimeDisappear).SetEase(EasyClose));
}

}  // namespace PopupSystemAsset::Core::Scripts::Animation
