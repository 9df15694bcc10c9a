/*
 * Raises onClick for left-button or finger clicks and for Press() from code, while active, enabled
 * and interactable.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData& data) {
  if (data.button() != PointerButton::Left) return;
  Press();
}

}  // namespace Engine::UI
