#pragma once
// Selectable: the base of widgets a pointer presses (Button, Toggle). It follows the pointer's
// hover and press and tints its target graphic for the resulting state once per frame (after
// every update, so a change of `interactable` shows the same frame).
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SelectionBehaviour.h"

namespace Engine::UI {

enum class Transition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  // Keys and pads may still focus it while it is not interactable, so it can tell why.
  bool focusableWhenDisabled = false;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // defaults to the graphic on its own object

  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;
  SelectionState CurrentState() const { return EvaluateSelection(IsInteractable(), hovered, held); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  void ApplyTint();
  bool held = false;
  bool hovered = false;
};

}  // namespace Engine::UI
