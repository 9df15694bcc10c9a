/*
 * Implements the object's hierarchy queries, its active state and the attaching of components.
 * Parent and child links live in the Transform, so walks up or down go through it. A change of
 * active state first updates the cached flags of the whole subtree and then tells the world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Engine {

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  return World::Current().CreateObject(name, parent);
}

GameObject::GameObject(World& world, std::string name) : ownerWorld(&world) {
  SetName(std::move(name));
  auto t = std::make_unique<Transform>();
  // Set by hand because the Transform does not go through Attach, so OnAttached is not called for
  // it here.
  t->owner = this;
  transformComponent = t.get();
  components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const { return activeInTree; }

void GameObject::UpdateActiveInTree() {
  const Transform* parent = transformComponent->parent();
  // Reads the parent's cached flag, so a parent must be up to date before its children; the
  // recursion therefore runs top down.
  activeInTree = isActiveSelf && (!parent || parent->gameObject().activeInTree);
  for (Transform* child : transformComponent->Children()) child->gameObject().UpdateActiveInTree();
}

void GameObject::SetActive(bool value) {
  if (isActiveSelf == value) return;
  bool before = activeInHierarchy();
  isActiveSelf = value;
  UpdateActiveInTree();
  // Switching on a child of an inactive parent leaves it inactive in the tree (false before and
  // after), so the world is not told.
  if (before != activeInHierarchy()) SetActiveInHierarchyChanged(!before);
}

void GameObject::SetActiveInHierarchyChanged(bool /*nowActive*/) { ownerWorld->RefreshHierarchy(*this); }

// Only the root's handle counts; one stored on a child is ignored.
int GameObject::SceneHandle() const {
  const Transform* t = transformComponent;
  while (t->parent()) t = t->parent();
  return t->gameObject().sceneHandle;
}

bool GameObject::SurvivesSceneLoads() const { return SceneHandle() == kSurvivingSceneHandle; }

std::vector<GameObject*> GameObject::ChildObjects() const {
  std::vector<GameObject*> children;
  for (Transform* child : transformComponent->Children()) children.push_back(&child->gameObject());
  return children;
}

GameObject* GameObject::ParentObject() const {
  return transformComponent->parent() ? &transformComponent->parent()->gameObject() : nullptr;
}

bool GameObject::IsWithin(const GameObject* root) const {
  for (const GameObject* go = this; go; go = go->ParentObject())
    if (go == root) return true;
  return false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner = this;
  Component* raw = component.get();
  components.push_back(std::move(component));
  ownerWorld->OnAttached(raw);
}

}  // namespace Engine
