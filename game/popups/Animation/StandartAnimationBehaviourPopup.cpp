/*
 * Fades a canvas group and switches its input flags along with it. Initializing must run first,
 * because it finds or adds the group, and Show and Close do nothing without one.
 */
#include "game/popups/Animation/StandartAnimationBehaviourPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

using Engine::UI::CanvasGroup;

void StandartAnimationBehaviourPopup::Initializing() {
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group) group = gameObject().AddComponent<CanvasGroup>();
  cg = group;
  cg->alpha = 0;
  cg->blocksRaycasts = false;
}

Engine::Tween StandartAnimationBehaviourPopup::FadeTo(float alpha, float seconds, Engine::Ease ease) {
  return Engine::Tweens::Fade(*cg, alpha, seconds).SetEase(ease);
}

void StandartAnimationBehaviourPopup::Show(const Engine::Sequence& sequence) {
  if (!cg) return;
  cg->blocksRaycasts = true;
  cg->interactable = false;
  // The completion callback holds this reference instead of this, and tests it, because the group
  // may be gone when the fade ends.
  Engine::Ref<CanvasGroup> group = cg;
  sequence.Join(FadeTo(1, AnimTimeAppear, EasyShow).OnComplete([group] {
    if (!group) return;
    group->blocksRaycasts = true;
    group->interactable = true;
  }));
}

void StandartAnimationBehaviourPopup::Close(const Engine::Sequence& sequence) {
  if (!cg) return;
  cg->blocksRaycasts = true;
  cg->interactable = false;
  // No completion step follows: the flags stay as set above, and BasePopup hides the whole object
  // once the close has finished.
  sequence.Join(FadeTo(0, AnimTimeDisappear, EasyClose));
}

}  // namespace PopupSystemAsset::Core::Scripts::Animation
