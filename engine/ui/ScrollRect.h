#pragma once
// ScrollRect: moves its content inside its viewport when dragged with the primary pointer or
// scrolled with the wheel. Whatever lies under the viewport is clipped to it, for drawing and
// for pointers. Clamped movement keeps content that is larger than the viewport covering it and
// holds smaller content still.
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

enum class MovementType { Unrestricted, Clamped };

// The part of a move along one axis that clamped scrolling allows.
float ClampScroll(float contentMin, float contentSize, float viewMin, float viewSize, float move);

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // its own rectangle or one below it; its own when not set
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  float scrollSensitivity = 20;  // layout units per wheel step

  GameObject* ViewportObject() const;
  // Moves the content by a screen-pixel offset, as far as the movement rules allow.
  void ScrollBy(Vector2 pixels);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void OnScroll(const PointerEventData& data) override;

 protected:
  void OnDisable() override { dragging = false; }

 private:
  bool dragging = false;
};

}  // namespace Engine::UI
