/*
 * Keeps a widget's hover and press flags from pointer events and turns them into a tint. The
 * handlers only set flags; ApplyTint reads them through CurrentState and writes the target
 * graphic's tint, on creation and at each late update. The graphic's own colour is left alone.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

Color TintFor(const ColorBlock& colors, SelectionState state) {
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal:
      break;
    case SelectionState::Highlighted:
      c = colors.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
  }
  float m = colors.colorMultiplier;
  // The multiplier applies to alpha too, and each channel is clamped: at 2, 0.4 becomes 0.8 but
  // 0.784 stops at 1.
  return {Mathf::Clamp01(c.r * m), Mathf::Clamp01(c.g * m), Mathf::Clamp01(c.b * m), Mathf::Clamp01(c.a * m)};
}

bool Selectable::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

void Selectable::OnPointerDown(const PointerEventData& data) {
  if (data.button() == PointerButton::Left) held = true;
}

void Selectable::OnPointerUp(const PointerEventData& data) {
  if (data.button() == PointerButton::Left) held = false;
}

void Selectable::OnPointerEnter(const PointerEventData&) { hovered = true; }

void Selectable::OnPointerExit(const PointerEventData&) { hovered = false; }

void Selectable::OnCreate() {
  // A target chosen before creation is kept.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  ApplyTint();
}

void Selectable::OnLateUpdate() { ApplyTint(); }

void Selectable::OnDisable() {
  // Forgetting both flags keeps the widget from coming back pressed or highlighted by a pointer
  // that has since left.
  held = hovered = false;
  if (Graphic* g = targetGraphic.Get()) g->tint = Color::White();
}

void Selectable::ApplyTint() {
  Graphic* g = targetGraphic.Get();
  if (!g) return;
  // Writing white when there is no tint transition clears a tint left from before a switch.
  g->tint = transition == Transition::ColorTint ? TintFor(colors, CurrentState()) : Color::White();
}

}  // namespace Engine::UI
