#pragma once
// SingletonScriptableObject<T>: the one settings asset of type T, loaded on first access from the
// built-in resources at AssetPath (T's full name with '.' → '/'). A missing asset is logged and
// retried at every access; once the application quits nothing more is loaded.
//
// The per-T state lives in a service of the current world (the process's one world in the game).
#include <string>

#include "engine/Engine.h"
#include "game/foundation/singletons/AssetPath.h"

namespace Kestrova::Helpers::Singletons {

template <class T>
class SingletonScriptableObject : public Engine::ScriptableObject {
 public:
  static const std::string& AssetPath() { return AssetPathOf<T>(); }

  static T* Instance() {
    PerType& state = State();
    if (T* live = state.instance.Get()) return live;
    // The world's quit notification is the asset's quit handler.
    if (!Engine::World::Current().App().quitNotified) {
      state.instance = Engine::Ref<T>(Engine::Resources::Load<T>(AssetPath()));
      if (!state.instance) Engine::Log::Error("{} cannot be instanced.", Engine::ShortTypeName<T>());
    }
    return state.instance.Get();
  }

  static bool IsInstanced() { return Engine::IsLive(State().instance.Get()); }

 private:
  struct PerType {
    Engine::Ref<T> instance;
  };
  static PerType& State() { return Engine::World::Current().Service<PerType>(); }
};

}  // namespace Kestrova::Helpers::Singletons
