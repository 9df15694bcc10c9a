#pragma once
// Where the game draws in a page's canvas: the canvas covers the page at the device's pixel ratio,
// and the field is letterboxed in it by the desktop window's rule. Page events arrive in CSS
// pixels from the canvas's top-left; the engine wants screen pixels of the field from its
// bottom-left.
#include "engine/core/Math.h"
#include "frontend/host/Letterbox.h"

namespace Frontend {

// The canvas's backing store stays within what every WebGL 2 implementation draws into.
inline constexpr int kMaxCanvasPixels = 4096;

struct CanvasLayout {
  double cssWidth = 1, cssHeight = 1;     // the canvas on the page
  int canvasWidth = 1, canvasHeight = 1;  // its backing store, in device pixels
  PixelRect viewport;                     // the field, in backing pixels from the top-left

  bool operator==(const CanvasLayout&) const = default;
};

// cssWidth × cssHeight at devicePixelRatio (≤ 0 or not finite counts as 1), the field aspect
// width / height. A ratio that would pass kMaxCanvasPixels is lowered to fit.
CanvasLayout FitCanvas(double cssWidth, double cssHeight, double devicePixelRatio, float aspect);

// A point in CSS pixels from the canvas's top-left → engine screen pixels (field's bottom-left,
// y up). Points outside the field fall outside [0, size), as the desktop's do.
Engine::Vector2 ToScreenPixels(const CanvasLayout& layout, double cssX, double cssY);

}  // namespace Frontend
