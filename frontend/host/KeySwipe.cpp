/*
 * Turns a pressed key into a unit direction and queues one synthetic swipe for it, unless the key
 * has no direction, the focus navigator takes it or a swipe is still running.
 */
#include "frontend/host/KeySwipe.h"

#include "engine/core/World.h"
#include "engine/input/SyntheticSwipe.h"
#include "engine/ui/FocusNavigator.h"

namespace Frontend {
using Engine::Key;
using Engine::Vector2;

Vector2 SwipeDirection(Key key) {
  switch (key) {
    case Key::UpArrow:
    case Key::W:
    case Key::GamepadDPadUp:
      return {0, 1};
    case Key::DownArrow:
    case Key::S:
    case Key::GamepadDPadDown:
      return {0, -1};
    case Key::LeftArrow:
    case Key::A:
    case Key::GamepadDPadLeft:
      return {-1, 0};
    case Key::RightArrow:
    case Key::D:
    case Key::GamepadDPadRight:
      return {1, 0};
    default:
      return {0, 0};
  }
}

bool SwipeOnKey(Engine::World& world, Key key, Vector2 origin) {
  Vector2 direction = SwipeDirection(key);
  if (direction.SqrMagnitude() == 0) return false;
  // The navigator is optional: without one the swipe goes ahead.
  auto* navigator = world.FindService<Engine::UI::FocusNavigator>();
  if (navigator && navigator->ConsumesDirections()) return false;
  auto& synthetic = world.Service<Engine::SyntheticSwipe>();
  // A key pressed during a swipe is dropped here, not kept for later.
  if (synthetic.Busy()) return false;
  synthetic.Queue(direction, origin);
  return true;
}

}  // namespace Frontend
