#pragma once
// Canvas: the root of a piece of screen-space UI. A root canvas covers the whole screen; its units
// are screen pixels divided by its scale factor (from a CanvasScaler on the same object, else 1).
// Canvases draw and take pointers in order of sortingOrder (higher on top), then hierarchy order.
// A canvas inside another belongs to it, unless overrideSorting gives it its own sortingOrder.
#include "engine/core/Component.h"
#include "engine/ui/Layout.h"

namespace Engine {
class World;
}

namespace Engine::UI {

enum class RenderMode {
  ScreenSpaceOverlay,  // drawn over everything
  ScreenSpaceCamera,   // laid out on the screen the same way; worldCamera says which view it belongs to
};

class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;  // nested canvases only
  Ref<Component> worldCamera;    // the camera of a screen-space-camera canvas
  float planeDistance = 100;

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  float scaleFactor() const;
  // The sort order it draws with: its own when root or overriding, else its parent canvas's.
  int SortOrder() const;
  // The rectangle its children are laid out in.
  RectSpace Space() const;

  static Vector2 ScreenSize(const World& world);

 protected:
  void OnCreate() override;  // a canvas can take pointers from its first frame
};

}  // namespace Engine::UI
