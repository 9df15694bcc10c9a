#pragma once
// Button: raises onClick when clicked with the primary pointer (a finger or the left mouse
// button) while it is interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Clicks it from code, under the same conditions as a pointer.
  void Press();
  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace Engine::UI
