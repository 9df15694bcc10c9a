/*
 * Sorts the drag steps of one pointer into four directions and raises each verdict, None included,
 * on a shared event. A begin-drag arms the detector, drags are judged one by one, and the end of
 * the drag disarms it and raises None.
 */
#include "game/gameplay/SwipeDetector.h"

#include <cmath>

#include "game/level/LevelLogicSettings.h"

namespace Helpers::Detectors {
using GameLogic::LevelLogic::LevelLogicSettings;

namespace {
constexpr int kTrackedPointer = 0;

float Threshold() {
  LevelLogicSettings* settings = LevelLogicSettings::Instance();
  return settings ? settings->SwipeForce() : 30.0f;
}

int Sign(float v) { return v >= 0 ? 1 : -1; }
}  // namespace

Engine::Event<Direction>& SwipeDetector::SwipingEvent() {
  static Engine::Event<Direction> event;
  return event;
}

void SwipeDetector::OnBeginDrag(const Engine::UI::PointerEventData& data) {
  if (data.pointerId == kTrackedPointer && !isDraggable) isDraggable = true;
}

void SwipeDetector::OnDrag(const Engine::UI::PointerEventData& data) {
  if (data.pointerId == kTrackedPointer && isDraggable) CheckDrag(data.delta);
}

void SwipeDetector::OnEndDrag(const Engine::UI::PointerEventData& data) {
  if (data.pointerId != kTrackedPointer) return;
  isDraggable = false;
  ChangeDirection(Direction::None);
}

void SwipeDetector::CheckDrag(Engine::Vector2 drag) {
  // The squared length is compared: at a threshold of 30, a step of (5, 2) gives 29 and says None,
  // while (5, 3) gives 34 and says Right.
  if (drag.SqrMagnitude() <= Threshold()) {
    ChangeDirection(Direction::None);
    return;
  }
  Engine::Vector2 n = drag.Normalized();
  float ax = std::fabs(n.x), ay = std::fabs(n.y);
  if (ax == ay) return;  // an exact diagonal names no direction
  if (ax > ay)
    ChangeDirection(Sign(n.x) < 0 ? Direction::Left : Direction::Right);
  else
    ChangeDirection(Sign(n.y) < 0 ? Direction::Down : Direction::Top);
}

void SwipeDetector::ChangeDirection(Direction newDirection) {
  // Stored before the event, so a listener that reads ActualDirection sees the new value.
  actualDirection = newDirection;
  SwipingEvent().Raise(newDirection);
}

// The event outlives the component, so every listener is dropped here.
void SwipeDetector::OnDestroy() { SwipingEvent().Clear(); }

}  // namespace Helpers::Detectors
