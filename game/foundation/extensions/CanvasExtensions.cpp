/*
 * Turns a world point into a canvas position by way of the camera's viewport.
 */
#include "game/foundation/extensions/CanvasExtensions.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace CoreScripts::BaseScripts {

Engine::Vector2 CanvasExtensions::WorldToCanvas(const Engine::UI::Canvas& canvas, Engine::Vector3 world_position,
                                                const Engine::Camera* camera) {
  if (!camera) camera = Engine::Camera::main();
  if (!camera) return {};
  Engine::Vector3 p = camera->WorldToViewportPoint(world_position);
  Engine::Vector2 s = canvas.Space().size;
  // Taking off half the size moves the origin to the centre: on an 800-wide canvas, viewport x 0.5
  // gives 0 and 1 gives 400.
  return {p.x * s.x - s.x / 2, p.y * s.y - s.y / 2};
}

}  // namespace CoreScripts::BaseScripts
