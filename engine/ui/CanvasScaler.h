#pragma once
// CanvasScaler: how big a unit of its canvas is on the screen. With ScaleWithScreenSize a layout
// authored for referenceResolution keeps its proportions on any screen, matching the width
// (matchWidthOrHeight 0), the height (1) or a blend.
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace Engine::UI {

class CanvasScaler : public Component {
 public:
  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // ConstantPixelSize
  Vector2 referenceResolution{800, 600};
  float matchWidthOrHeight = 0;

  float ScaleFactorFor(Vector2 screenPixels) const {
    return CanvasScaleFactor(uiScaleMode, scaleFactor, referenceResolution, matchWidthOrHeight, screenPixels);
  }
};

}  // namespace Engine::UI
