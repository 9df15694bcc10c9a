/*
 * Gathers the animation behaviours of its own object and lets them all add their tweens to one new
 * sequence per show or close. Initialize has to come first, since Show and Close only walk the
 * list it fills. The sequence in progress is the shared state: Restart kills it before making the
 * next, and Dispose kills it for good.
 */
#include "game/popups/Animation/AnimationPopupController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/popups/Animation/StandartAnimationBehaviourPopup.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

void AnimationPopupController::Initialize(Engine::UI::RectTransform* window) {
  animationBehaviors = gameObject().GetComponents<IAnimationBehaviourPopup>();
  bool hasFade = false;
  for (IAnimationBehaviourPopup* behaviour : animationBehaviors) {
    behaviour->Initialize(window);
    hasFade = hasFade || dynamic_cast<StandartAnimationBehaviourPopup*>(behaviour);
  }
  if (hasFade) return;
  auto* fade = gameObject().AddComponent<StandartAnimationBehaviourPopup>();
  animationBehaviors.push_back(fade);
  // These two steps do for the added fade what Initialize(window) did for the behaviours in the
  // loop above, which it joined too late.
  fade->Window = window;
  fade->Initializing();
}

Engine::Sequence AnimationPopupController::Restart() {
  if (sequence.IsActive()) sequence.Kill();
  sequence = Engine::Tweens::Sequence().SetTarget(this);
  return sequence;
}

void AnimationPopupController::Show(std::function<void()> callback) {
  Engine::Sequence s = Restart();
  for (IAnimationBehaviourPopup* behaviour : animationBehaviors) behaviour->Show(s);
  // Appended rather than joined, so it runs after the longest tween: with a scale of 0.25 s and a
  // fade of 0.3 s, at 0.3 s.
  s.AppendCallback([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AnimationPopupController::Close(std::function<void()> callback) {
  Engine::Sequence s = Restart();
  for (IAnimationBehaviourPopup* behaviour : animationBehaviors) behaviour->Close(s);
  s.AppendCallback([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void AnimationPopupController::Dispose() {
  if (sequence.IsActive()) sequence.Kill();
  sequence = Engine::Sequence();
}

}  // namespace PopupSystemAsset::Core::Scripts::Animation
