#pragma once
// WorldToCanvas: where a world point shows on a canvas, relative to the canvas's centre in the
// canvas's own units.
#include "engine/core/Math.h"

namespace Engine {
class Camera;
namespace UI {
class Canvas;
}
}  // namespace Engine

namespace CoreScripts::BaseScripts {

class CanvasExtensions {
 public:
  // Through camera, or the main camera when none is given; (0, 0) when there is no camera at all.
  static Engine::Vector2 WorldToCanvas(const Engine::UI::Canvas& canvas, Engine::Vector3 world_position,
                                       const Engine::Camera* camera = nullptr);
};

}  // namespace CoreScripts::BaseScripts
