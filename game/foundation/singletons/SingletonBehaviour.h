#pragma once
// SingletonBehaviour<T>: a component with one instance per T that is found in the loaded scenes,
// copied from its template (resource path AssetPath), or created from nothing on first access,
// and then kept across scene loads. Every assignment of the instance raises OnInstanceChanged.
//
// The per-T state lives in a service of the current world: in the game that is the process's
// one world, and each test world starts fresh. A derived class that overrides OnCreate,
// OnDestroy or OnQuit calls the base first.
#include <string>

#include "engine/Engine.h"
#include "game/foundation/events/EventConcrete.h"
#include "game/foundation/singletons/AssetPath.h"

namespace Kestrova::Helpers::Singletons {

template <class T>
class SingletonBehaviour : public Engine::Component {
 public:
  static const std::string& AssetPath() { return AssetPathOf<T>(); }

  static T* Instance();
  // Whether a live instance is set; never looks anything up or creates anything.
  static bool IsInstanced() { return Engine::IsLive(State().instance.Get()); }
  static Events::EventConcrete<T*>& OnInstanceChanged() { return State().onInstanceChanged; }

  // True binds the instance to its scene: it is neither made a root nor kept across scene loads.
  virtual bool Destroyable() const { return false; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnQuit() override { State().applicationQuit = true; }

 private:
  struct PerType {
    Engine::Ref<T> instance;
    bool applicationQuit = false;
    Events::EventConcrete<T*> onInstanceChanged;
  };
  static PerType& State() { return Engine::World::Current().Service<PerType>(); }
  static bool Quitting() { return State().applicationQuit || Engine::World::Current().App().quitNotified; }
  static void SetInstance(T* value);
  static T* InstanceFromTemplate();
  static T* InstanceFromScratch();
};

template <class T>
void SingletonBehaviour<T>::SetInstance(T* value) {
  State().instance = Engine::Ref<T>(value);
  State().onInstanceChanged.Invoke(value);
}

template <class T>
T* SingletonBehaviour<T>::Instance() {
  if (T* live = State().instance.Get()) return live;
  SetInstance(Engine::FindObjectOfType<T>());
  if (Quitting()) return State().instance.Get();
  const std::string& shortName = Engine::ShortTypeName<T>();
  if (!State().instance) {
    if (T* copy = InstanceFromTemplate()) {
      SetInstance(copy);
      Engine::Log::Info("{} instanced from resource.", shortName);
    }
  }
  if (!State().instance) {
    SetInstance(InstanceFromScratch());
    Engine::Log::Info("{} instanced from scratch.", shortName);
  }
  if (T* live = State().instance.Get())
    live->gameObject().SetName(shortName);
  else
    Engine::Log::Error("{} cannot be instanced.", shortName);
  return State().instance.Get();
}

template <class T>
T* SingletonBehaviour<T>::InstanceFromTemplate() {
  auto* original = Engine::Resources::Load<Engine::Template>(AssetPath());
  if (!original) return nullptr;
  Engine::GameObject* copy = Engine::Instantiate(original);
  if (!Engine::IsLive(copy)) return nullptr;
  T* component = copy->GetComponent<T>();
  // A template without a T at its root is not a template of T.
  if (!component) Engine::DestroyImmediate(copy);
  return component;
}

template <class T>
T* SingletonBehaviour<T>::InstanceFromScratch() {
  Engine::GameObject* object = Engine::GameObject::Create();
  T* component = object->AddComponent<T>();
  return Engine::IsLive(component) ? component : nullptr;
}

template <class T>
void SingletonBehaviour<T>::OnCreate() {
  T* self = static_cast<T*>(this);
  if (T* current = State().instance.Get()) {
    if (current != self) {
      Engine::Log::Warning("{} instance duplication.", Engine::ShortTypeName<T>());
      Engine::Destroy(&gameObject());
    }
    return;
  }
  SetInstance(self);
  if (!Destroyable()) {
    transform().SetParent(nullptr);
    Engine::MarkSurvivesSceneLoads(&gameObject());
  }
}

template <class T>
void SingletonBehaviour<T>::OnDestroy() {
  if (Instance() == static_cast<T*>(this)) SetInstance(nullptr);
}

}  // namespace Kestrova::Helpers::Singletons
