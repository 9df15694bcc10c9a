#pragma once
// CanvasGroup: transparency and pointer rules for everything under its object. Groups multiply
// down the hierarchy (alpha multiplies, interactable and blocksRaycasts must hold in every group)
// until one that ignores its parents. A disabled group has no effect.
#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;    // widgets under it react to pointers
  bool blocksRaycasts = true;  // false: pointers pass through to whatever lies below
  bool ignoreParentGroups = false;
};

struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// The state under `group` given the state above it.
GroupState Combine(const GroupState& above, const CanvasGroup& group);
// The state at an object: its own groups and every group above, as far as one ignores its parents.
GroupState GroupStateOf(const GameObject& object);

}  // namespace Engine::UI
