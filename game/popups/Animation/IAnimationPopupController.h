#pragma once
// What a popup asks of its animation: prepare it for a window, play it in or out and say when done.
#include <functional>

namespace Engine::UI {
class RectTransform;
}

namespace PopupSystemAsset::Core::Scripts::Animation {

class IAnimationPopupController {
 public:
  virtual ~IAnimationPopupController() = default;
  virtual void Initialize(Engine::UI::RectTransform* window) = 0;
  virtual void Show(std::function<void()> callback) = 0;
  virtual void Close(std::function<void()> callback) = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::Animation
