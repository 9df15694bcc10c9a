/*
 * Takes a popup from hidden to open and back, with the end of each animation completing the step
 * that Show or Close began. Initialize must run first, as it creates the controller that makes
 * those completion calls. The object's active flag and the back-key flag together hold the state.
 */
#include "game/popups/BasePopup.h"

#include "engine/core/GameObject.h"
#include "game/popups/Animation/AnimationPopupController.h"
#include "game/popups/BackPressHandler.h"

namespace PopupSystemAsset::Core::Scripts {

void BasePopup::Initialize() {
  AvailabilityForBackPressing = false;
  gameObject().SetActive(false);
  Initializing();
  auto* controller = gameObject().AddComponent<Animation::AnimationPopupController>();
  animationController = controller;
  controller->Initialize(windowRectTransform.Get());
}

void BasePopup::Show() {
  if (gameObject().activeSelf()) return;
  gameObject().SetActive(true);
  if (animationController) animationController->Show([this] { OnOpenWindowComplete(); });
}

void BasePopup::OnOpenWindowComplete() {
  OpenedEvent.Raise();
  // Emptied after raising, so a handler added for this opening does not run again at the next.
  OpenedEvent.Clear();
  // Set last, so handlers of OpenedEvent still find the back key refused.
  AvailabilityForBackPressing = true;
}

void BasePopup::Close() {
  if (!gameObject().activeSelf()) return;
  AvailabilityForBackPressing = false;
  if (animationController) animationController->Close([this] { OnCloseWindowComplete(); });
}

void BasePopup::OnCloseWindowComplete() {
  ClosedEvent.Raise(this);
  ClosedEvent.Clear();
  // Hidden only after the event, so its handlers see an active object, and a Show() made from one
  // of them returns at once.
  gameObject().SetActive(false);
}

// The derived class's hook runs first, then the subscribers, and only then does the close begin.
void BasePopup::PressYes() {
  OnPressYes();
  YesEvent.Raise();
  Close();
}

void BasePopup::PressNo() {
  OnPressNo();
  NoEvent.Raise();
  Close();
}

void BasePopup::BackPress() { BackPressHandler::BackPress(); }

void BasePopup::Dispose() {
  YesEvent.Clear();
  NoEvent.Clear();
  OpenedEvent.Clear();
  ClosedEvent.Clear();
  Disposing();
}

}  // namespace PopupSystemAsset::Core::Scripts
