#pragma once
// Scenes: a build list of named recipes. Loading one replaces every object that does not survive
// scene loads; an asynchronous load completes over later frames.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

namespace Engine {

class World;

struct Scene {
  int handle = 0;
  int buildIndex = -1;
  std::string name;
  bool IsValid() const { return handle != 0; }
  bool operator==(const Scene&) const = default;
};

using SceneRecipe = std::function<void()>;

inline constexpr int kSurvivingSceneHandle = -1;

class SceneList {
 public:
  explicit SceneList(World& world) : world(world) {}

  void AddToBuild(std::string name, SceneRecipe recipe);
  int Count() const { return static_cast<int>(build.size()); }
  int BuildIndexOf(const std::string& name) const;  // -1 when absent
  const std::string& NameAt(int buildIndex) const { return build.at(static_cast<std::size_t>(buildIndex)).name; }
  Scene Active() const { return active; }
  int ActiveHandle() const { return active.handle; }

  // Out of a frame the load happens at once; inside one it happens at the end of the frame.
  void Load(int buildIndex);
  std::shared_ptr<AsyncOperation> LoadAsync(int buildIndex, int framesToLoad = 2);

  // Raised after a scene's objects have been created.
  Event<Scene> SceneLoaded;

  void ProcessPending();  // called by the world at the end of each frame
  void Activate(int buildIndex);

 private:
  struct Entry {
    std::string name;
    SceneRecipe recipe;
  };
  void CheckIndex(int buildIndex) const;
  World& world;
  std::vector<Entry> build;
  Scene active;
  int lastHandle = 0;
  std::optional<int> pendingLoad;
};

// Static facade on the current world.
class SceneManager {
 public:
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();
  static void LoadScene(int buildIndex);
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
};

}  // namespace Engine
