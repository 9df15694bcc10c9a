#pragma once
// Turns drag steps of the first finger (pointer 0) into swipe directions, step by step, and
// broadcasts them on one process-wide event. Sits on a screen-covering UI object.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "game/level/Enums/Direction.h"

namespace Helpers::Detectors {

using GameLogic::LevelLogic::Enums::Direction;

class SwipeDetector : public Engine::Component,
                      public Engine::UI::IBeginDragHandler,
                      public Engine::UI::IDragHandler,
                      public Engine::UI::IEndDragHandler {
 public:
  static Engine::Event<Direction>& SwipingEvent();

  void OnBeginDrag(const Engine::UI::PointerEventData& data) override;
  void OnDrag(const Engine::UI::PointerEventData& data) override;
  void OnEndDrag(const Engine::UI::PointerEventData& data) override;

  Direction ActualDirection() const { return actualDirection; }
  // Judges one drag step on its own: slow steps say None, an exact diagonal says nothing.
  void CheckDrag(Engine::Vector2 drag);
  void ChangeDirection(Direction newDirection);

 protected:
  void OnDestroy() override;

 private:
  Direction actualDirection = Direction::None;
  bool isDraggable = false;
};

}  // namespace Helpers::Detectors
