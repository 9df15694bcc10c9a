/*
 * Looks up the main camera once, at creation, and does nothing when the object has no canvas.
 */
#include "game/flow/ScreenSpaceCameraInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Game::Scripts::Tools {

void ScreenSpaceCameraInitializer::OnCreate() {
  if (auto* canvas = GetComponent<Engine::UI::Canvas>()) canvas->worldCamera = Engine::Camera::main();
}

}  // namespace Game::Scripts::Tools
