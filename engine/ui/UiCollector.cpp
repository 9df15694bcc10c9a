/*
 * Rebuilds frame.ui on every call. CollectUiNodes supplies the graphics back to front, each
 * graphic fills its own item, and the fields common to all are added here. Focus ring items are
 * appended last.
 */
#include "engine/ui/UiCollector.h"

#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTree.h"

namespace Engine::UI {

namespace {

// The rectangle's top edge becomes its y: on a 600 pixel high screen, y 100 with height 50 gives
// 600 - 100 - 50 = 450.
Rect ToTopLeft(const Rect& r, float screenHeight) { return {r.x, screenHeight - r.y - r.height, r.width, r.height}; }

bool Visible(const UiNode& node, const UiItem& item) {
  if (item.color.a <= 0 || item.screenRect.width <= 0 || item.screenRect.height <= 0) return false;
  return !node.clipped || node.clipRect.Overlaps(item.screenRect);
}

}  // namespace

void UiCollector::Collect(World& world, RenderFrame& frame, std::vector<Graphic*>* sources) {
  frame.ui.clear();
  if (sources) sources->clear();
  float screenHeight = Canvas::ScreenSize(world).y;
  std::vector<UiNode> nodes = CollectUiNodes(world);
  for (const UiNode& node : nodes) {
    UiItem item;
    if (!node.graphic->BuildItem(node, item)) continue;
    item.color = node.graphic->DrawColor(node);
    // Must come before the flips below, because node.clipRect and item.screenRect are compared
    // while both still have y up.
    if (!Visible(node, item)) continue;
    item.sortOrder = node.sortOrder;
    item.clipped = node.clipped;
    if (node.clipped) item.clipRect = ToTopLeft(node.clipRect, screenHeight);
    item.screenRect = ToTopLeft(item.screenRect, screenHeight);
    frame.ui.push_back(std::move(item));
    if (sources) sources->push_back(node.graphic);
  }
  FocusNavigator* navigator = world.FindService<FocusNavigator>();
  if (navigator && navigator->FocusVisible())
    for (UiItem& ring : FocusRingItems(nodes, *navigator->Focused(), screenHeight)) {
      frame.ui.push_back(ring);
      // The null keeps sources matching frame.ui index for index.
      if (sources) sources->push_back(nullptr);
    }
}

}  // namespace Engine::UI
