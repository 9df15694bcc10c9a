#pragma once
// Button: raises onClick when clicked with the primary pointer (a finger or the left mouse
// button) while it is interactable, and onRefused for such a click while it is not (so a screen can
// say why nothing happened).
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  Event<> onRefused;

  // Clicks it from code, under the same conditions as a pointer.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine::UI
