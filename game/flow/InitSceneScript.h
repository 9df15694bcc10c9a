#pragma once
// InitSceneScript: the boot scene's component. When created it fixes 30 frames per second and a
// 50-second screen sleep time-out and registers the log hook; just before its first frame it
// loads the saves and starts the player data, then after 0.2 s of game time loads the next scene
// of the build in the background (the boot scene is replaced when it is ready).
#include "engine/core/Component.h"

namespace Game::Scripts::InitSceneScripts {

class InitSceneScript final : public Engine::Component {
 public:
  static constexpr int TargetFrameRate = 30;
  static constexpr int SleepTimeoutSeconds = 50;
  static constexpr double DelayBeforeLoading = 0.2;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Engine::Routine LoadNextScene();
};

}  // namespace Game::Scripts::InitSceneScripts
