#pragma once
// The live UI as one flat list: every enabled graphic on an active, enabled canvas with its screen
// rectangle, group state, clip and sort order, back to front. Drawing and pointer hits both read
// this list, so what is seen on top is what takes the pointer.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
class World;
}

namespace Engine::UI {

class Graphic;

struct UiNode {
  Graphic* graphic = nullptr;
  Rect screenRect;      // pixels, origin bottom-left
  Vector2 scale{1, 1};  // pixels per layout unit at the graphic
  GroupState group;
  bool clipped = false;
  Rect clipRect;      // pixels, origin bottom-left; only when clipped
  int sortOrder = 0;  // of its canvas
  int hierarchyOrder = 0;

  // Whether a pointer at this screen position lands on the graphic.
  bool Hit(Vector2 screenPoint) const;
};

std::vector<UiNode> CollectUiNodes(World& world);

// The top-most node that a pointer at this position lands on, or null.
const UiNode* TopHit(const std::vector<UiNode>& nodes, Vector2 screenPoint);

}  // namespace Engine::UI
