#pragma once
// Utilities::Singleton<T>: a scene component looked up by type and cached; duplicates destroy
// their own object silently. A derived class that overrides OnCreate calls the base first and
// then does its own work (also on a duplicate, whose object is then already scheduled for
// destruction).
//
// The cache lives in a service of the current world (the process's one world in the game).
#include "engine/Engine.h"

namespace Utilities {

template <class T>
class Singleton : public Engine::Component {
 public:
  static T* Instance() {
    Engine::Ref<T>& cached = instance();
    if (!cached) cached = Engine::Ref<T>(Engine::FindObjectOfType<T>());
    if (!cached)
      Engine::Log::Warning("An instance of {} is needed in the scene, but there is none.", Engine::FullTypeName<T>());
    return cached.Get();
  }

  // Set on the object by its scene: the instance's object then survives scene loads.
  bool dontDestroyOnLoad = false;

 protected:
  // The current instance; derived classes may read and assign it.
  static Engine::Ref<T>& instance() { return Engine::World::Current().Service<PerType>().instance; }

  void OnCreate() override {
    T* current = Instance();
    if (Engine::IsLive(current) && current != static_cast<T*>(this)) {
      Engine::Destroy(&gameObject());
      return;
    }
    if (dontDestroyOnLoad) Engine::MarkSurvivesSceneLoads(&gameObject());
  }

 private:
  struct PerType {
    Engine::Ref<T> instance;
  };
};

}  // namespace Utilities
