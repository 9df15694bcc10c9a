#include "engine/ui/UiTree.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_set>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

enum Kind : std::uint8_t { kRect = 1, kGraphic = 2, kGroup = 4, kCanvas = 8, kScroll = 16 };

// What a component is to the UI, worked out once per concrete type: the walk visits every object
// of the world each time, and repeated dynamic casts would dominate it. Main thread only.
std::uint8_t KindOf(const Component& component) {
  static std::vector<std::pair<const std::type_info*, std::uint8_t>> known;
  const std::type_info* type = &typeid(component);
  for (const auto& [seen, kind] : known)
    if (seen == type) return kind;
  std::uint8_t kind = (dynamic_cast<const RectTransform*>(&component) ? kRect : 0) |
                      (dynamic_cast<const Graphic*>(&component) ? kGraphic : 0) |
                      (dynamic_cast<const CanvasGroup*>(&component) ? kGroup : 0) |
                      (dynamic_cast<const Canvas*>(&component) ? kCanvas : 0) |
                      (dynamic_cast<const ScrollRect*>(&component) ? kScroll : 0);
  known.emplace_back(type, kind);
  return kind;
}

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
  void Walk(GameObject& go, Context ctx) {
    if (!go.activeSelf()) return;
    Parts parts = Sort(go);
    if (!Enter(go, parts, ctx)) return;
    if (ctx.inCanvas) EmitGraphics(ctx);
    for (Transform* child : go.transform().Children()) Walk(child->gameObject(), ctx);
  }

  std::vector<UiNode> nodes;

 private:
  // The UI components of one object, found in one pass (type checks dominate the walk's cost).
  // Its groups and graphics go to scratch lists that are used up before the walk goes deeper.
  struct Parts {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
  };

  Parts Sort(GameObject& go) {
    Parts parts;
    groups.clear();
    graphics.clear();
    const Component* own = &go.transform();
    for (const auto& c : go.Components()) {
      Component* component = c.get();
      if (component == own || !component->IsAlive()) continue;
      std::uint8_t kind = KindOf(*component);
      if ((kind & kRect) && !parts.rect) parts.rect = static_cast<RectTransform*>(component);
      if (kind & kGraphic) graphics.push_back(static_cast<Graphic*>(component));
      if (kind & kGroup) groups.push_back(static_cast<CanvasGroup*>(component));
      if ((kind & kCanvas) && !parts.canvas) parts.canvas = static_cast<Canvas*>(component);
      // A scroll view clips its viewport, which is its own object or one below it.
      if ((kind & kScroll) && component->IsActiveAndEnabled())
        viewports.insert(static_cast<ScrollRect*>(component)->ViewportObject());
    }
    return parts;
  }

  // Applies what this object changes for itself and its subtree; false skips the subtree.
  bool Enter(const GameObject& go, const Parts& parts, Context& ctx) {
    Canvas* canvas = parts.canvas;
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
    else if (parts.rect)
      ctx.space = LayoutChild(ctx.space, parts.rect->Def());
    for (CanvasGroup* group : groups)
      if (group->enabled()) ctx.group = Combine(ctx.group, *group);
    if (viewports.contains(&go)) {
      Rect rect = ctx.space.PixelRect();
      ctx.clipRect = ctx.clipped ? Intersect(ctx.clipRect, rect) : rect;
      ctx.clipped = true;
    }
    return true;
  }

  void EmitGraphics(const Context& ctx) {
    for (Graphic* graphic : graphics) {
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
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
};

}  // namespace

bool UiNode::Hit(Vector2 p) const {
  if (!graphic->raycastTarget || !group.blocksRaycasts) return false;
  if (!screenRect.Contains(p) || (clipped && !clipRect.Contains(p))) return false;
  return graphic->IsRaycastLocationValid(p, screenRect);
}

std::vector<UiNode> CollectUiNodes(World& world) {
  Walker walker;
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
