/*
 * Slides the window vertically by tweening its anchored y, where 0 is the resting place. Distances
 * come from the rectangle of the behaviour's own object, and without a window nothing joins the
 * sequence.
 */
#include "game/popups/Animation/FallingAnimationBehaviourPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

using Engine::UI::RectTransform;

void FallingAnimationBehaviourPopup::Initializing() { popupRectTransform = GetComponent<RectTransform>(); }

float FallingAnimationBehaviourPopup::LowerEdgeOffset() const {
  // With no rectangle the offset is 0, so a show starts and ends at y 0.
  return popupRectTransform ? popupRectTransform->rect().yMin() : 0.0f;
}

Engine::Tween FallingAnimationBehaviourPopup::WindowYTo(float y, float seconds, Engine::Ease ease) {
  return Engine::Tweens::AnchorPosY(*Window, y, seconds).SetEase(ease);
}

void FallingAnimationBehaviourPopup::Show(const Engine::Sequence& sequence) {
  if (!Window) return;
  float r = LowerEdgeOffset();
  float ownX = popupRectTransform ? popupRectTransform->anchoredPosition.x : Window->anchoredPosition.x;
  // For a centred rectangle 400 high, r is -200: the window starts at 540, falls to 0, and Close
  // later sends it to -400. The tween moves y alone, so x is set here.
  Window->anchoredPosition = {ownX, -2.7f * r};
  sequence.Join(WindowYTo(0, AnimTimeAppear, EasyShow));
}

void FallingAnimationBehaviourPopup::Close(const Engine::Sequence& sequence) {
  if (!Window) return;
  sequence.Join(WindowYTo(2 * LowerEdgeOffset(), AnimTimeDisappear, EasyClose));
}

}  // namespace PopupSystemAsset::Core::Scripts::Animation
