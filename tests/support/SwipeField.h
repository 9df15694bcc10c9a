#pragma once
// A full-screen UI canvas whose background takes swipes through the game's swipe detector, and
// the directions it reports: a flick fires its direction on every fast drag step, so each run of
// one direction is recorded once. For the front ends' input tests.
#include <vector>

#include "engine/core/Event.h"
#include "game/gameplay/SwipeDetector.h"

namespace Engine {
class GameObject;
}

namespace Testing {

class SwipeField {
 public:
  using Direction = GameLogic::LevelLogic::Enums::Direction;

  SwipeField();  // in the current world
  ~SwipeField();
  SwipeField(const SwipeField&) = delete;
  SwipeField& operator=(const SwipeField&) = delete;

  // The canvas, for popups of a test's own on top of the field.
  Engine::GameObject* Canvas() const { return canvas; }

  std::vector<Direction> directions;

 private:
  Engine::GameObject* canvas = nullptr;
  Direction last = Direction::None;
  Engine::SubscriptionId swipes = 0;
};

}  // namespace Testing
