#pragma once
// AnimationPopupController: plays every animation behaviour of a popup's object together in one
// tween sequence (game time, once per frame) and calls back when the longest has finished. A popup
// without a fade gets one, so every popup at least fades. Starting a show or a close kills the
// one in progress, whose callback then never runs: a close during the opening means the popup
// never reports itself opened.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/popups/Animation/IAnimationBehaviourPopup.h"
#include "game/popups/Animation/IAnimationPopupController.h"

namespace PopupSystemAsset::Core::Scripts::Animation {

class AnimationPopupController final : public Engine::Component, public IAnimationPopupController {
 public:
  void Initialize(Engine::UI::RectTransform* window) override;
  void Show(std::function<void()> callback) override;
  void Close(std::function<void()> callback) override;
  // Stops the animation in progress without its callback.
  void Dispose();

  const std::vector<IAnimationBehaviourPopup*>& Behaviours() const { return animationBehaviors; }

 protected:
  void OnDestroy() override { Dispose(); }

 private:
  Engine::Sequence Restart();
  std::vector<IAnimationBehaviourPopup*> animationBehaviors;
  Engine::Sequence sequence;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
