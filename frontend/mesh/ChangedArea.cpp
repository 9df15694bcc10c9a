/*
 * Finds the screen rectangles in which two snapshots differ by comparing their items index by
 * index. Each differing item adds one rectangle around both its old and its new place, since the
 * old place must be repainted too. World items are measured by meshing them alone, UI items by
 * their own rectangle plus a margin. The list of areas and the mesher's buffers are members reused
 * from call to call, so one object serves one comparison at a time.
 */
#include "frontend/mesh/ChangedArea.h"

#include <algorithm>
#include <cmath>

namespace Frontend {
using namespace Engine;

namespace {

// Must hold before the lists are walked: equal sizes are what make the shared index in Between
// valid for both frames. The camera is compared only when the frames have one.
bool SameShape(const RenderFrame& a, const RenderFrame& b) {
  return a.screenWidth == b.screenWidth && a.screenHeight == b.screenHeight && a.hasCamera == b.hasCamera &&
         (!a.hasCamera || a.camera == b.camera) && a.items.size() == b.items.size() && a.ui.size() == b.ui.size() &&
         a.particles == b.particles && a.trails == b.trails;
}

// What a UI item may cover: text can spill a little past its box (a line set at its own size).
Rect Covered(const UiItem& item) {
  Rect r = item.screenRect;
  float margin = item.kind == UiItem::Kind::Text ? static_cast<float>(item.fontSize) : 1.0f;
  return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

Rect Union(const Rect& a, const Rect& b) {
  float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

// Whole pixels inside the field; zero size when outside it.
Rect Snapped(const Rect& r, const Rect& field) {
  // Rounds outwards so that partly covered pixels count: 10.3 to 12.1 becomes 10 to 13, three
  // pixels wide.
  float x0 = std::max(field.x, std::floor(r.x)), y0 = std::max(field.y, std::floor(r.y));
  float x1 = std::min(field.xMax(), std::ceil(r.xMax())), y1 = std::min(field.yMax(), std::ceil(r.yMax()));
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void ChangedArea::Add(Rect r) {
  if (r.width <= 0 || r.height <= 0) return;
  // Merge with every area it touches, again and again: the areas never overlap each other.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < areas.size(); ++i)
      if (areas[i].Overlaps(r)) {
        r = Union(r, areas[i]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        // The grown rectangle may now reach areas already passed over, so the search restarts from
        // the first. It ends because every merge removes one area.
        break;
      }
  }
  areas.push_back(r);
  if (areas.size() <= kMaxAreas) return;
  // One area too many: the seventh makes all of them collapse into a single bounding rectangle,
  // which again keeps them free of overlaps.
  Rect all = areas.front();
  for (const Rect& a : areas) all = Union(all, a);
  areas.assign(1, all);
}

Rect ChangedArea::ItemArea(const RenderFrame& frame, const WorldItem& item, const Rect& viewport) {
  single.camera = frame.camera;
  single.hasCamera = true;
  single.items.assign(1, item);
  // Build replaces the contents of triangles, so nothing of the item measured before is counted.
  // The list stays empty when no triangle of the item is drawn.
  mesher.Build(single, viewport, triangles);
  if (triangles.empty()) return {};
  float x0 = triangles[0].v[0].x, y0 = triangles[0].v[0].y, x1 = x0, y1 = y0;
  for (const ScreenTriangle& tri : triangles)
    for (const ScreenVertex& v : tri.v) {
      x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
      x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
    }
  return {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};  // a pixel round the edges
}

std::optional<std::vector<Rect>> ChangedArea::Between(const RenderFrame& before, const RenderFrame& now,
                                                      const Rect& viewport, float maxShare) {
  if (!SameShape(before, now)) return std::nullopt;
  areas.clear();
  for (std::size_t i = 0; i < now.items.size(); ++i) {
    if (before.items[i] == now.items[i]) continue;
    Add(Snapped(Union(ItemArea(before, before.items[i], viewport), ItemArea(now, now.items[i], viewport)), viewport));
  }
  for (std::size_t i = 0; i < now.ui.size(); ++i)
    if (!(before.ui[i] == now.ui[i])) Add(Snapped(Union(Covered(before.ui[i]), Covered(now.ui[i])), viewport));
  // The areas do not overlap, so their plain sum is the covered size. In a 400 × 800 field with a
  // share of 0.25, more than 80000 pixels means a full redraw.
  float covered = 0;
  for (const Rect& a : areas) covered += a.width * a.height;
  if (covered > maxShare * viewport.width * viewport.height) return std::nullopt;
  return areas;
}

}  // namespace Frontend
