#pragma once
// One part of a popup's opening and closing animation. Each behaviour joins its tween to the
// sequence it is given, so all of a popup's behaviours run together.
#include "engine/tween/Tween.h"

namespace Engine::UI {
class RectTransform;
}

namespace PopupSystemAsset::Core::Scripts::Animation {

class IAnimationBehaviourPopup {
 public:
  virtual ~IAnimationBehaviourPopup() = default;
  virtual void Initialize(Engine::UI::RectTransform* window) = 0;
  virtual void Show(const Engine::Sequence& sequence) = 0;
  virtual void Close(const Engine::Sequence& sequence) = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
