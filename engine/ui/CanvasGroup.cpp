/*
 * Folds the canvas groups on an object and its ancestors into one state, starting from opaque,
 * interactable and blocking.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace Engine::UI {

GroupState Combine(const GroupState& above, const CanvasGroup& group) {
  GroupState base = group.ignoreParentGroups ? GroupState{} : above;
  // Alpha is clamped before multiplying: 0.5 above and 2 here give 0.5, not 1.
  return {base.alpha * Mathf::Clamp01(group.alpha), base.interactable && group.interactable,
          base.blocksRaycasts && group.blocksRaycasts};
}

GroupState GroupStateOf(const GameObject& object) {
  // Collected bottom-up, applied top-down, so Combine is the one rule both ways share.
  std::vector<const CanvasGroup*> groups;
  for (const GameObject* go = &object; go; go = go->ParentObject()) {
    bool stop = false;
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      groups.push_back(g);
      stop = stop || g->ignoreParentGroups;
    }
    // Checked after the inner loop, so the object's other groups are still collected; only objects
    // above are cut off.
    if (stop) break;
  }
  GroupState state;
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = Combine(state, **it);
  return state;
}

}  // namespace Engine::UI
