#pragma once
// One finger on the screen as seen during one frame, and the raw pointer samples the UI event
// system consumes. Positions are screen pixels with the origin at the bottom-left, y up.
#include "engine/core/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

// One pointer change in the order the front end reported it. Mouse buttons are pointers too:
// the left button is pointer 0 (as the first finger), the right -2 and the middle -3.
struct PointerSample {
  int pointerId = 0;
  Vector2 position;
  PointerAction action = PointerAction::Move;
};

}  // namespace Engine
