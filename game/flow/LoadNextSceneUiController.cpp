/*
 * Moves to the next scene by whichever comes first, a countdown or player input polled each frame;
 * both end in LoadNextScene.
 */
#include "game/flow/LoadNextSceneUiController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace Game::Scripts::Tools {

void LoadNextSceneUiController::BeginCountdownRoutine() {
  // Ends a running countdown first, so beginning again restarts the delay instead of leaving two
  // routines.
  StopDelayRoutine();
  countdown = StartRoutine(Countdown());
}

void LoadNextSceneUiController::StopDelayRoutine() {
  if (countdown) StopRoutine(countdown);
}

Engine::Routine LoadNextSceneUiController::Countdown() {
  co_await Engine::WaitSeconds{switchingDelay};
  // Forgets the handle before loading, so StopDelayRoutine in OnDestroy does not try to stop this
  // finishing routine.
  countdown = {};
  LoadNextScene();
}

void LoadNextSceneUiController::OnUpdate() {
  if (!skipOnAnyTouch) return;
  using Engine::Input;
  if (Input::GetMouseButtonDown(Engine::MouseButton::Left) || Input::anyKey() || Input::touchCount() > 0) {
    Engine::Log::Info("CLICK!");
    LoadNextScene();
  }
}

void LoadNextSceneUiController::LoadNextScene() {
  int next = Engine::SceneManager::GetActiveScene().buildIndex + 1;
  if (next < Engine::SceneManager::sceneCountInBuildSettings()) Engine::SceneManager::LoadScene(next);
}

}  // namespace Game::Scripts::Tools
