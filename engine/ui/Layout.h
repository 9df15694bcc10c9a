#pragma once
// UI layout as pure functions: where a rectangle lands on the screen given its parent's space and
// its anchors, and how big a canvas unit is. Screen pixels have their origin at the bottom-left,
// y up (as pointer positions do).
#include "engine/core/Math.h"

namespace Engine::UI {

// A laid-out rectangle: its lower-left corner on the screen, its size in its own layout units and
// how many pixels one of those units spans (the canvas scale times every local scale above).
struct RectSpace {
  Vector2 pixelMin;
  Vector2 size;
  Vector2 scale{1, 1};
  Rect PixelRect() const;  // normalised, so a negative scale still gives a positive size
};

// What a RectTransform says about its own placement.
struct RectDef {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Vector2 localScale{1, 1};
};

// The whole screen as a canvas sees it: scaleFactor pixels per unit.
RectSpace ScreenSpace(Vector2 screenPixels, float scaleFactor);

// The child's rectangle: anchors pick a region of the parent, sizeDelta grows it, the pivot sits at
// the anchors' pivot-weighted point plus anchoredPosition, and the local scale scales it about
// the pivot (and everything below it).
RectSpace LayoutChild(const RectSpace& parent, const RectDef& child);

// Where the child's pivot sits relative to the parent's pivot, in the parent's units.
Vector2 PivotOffsetInParent(const RectSpace& parent, Vector2 parentPivot, const RectDef& child);

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Pixels per canvas unit. With ScaleWithScreenSize the screen is compared with the reference
// resolution along width (match 0), height (match 1) or a logarithmic blend between the two.
float CanvasScaleFactor(ScaleMode mode, float constantFactor, Vector2 referenceResolution, float matchWidthOrHeight,
                        Vector2 screenPixels);

// The largest rectangle of the given aspect (width / height) centred inside rect.
Rect FitAspect(const Rect& rect, float aspect);

// The intersection of two rectangles (empty, at a's corner, when they do not meet).
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace Engine::UI
