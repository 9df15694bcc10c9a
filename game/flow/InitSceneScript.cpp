/*
 * Prepares the program in two stages and then leaves the boot scene. Screen, frame rate and
 * logging are set at creation; the player data is loaded, then initialised, and only after that
 * does the routine that loads the next scene start.
 */
#include "game/flow/InitSceneScript.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/flow/IosLogger.h"
#include "game/save/facade/PlayerData.h"

namespace Game::Scripts::InitSceneScripts {

using CoreScripts::PlayerData::PlayerData;

void InitSceneScript::OnCreate() {
  Engine::Screen::SetSleepTimeout(SleepTimeoutSeconds);
  Engine::Application::SetTargetFrameRate(TargetFrameRate);
  IosLogger::Init();
}

void InitSceneScript::OnStart() {
  PlayerData::LoadSaves();
  PlayerData::Init();
  StartRoutine(LoadNextScene());
}

Engine::Routine InitSceneScript::LoadNextScene() {
  co_await Engine::WaitSeconds{DelayBeforeLoading};
  // Build indices start at 0: in a build of 3 scenes, index 0 leads to 1, while index 2 gives 3,
  // which is refused.
  int next = Engine::SceneManager::GetActiveScene().buildIndex + 1;
  if (next >= Engine::SceneManager::sceneCountInBuildSettings()) {
    Engine::Log::Error("The boot scene is the last scene of the build: there is no scene {} to load", next);
    co_return;
  }
  Engine::Log::Info("LOADING SCENE {}", next);
  auto loading = Engine::SceneManager::LoadSceneAsync(next);
  while (!loading->IsDone()) co_await Engine::WaitFrame{};
}

}  // namespace Game::Scripts::InitSceneScripts
