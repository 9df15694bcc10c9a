/*
 * Replaces one scene with another: it destroys the objects that do not survive, then runs the
 * recipe that builds the new ones. Direct, deferred and asynchronous loads all end in Activate.
 * Inside a frame, Load only notes an index for ProcessPending, while LoadAsync hands the world an
 * operation that it steps at the end of each frame. The static facade turns names into build
 * indices and forwards to the current world's list.
 */
#include "engine/core/Scene.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Engine {
namespace {

class SceneLoadOperation final : public AsyncOperation {
 public:
  SceneLoadOperation(SceneList& scenes, int buildIndex, int framesToLoad)
      : scenes(scenes), buildIndex(buildIndex), framesToLoad(std::max(1, framesToLoad)) {}

  // With framesToLoad 2, the first step reports 0.45 and the second reports 0.9 and activates.
  // While allowSceneActivation is false, progress stays at 0.9 and later steps check again.
  bool Step() override {
    if (frames < framesToLoad) ++frames;
    SetProgress(0.9f * static_cast<float>(frames) / static_cast<float>(framesToLoad));
    if (frames < framesToLoad || !allowSceneActivation) return false;
    scenes.Activate(buildIndex);
    Finish();
    return true;
  }

 private:
  SceneList& scenes;
  int buildIndex;
  int framesToLoad;
  int frames = 0;
};

}  // namespace

void SceneList::AddToBuild(std::string name, SceneRecipe recipe) {
  build.push_back({std::move(name), std::move(recipe)});
}

int SceneList::BuildIndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < build.size(); ++i)
    if (build[i].name == name) return static_cast<int>(i);
  return -1;
}

void SceneList::CheckIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= Count())
    throw std::out_of_range("Scene with build index " + std::to_string(buildIndex) + " is not in the build list (" +
                            std::to_string(Count()) + " scenes)");
}

void SceneList::Load(int buildIndex) {
  CheckIndex(buildIndex);
  // A second Load in the same frame overwrites the first, so the last index wins.
  if (world.InFrame())
    pendingLoad = buildIndex;
  else
    Activate(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneList::LoadAsync(int buildIndex, int framesToLoad) {
  CheckIndex(buildIndex);
  auto operation = std::make_shared<SceneLoadOperation>(*this, buildIndex, framesToLoad);
  world.Track(operation);
  return operation;
}

void SceneList::ProcessPending() {
  if (!pendingLoad) return;
  int index = *pendingLoad;
  // Cleared before activation, so a Load made by a hook or by the recipe is kept for the end of
  // the next frame.
  pendingLoad.reset();
  Activate(index);
}

void SceneList::Activate(int buildIndex) {
  CheckIndex(buildIndex);
  for (GameObject* root : world.RootObjects())
    if (!root->SurvivesSceneLoads() && root->IsAlive()) world.DestroyNow(root);
  // Inside a frame the destroyed objects keep their memory until the frame itself compacts.
  if (!world.InFrame()) world.Compact();
  // The first handle is 1, since 0 marks an invalid scene. It is set before the recipe runs so
  // that new objects are stamped with it.
  active = Scene{++lastHandle, buildIndex, build[static_cast<std::size_t>(buildIndex)].name};
  Log::Debug("Scene {} ({}) loaded", active.name, buildIndex);
  world.BeginBuild();
  try {
    build[static_cast<std::size_t>(buildIndex)].recipe();
  } catch (const std::exception& e) {
    Log::Error("Exception while building scene {}: {}", active.name, e.what());
  }
  // Hooks of the components added by the recipe run here. After a caught exception this still
  // happens for whatever was built so far, and SceneLoaded is still raised.
  world.EndBuild();
  SceneLoaded.Raise(active);
}

Scene SceneManager::GetActiveScene() { return World::Current().Scenes().Active(); }
int SceneManager::sceneCountInBuildSettings() { return World::Current().Scenes().Count(); }
void SceneManager::LoadScene(int buildIndex) { World::Current().Scenes().Load(buildIndex); }
void SceneManager::LoadScene(const std::string& name) {
  auto& scenes = World::Current().Scenes();
  int index = scenes.BuildIndexOf(name);
  if (index < 0) throw std::out_of_range("Scene '" + name + "' is not in the build list");
  scenes.Load(index);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  return World::Current().Scenes().LoadAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto& scenes = World::Current().Scenes();
  int index = scenes.BuildIndexOf(name);
  if (index < 0) throw std::out_of_range("Scene '" + name + "' is not in the build list");
  return scenes.LoadAsync(index);
}

}  // namespace Engine
