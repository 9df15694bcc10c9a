/*
 * Works out a canvas's scale, sort order and layout rectangle by walking up through the canvases
 * that enclose it. Nothing is cached here, so each query follows the current hierarchy and screen
 * size.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {
Canvas* ParentCanvas(const Canvas& canvas) {
  // The search starts at the parent object, so a canvas cannot find itself.
  GameObject* parent = canvas.gameObject().ParentObject();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() {
  Canvas* canvas = this;
  while (Canvas* parent = ParentCanvas(*canvas)) canvas = parent;
  return canvas;
}

float Canvas::scaleFactor() const {
  // Only the root's scaler counts; one on a nested canvas is ignored.
  if (Canvas* parent = ParentCanvas(*this)) return parent->scaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1.0f;
  return scaler->ScaleFactorFor(ScreenSize(gameObject().world()));
}

int Canvas::SortOrder() const {
  Canvas* parent = ParentCanvas(*this);
  // A root uses its own order even without overrideSorting. A nested canvas without it climbs
  // until it meets an overriding canvas or the root.
  return (!parent || overrideSorting) ? sortingOrder : parent->SortOrder();
}

RectSpace Canvas::Space() const {
  if (isRootCanvas()) return ScreenSpace(ScreenSize(gameObject().world()), scaleFactor());
  return SpaceOf(gameObject());
}

Vector2 Canvas::ScreenSize(const World& world) {
  auto& app = const_cast<World&>(world).App();
  return {static_cast<float>(app.screenWidth), static_cast<float>(app.screenHeight)};
}

// The pointer routing and the keyboard focus start with the first canvas.
void Canvas::OnCreate() { gameObject().world().Service<FocusNavigator>(); }

}  // namespace Engine::UI
