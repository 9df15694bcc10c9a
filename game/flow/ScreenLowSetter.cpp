/*
 * Records a base screen size shared through the world and passes straight on to the next scene.
 * The size is taken at creation, before OnStart asks for the load.
 */
#include "game/flow/ScreenLowSetter.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace Game::Scripts::Tools {

namespace {
struct ScreenLowSetterState {
  Engine::Vector2 baseScreen;
};
ScreenLowSetterState& CurrentScreenLowSetterState() { return Engine::World::Current().Service<ScreenLowSetterState>(); }
}  // namespace

Engine::Vector2 ScreenLowSetter::baseScreen() { return CurrentScreenLowSetterState().baseScreen; }

void ScreenLowSetter::OnCreate() {
  Engine::Vector2& base = CurrentScreenLowSetterState().baseScreen;
  // (0, 0) stands for not recorded yet. base refers to the shared state, so the assignment is seen
  // by later instances and by baseScreen().
  if (base == Engine::Vector2::Zero())
    base = {static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height())};
  Engine::Log::Info("OLD RESOULUTION: ({:.1f}, {:.1f})", base.x, base.y);
}

void ScreenLowSetter::OnStart() {
  int next = Engine::SceneManager::GetActiveScene().buildIndex + 1;
  // On the last scene, such as index 2 of 3, next is 3 and nothing is loaded.
  if (next >= Engine::SceneManager::sceneCountInBuildSettings()) {
    Engine::Log::Error("There is no scene after {} to load", Engine::SceneManager::GetActiveScene().name);
    return;
  }
  Engine::SceneManager::LoadScene(next);
}

}  // namespace Game::Scripts::Tools
