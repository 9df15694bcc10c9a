/*
 * Funnels left clicks and code presses through Press(), which raises neither event while inactive
 * or disabled.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::Press() {
  if (!IsActiveAndEnabled()) return;
  if (IsInteractable())
    onClick.Raise();
  else
    onRefused.Raise();
}

void Button::OnPointerClick(const PointerEventData& data) {
  if (data.button() != PointerButton::Left) return;
  Press();
}

}  // namespace Engine::UI
