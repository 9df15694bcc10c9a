/*
 * Looks up the main camera once, at creation, and stores it in the canvas beside it.
 */
#include "game/flow/ScreenSpaceCameraInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Game::Scripts::Tools {

void ScreenSpaceCameraInitializer::OnCreate() {
  auto* canvas = GetComponent<Engine::UI::Canvas>();
  // An object without a canvas is left unchanged.
  if (canvas) canvas->worldCamera = Engine::Camera::MainOf(gameObject().world());
}

}  // namespace Game::Scripts::Tools
