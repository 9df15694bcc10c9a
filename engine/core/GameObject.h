#pragma once
// GameObject: a named node in a scene holding a Transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Component;
class Transform;
class World;

class GameObject final : public Object {
 public:
  // Creates an object in the current world's active scene (under parent, when given).
  static GameObject* Create(const std::string& name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  Transform& transform() const { return *transformComponent; }
  World& world() const { return *ownerWorld; }

  const std::string& tag() const { return objectTag; }
  void SetTag(std::string value) { objectTag = std::move(value); }
  bool CompareTag(const std::string& value) const { return objectTag == value; }
  int layer = 0;

  bool activeSelf() const { return isActiveSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool value);

  int SceneHandle() const;  // the scene of its root object
  bool SurvivesSceneLoads() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) return typed;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components)
      if (auto* typed = dynamic_cast<T*>(c.get()); typed && c->IsAlive()) found.push_back(typed);
    return found;
  }

  // Depth first, this object first; inactive objects are skipped unless asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitHierarchy(includeInactive, [&](GameObject& go) {
      if (!found) found = go.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&](GameObject& go) {
      for (T* c : go.GetComponents<T>()) found.push_back(c);
      return true;
    });
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* go = this; go; go = go->ParentObject())
      if (T* c = go->GetComponent<T>()) return c;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  GameObject* ParentObject() const;
  // This object is `root` or lies below it.
  bool IsWithin(const GameObject* root) const;
  bool IsDestroyRequested() const { return destroyRequested; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  explicit GameObject(World& world, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // visit(go) returns false to stop the walk.
  template <class F>
  bool VisitHierarchy(bool includeInactive, F&& visit) const;
  std::vector<GameObject*> ChildObjects() const;
  void SetActiveInHierarchyChanged(bool nowActive);
  // Recomputes activeInTree here and below; run after an active flag or a parent changes.
  void UpdateActiveInTree();

  World* ownerWorld;
  Transform* transformComponent = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::string objectTag = "Untagged";
  bool isActiveSelf = true;
  // isActiveSelf of this object and every parent: every hook call asks, so it is kept, not walked.
  bool activeInTree = true;
  bool destroyRequested = false;
  int sceneHandle = 0;
};

}  // namespace Engine

namespace Engine {
template <class F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy()) return true;
  if (!visit(const_cast<GameObject&>(*this))) return false;
  for (GameObject* child : ChildObjects())
    if (!child->VisitHierarchy(includeInactive, visit)) return false;
  return true;
}
}  // namespace Engine

namespace Engine {
template <class T>
T* Component::GetComponent() const {
  return owner->GetComponent<T>();
}
}  // namespace Engine

#include "engine/core/Transform.h"
