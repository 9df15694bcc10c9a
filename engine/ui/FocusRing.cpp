/*
 * Builds the focus ring as plain bars from the focused widget's laid-out rectangle. FocusRingItems
 * picks the node that stands for the widget, flips its rectangle to a top-left origin and calls
 * Frame twice, which appends four bars each time. The bars take that node's sortOrder.
 */
#include "engine/ui/FocusRing.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {
namespace {

constexpr Color kOuter{0.08f, 0.08f, 0.10f, 1.0f};
constexpr Color kInner{1.0f, 0.84f, 0.16f, 1.0f};

// Four bars around `r` (top-left origin), `gap` pixels out from it, `width` thick.
void Frame(std::vector<UiItem>& out, const Rect& r, float gap, float width, Color color, int sortOrder) {
  // The left and right bars run the full height, so they overlap the other two at the corners.
  // With r 100 wide, gap 4 and width 4, w is 116.
  float x0 = r.x - gap - width, y0 = r.y - gap - width;
  float w = r.width + 2 * (gap + width), h = r.height + 2 * (gap + width);
  for (Rect bar : {Rect(x0, y0, w, width), Rect(x0, y0 + h - width, w, width), Rect(x0, y0, width, h),
                   Rect(x0 + w - width, y0, width, h)}) {
    UiItem item;
    item.screenRect = bar;
    item.color = color;
    item.sortOrder = sortOrder;
    out.push_back(item);
  }
}

}  // namespace

std::vector<UiItem> FocusRingItems(const std::vector<UiNode>& nodes, const Selectable& focused, float screenHeight) {
  const UiNode* own = nullptr;
  // A graphic on the widget's own object wins; failing that, the first one below it in `nodes`
  // stands in.
  for (const UiNode& node : nodes)
    if (node.graphic->gameObject().IsWithin(&focused.gameObject()) &&
        (!own || &node.graphic->gameObject() == &focused.gameObject()))
      own = &node;
  if (!own) return {};
  const Rect& r = own->screenRect;
  Rect topLeft{r.x, screenHeight - r.y - r.height, r.width, r.height};
  // 0.4% of the screen height but at least 3 pixels: 4.32 at 1080, 3 at 600.
  float width = std::max(3.0f, screenHeight * 0.004f);
  std::vector<UiItem> items;
  // This frame covers the band from width to 2 * width outside the widget, and the next starts
  // where it ends.
  Frame(items, topLeft, width, width, kInner, own->sortOrder);
  Frame(items, topLeft, 2 * width, width, kOuter, own->sortOrder);
  return items;
}

}  // namespace Engine::UI
