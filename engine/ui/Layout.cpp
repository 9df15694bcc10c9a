/*
 * Computes UI rectangles and scales without keeping any state. ScreenSpace makes the outermost
 * RectSpace, and LayoutChild derives each further one from its parent's, so positions and scales
 * accumulate down the hierarchy. Sizes stay in layout units until PixelRect multiplies them by the
 * accumulated scale.
 */
#include "engine/ui/Layout.h"

#include <cmath>

namespace Engine::UI {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return Vector2::Scale(a, b); }
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

Rect RectSpace::PixelRect() const {
  Vector2 extent = Mul(size, scale);
  // A negative extent reaches back from pixelMin: from x 100 with extent -50 the rectangle starts
  // at 50 and is 50 wide.
  float x = extent.x < 0 ? pixelMin.x + extent.x : pixelMin.x;
  float y = extent.y < 0 ? pixelMin.y + extent.y : pixelMin.y;
  return {x, y, std::fabs(extent.x), std::fabs(extent.y)};
}

RectSpace ScreenSpace(Vector2 screenPixels, float scaleFactor) {
  if (scaleFactor <= 0) scaleFactor = 1;
  return {{0, 0}, screenPixels / scaleFactor, {scaleFactor, scaleFactor}};
}

RectSpace LayoutChild(const RectSpace& parent, const RectDef& child) {
  // With anchors 0 to 1 in a parent 800 wide, a sizeDelta of -20 gives 780; with equal anchors the
  // size is sizeDelta alone.
  Vector2 size = Mul(child.anchorMax - child.anchorMin, parent.size) + child.sizeDelta;
  Vector2 pivotUnits = Mul(Lerp(child.anchorMin, child.anchorMax, child.pivot), parent.size) + child.anchoredPosition;
  Vector2 pivotPixel = parent.pixelMin + Mul(pivotUnits, parent.scale);
  Vector2 scale = Mul(parent.scale, child.localScale);
  // Stepping back from the pivot by the scaled size keeps the pivot's pixel fixed whatever
  // localScale is.
  return {pivotPixel - Mul(Mul(child.pivot, size), scale), size, scale};
}

Vector2 PivotOffsetInParent(const RectSpace& parent, Vector2 parentPivot, const RectDef& child) {
  Vector2 pivotUnits = Mul(Lerp(child.anchorMin, child.anchorMax, child.pivot), parent.size) + child.anchoredPosition;
  return pivotUnits - Mul(parentPivot, parent.size);
}

float CanvasScaleFactor(ScaleMode mode, float constantFactor, Vector2 referenceResolution, float matchWidthOrHeight,
                        Vector2 screenPixels) {
  if (mode == ScaleMode::ConstantPixelSize) return constantFactor > 0 ? constantFactor : 1.0f;
  // Guards the divisions and logarithms below against zero or negative sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0)
    return 1.0f;
  // Blending logarithms makes opposite ratios cancel: a width ratio of 2 and a height ratio of 0.5
  // at match 0.5 give 1, where a plain average would give 1.25.
  float logWidth = std::log2(screenPixels.x / referenceResolution.x);
  float logHeight = std::log2(screenPixels.y / referenceResolution.y);
  float match = Mathf::Clamp01(matchWidthOrHeight);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect FitAspect(const Rect& rect, float aspect) {
  if (aspect <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
  float width = rect.width, height = rect.height;
  // Too wide for the aspect, so height decides: 200 x 100 at aspect 1 becomes 100 x 100, moved 50
  // to the right.
  if (width / height > aspect)
    width = height * aspect;
  else
    height = width / aspect;
  return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that only share an edge count as not meeting.
  if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Engine::UI
