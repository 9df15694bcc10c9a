/*
 * Sizes the canvas's backing store and field from page measurements, and maps page points into
 * that field.
 */
#include "frontend/web/CanvasLayout.h"

#include <algorithm>
#include <cmath>

namespace Frontend {

CanvasLayout FitCanvas(double cssWidth, double cssHeight, double ratio, float aspect) {
  CanvasLayout layout;
  layout.cssWidth = std::isfinite(cssWidth) && cssWidth >= 1 ? cssWidth : 1;
  layout.cssHeight = std::isfinite(cssHeight) && cssHeight >= 1 ? cssHeight : 1;
  if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;
  double largest = std::max(layout.cssWidth, layout.cssHeight);
  // Both sides share the lowered ratio, so the shape holds: 2000 CSS pixels at ratio 3 get 4096 /
  // 2000 = 2.048.
  ratio = std::min(ratio, kMaxCanvasPixels / largest);
  layout.canvasWidth = std::clamp(static_cast<int>(std::lround(layout.cssWidth * ratio)), 1, kMaxCanvasPixels);
  layout.canvasHeight = std::clamp(static_cast<int>(std::lround(layout.cssHeight * ratio)), 1, kMaxCanvasPixels);
  layout.viewport = LetterboxViewport(layout.canvasWidth, layout.canvasHeight, aspect);
  return layout;
}

Engine::Vector2 ToScreenPixels(const CanvasLayout& layout, double cssX, double cssY) {
  // Scales by the actual sizes, not the ratio, because rounding and clamping may have changed it.
  double x = cssX * layout.canvasWidth / layout.cssWidth - layout.viewport.x;
  double y = cssY * layout.canvasHeight / layout.cssHeight - layout.viewport.y;
  return {static_cast<float>(x), static_cast<float>(layout.viewport.height - y)};
}

}  // namespace Frontend
