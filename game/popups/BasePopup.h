#pragma once
// BasePopup: the base of every popup window.
//
// Lifecycle (driven by the popup controller):
//   created   Initialize(): hidden (object inactive), back key refused, animation prepared;
//   opening   Show(): visible, opening animation running, back key refused;
//   open      the animation ended: OpenedEvent fired once (and emptied), back key accepted;
//   closing   Close() (directly, or through PressYes/PressNo): back key refused, closing
//             animation running;
//   closed    the animation ended: ClosedEvent(popup) fired once (and emptied), object hidden.
// Show() with the object active and Close() with it inactive are ignored; Close() during the
// opening replaces it, so OpenedEvent then never fires. Dispose() — also run when the object is
// destroyed — empties all four events and calls Disposing(), which may therefore run twice.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"

namespace PopupSystemAsset::Core::Scripts::Animation {
class IAnimationPopupController;
}

namespace PopupSystemAsset::Core::Scripts {

class BasePopup : public Engine::Component {
 public:
  Engine::Event<> YesEvent;
  Engine::Event<> NoEvent;
  Engine::Event<> OpenedEvent;
  Engine::Event<BasePopup*> ClosedEvent;

  // The window panel the animations move, scale or fade (set by the template).
  Engine::Ref<Engine::UI::RectTransform> windowRectTransform;

  void Initialize();
  bool IsAvailableForBackPressing() const { return AvailabilityForBackPressing; }

  virtual void Show();
  virtual void Close();
  void PressYes();
  void PressNo();
  // For a button that acts as the back key does.
  void BackPress();
  void Dispose();

  virtual int GetLoadAsyncPriority() const { return -1; }

 protected:
  virtual void Initializing() = 0;
  virtual void OnOpenWindowComplete();
  virtual void OnCloseWindowComplete();
  virtual void OnPressYes() = 0;
  virtual void OnPressNo() = 0;
  virtual void Disposing() = 0;

  void OnDestroy() override { Dispose(); }

  bool AvailabilityForBackPressing = false;

 private:
  Animation::IAnimationPopupController* animationController = nullptr;
};

}  // namespace PopupSystemAsset::Core::Scripts
