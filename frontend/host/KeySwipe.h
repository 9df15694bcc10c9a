#pragma once
// Arrow keys, WASD and the D-pad play a synthetic swipe, so a keyboard or pad player swipes
// exactly as a finger does — except while the focus is inside a modal window (a popup): then the
// directions only move the focus. Shared by every front end that has keys.
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace Engine {
class World;
}

namespace Frontend {

// Screen direction of a swipe key or D-pad direction (x right, y up); zero for other keys.
Engine::Vector2 SwipeDirection(Engine::Key key);

// A swipe key went down: queue its swipe from `origin` (screen pixels, origin bottom-left) unless
// the focus takes the direction or a swipe is still playing. False when nothing was queued.
bool SwipeOnKey(Engine::World& world, Engine::Key key, Engine::Vector2 origin);

}  // namespace Frontend
