#include "engine/ui/UiTree.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

struct Context {
  bool inCanvas = false;
  RectSpace space;
  GroupState group;
  bool clipped = false;
  Rect clipRect;
  int sortOrder = 0;
};

class Walker {
 public:
  explicit Walker(World& world) {
    for (ScrollRect* scroll : world.FindObjectsOfType<ScrollRect>())
      if (scroll->IsActiveAndEnabled()) viewports.insert(scroll->ViewportObject());
  }

  void Walk(GameObject& go, Context ctx) {
    if (!go.activeSelf()) return;
    if (!Enter(go, ctx)) return;
    if (ctx.inCanvas) EmitGraphics(go, ctx);
    for (Transform* child : go.transform().Children()) Walk(child->gameObject(), ctx);
  }

  std::vector<UiNode> nodes;

 private:
  // Applies what this object changes for itself and its subtree; false skips the subtree.
  bool Enter(GameObject& go, Context& ctx) {
    auto* canvas = go.GetComponent<Canvas>();
    bool startsCanvas = false;
    if (canvas) {
      if (!canvas->enabled()) return false;
      startsCanvas = !ctx.inCanvas;
      if (startsCanvas || canvas->overrideSorting) ctx.sortOrder = canvas->sortingOrder;
      ctx.inCanvas = true;
    }
    if (!ctx.inCanvas) return true;
    if (startsCanvas)
      ctx.space = canvas->Space();
    else if (auto* rt = go.GetComponent<RectTransform>())
      ctx.space = LayoutChild(ctx.space, rt->Def());
    for (CanvasGroup* group : go.GetComponents<CanvasGroup>())
      if (group->enabled()) ctx.group = Combine(ctx.group, *group);
    if (viewports.contains(&go)) {
      Rect rect = ctx.space.PixelRect();
      ctx.clipRect = ctx.clipped ? Intersect(ctx.clipRect, rect) : rect;
      ctx.clipped = true;
    }
    return true;
  }

  void EmitGraphics(GameObject& go, const Context& ctx) {
    for (Graphic* graphic : go.GetComponents<Graphic>()) {
      if (!graphic->enabled()) continue;
      UiNode node;
      node.graphic = graphic;
      node.screenRect = ctx.space.PixelRect();
      node.scale = ctx.space.scale;
      node.group = ctx.group;
      node.clipped = ctx.clipped;
      node.clipRect = ctx.clipRect;
      node.sortOrder = ctx.sortOrder;
      node.hierarchyOrder = static_cast<int>(nodes.size());
      nodes.push_back(node);
    }
  }

  std::unordered_set<const GameObject*> viewports;
};

}  // namespace

bool UiNode::Hit(Vector2 p) const {
  if (!graphic->raycastTarget || !group.blocksRaycasts) return false;
  if (!screenRect.Contains(p) || (clipped && !clipRect.Contains(p))) return false;
  return graphic->IsRaycastLocationValid(p, screenRect);
}

std::vector<UiNode> CollectUiNodes(World& world) {
  Walker walker(world);
  for (GameObject* root : world.RootObjects()) walker.Walk(*root, Context{});
  std::stable_sort(walker.nodes.begin(), walker.nodes.end(),
                   [](const UiNode& a, const UiNode& b) { return a.sortOrder < b.sortOrder; });
  return std::move(walker.nodes);
}

const UiNode* TopHit(const std::vector<UiNode>& nodes, Vector2 screenPoint) {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
    if (it->Hit(screenPoint)) return &*it;
  return nullptr;
}

}  // namespace Engine::UI
