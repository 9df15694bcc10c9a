#pragma once
// Component: behaviour attached to a GameObject.
//
// When each hook fires:
//   OnCreate        once, when the component exists on an object that is active in the hierarchy
//                   (for a template or scene recipe: after the whole recipe has been built, so
//                   fields set by the recipe are visible); deferred while the object is inactive.
//   OnEnable        after OnCreate, and whenever the component becomes enabled and active again.
//   OnStart         once, before the component's first OnPhysicsStep/OnUpdate; a component created
//                   during a frame starts at the next frame.
//   OnPhysicsStep   once per fixed physics step (game time, before OnUpdate).
//   OnUpdate        once per frame while active and enabled.
//   OnLateUpdate    once per frame after every OnUpdate, routine and tween.
//   OnDisable       when it stops being active and enabled (also just before OnDestroy).
//   OnDestroy       at the end of the frame in which it, or its object, was destroyed.
//   OnFocusChanged / OnPauseChanged / OnQuit   application notifications, to every created component.
// Routines started by a component stop when it is disabled, deactivated or destroyed.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner; }
  Transform& transform() const;
  const std::string& GetName() const override;
  void SetName(std::string value) override;

  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started; }

  template <class T>
  T* GetComponent() const;

  // Runs the routine up to its first wait at once, then resumes it in later frames.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The per-frame hooks a component does not override say so the first time they run, and the
  // world calls them no more: a level's thousands of still cells cost nothing each frame.
  virtual void OnUpdate() { emptyHooks |= kEmptyUpdate; }
  virtual void OnLateUpdate() { emptyHooks |= kEmptyLateUpdate; }
  virtual void OnPhysicsStep() { emptyHooks |= kEmptyPhysicsStep; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  virtual void OnPauseChanged(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class World;
  friend class GameObject;
  GameObject* owner = nullptr;
  bool isEnabled = true;
  bool created = false;          // OnCreate has run
  bool enableDelivered = false;  // OnEnable ran and its OnDisable is still owed
  bool started = false;
  bool destroyRequested = false;
  static constexpr std::uint8_t kEmptyUpdate = 1, kEmptyLateUpdate = 2, kEmptyPhysicsStep = 4;
  std::uint8_t emptyHooks = 0;  // the kEmpty… hooks seen to be the ones above
  std::uint64_t order = 0;      // when it was added to its world, among all components
};

}  // namespace Engine

// The object model is one unit: including any of its headers gives all of it.
#include "engine/core/GameObject.h"
