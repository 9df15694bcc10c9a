#pragma once
// World: owns every object, the scenes, time, routines and per-world services, and runs frames.
//
// One frame: time → input hooks → OnStart of new components → physics steps (OnPhysicsStep,
// physics-step routines) → OnUpdate → routines → tween hooks → OnLateUpdate → end-of-frame
// routines → deferred destroys → scene loads and async operations → after-frame hooks (render).
// Exceptions thrown by hooks, routines and callbacks are logged with the object's name and the
// frame goes on.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine {

// PhysicsStep hooks run inside each fixed step, after every OnPhysicsStep (the simulation itself).
enum class FramePhase { Input, Tweens, AfterFrame, PhysicsStep };

struct AppState {
  int targetFrameRate = -1;
  int sleepTimeout = -2;  // the system's own setting until a scene sets one
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  bool quitNotified = false;
  int screenWidth = 540;
  int screenHeight = 960;
  float screenDpi = 96.0f;
  bool fullScreen = false;
  std::string version = "0.1.0";
  std::string dataPath;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

class World {
 public:
  explicit World(IClock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world that static facades (Time, SceneManager, Resources, Find…) talk to.
  static World& Current();
  static World* CurrentOrNull();

  void Frame();

  // Objects.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  void Destroy(Object* object);  // a GameObject or Component, at the end of the frame
  void DestroyImmediate(GameObject* object);
  void MarkSurvivesSceneLoads(GameObject* object);
  GameObject* Find(const std::string& name) const;  // active objects; "a/b" walks children
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  std::vector<GameObject*> RootObjects() const;
  std::size_t ObjectCount() const { return objects.size(); }
  const std::vector<Component*>& AllComponents() const { return components; }

  // Objects created inside a build scope get OnCreate/OnEnable only when the outermost scope
  // ends, so a recipe can wire fields before any hook sees them.
  void BeginBuild() { ++buildDepth; }
  void EndBuild();

  // Scenes, time, routines, resources.
  SceneList& Scenes() { return scenes; }
  TimeState& GetTime() { return time; }
  const TimeState& GetTime() const { return time; }
  IClock& Clock() const { return clock; }
  FrameStamp Stamp() const;
  RoutineScheduler& Routines() { return routines; }
  ResourceStore& Assets() { return assets; }
  AppState& App() { return app; }
  bool InFrame() const { return inFrame; }

  // Work that completes over later frames.
  void Track(std::shared_ptr<AsyncOperation> operation);

  SubscriptionId AddPhaseHook(FramePhase phase, std::function<void()> hook);
  void RemovePhaseHook(FramePhase phase, SubscriptionId id);

  // Application notifications.
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);
  void NotifyQuit();  // OnQuit to every component, once
  void RequestQuit() { app.quitRequested = true; }
  bool QuitRequested() const { return app.quitRequested; }

  // Per-world services, created on first use (T(World&) or T()) and destroyed after all objects.
  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  // Runs f, logging an exception as "Exception in <context>.<what>: <message>".
  template <class F>
  void Guard(const Object* context, const char* what, F&& f);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneList;
  void Register(GameObject* object);
  void OnAttached(Component* component);
  void Refresh(Component* component);
  void RefreshHierarchy(GameObject& object);
  void RequestStart(Component* component) { pendingStart.push_back(component); }
  void RunStarts();
  void RunPhysicsSteps();
  void JoinHookLists(Component* c);
  // Calls hook(c) for each live, started, active and enabled component of `list` (a per-hook list
  // in creation order) whose hook is not the empty one; those found empty leave the list.
  template <class Hook>
  void ForEachLive(std::vector<Component*>& list, std::uint8_t emptyBit, Hook&& hook);
  void FlushDestroys();
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void Compact();
  void StepOperations();
  void RunPhaseHooks(FramePhase phase);
  void AdvanceTime();
  void DestroyAll();

  IClock& clock;
  World* previous;
  TimeState time;
  AppState app;
  RoutineScheduler routines;
  SceneList scenes;
  ResourceStore assets;
  std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects;
  std::vector<GameObject*> objectOrder;
  std::vector<Component*> components;
  // Started components that may have a per-frame hook of their own, in creation order.
  std::vector<Component*> updaters, lateUpdaters, physicsSteppers;
  std::uint64_t nextOrder = 0;
  std::vector<std::unique_ptr<Component>> graveyard;
  std::vector<Component*> pendingStart;
  std::vector<Component*> pendingRefresh;
  std::vector<Ref<GameObject>> pendingDestroy;
  std::vector<Ref<Component>> pendingComponentDestroy;
  std::vector<std::shared_ptr<AsyncOperation>> operations;
  std::unordered_map<int, Event<>> phaseHooks;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services;
  double physicsAccumulator = 0;
  int buildDepth = 0;
  bool inFrame = false;
  bool needsCompact = false;
};

// RAII build scope on the current world.
class BuildScope {
 public:
  BuildScope() : world(World::Current()) { world.BeginBuild(); }
  ~BuildScope() { world.EndBuild(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  World& world;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Component* c : components) {
    if (!c->IsAlive()) continue;
    if (auto* typed = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject().activeInHierarchy()) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Component* c : components) {
    if (!c->IsAlive()) continue;
    if (auto* typed = dynamic_cast<T*>(c))
      if (includeInactive || c->gameObject().activeInHierarchy()) found.push_back(typed);
  }
  return found;
}

template <class T>
T& World::Service() {
  if (T* existing = FindService<T>()) return *existing;
  std::shared_ptr<T> created;
  if constexpr (std::is_constructible_v<T, World&>)
    created = std::make_shared<T>(*this);
  else
    created = std::make_shared<T>();
  services.emplace_back(std::type_index(typeid(T)), created);
  return *created;
}

template <class T>
T* World::FindService() const {
  for (const auto& [type, service] : services)
    if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
  return nullptr;
}

template <class F>
void World::Guard(const Object* context, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("Exception in {}.{}: {}", Describe(context), what, e.what());
  } catch (...) {
    Log::Error("Unknown exception in {}.{}", Describe(context), what);
  }
}

// Static conveniences on the current world.
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void DestroyImmediate(GameObject* object) { World::Current().DestroyImmediate(object); }
inline void MarkSurvivesSceneLoads(GameObject* object) { World::Current().MarkSurvivesSceneLoads(object); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine

namespace Engine {
template <class T>
T* Instantiate(const Template* original, GameObject* parent) {
  GameObject* root = Instantiate(original, parent);
  return root ? root->GetComponent<T>() : nullptr;
}
}  // namespace Engine
