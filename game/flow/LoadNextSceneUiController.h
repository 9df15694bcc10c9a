#pragma once
// LoadNextSceneUiController: a stepping-stone screen that moves on to the next scene of the
// build after switchingDelay seconds of game time or, with skipOnAnyTouch, as soon as the player
// clicks, holds a key or button, or touches the screen (every such frame until the scene is gone).
// On the last scene of the build it stays.
#include "engine/core/Component.h"

namespace Game::Scripts::Tools {

class LoadNextSceneUiController final : public Engine::Component {
 public:
  bool skipOnAnyTouch = true;
  float switchingDelay = 2;

  void BeginCountdownRoutine();
  void StopDelayRoutine();
  void LoadNextScene();

 protected:
  void OnStart() override { BeginCountdownRoutine(); }
  void OnUpdate() override;
  void OnDestroy() override { StopDelayRoutine(); }

 private:
  Engine::Routine Countdown();
  Engine::RoutineHandle countdown;
};

}  // namespace Game::Scripts::Tools
