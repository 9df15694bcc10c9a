/*
 * Lends out copies of a template and takes them back. A copy stays in poolList while in use; its
 * own active flag alone marks it as taken, so a copy switched off by other code counts as free
 * again. GetNewObject runs Init first if no list exists yet, and HideObject reverses the
 * activation and the move to the root done by GetActiveObject.
 */
#include "game/foundation/utilities/ObjectPool.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace Utilities {

void ObjectPool::OnCreate() {
  // Runs before the fallback below, so with no container set the first copies are made without a
  // parent; HideObject later puts them under this transform.
  Init();
  if (!containerTransform) containerTransform = &transform();
}

void ObjectPool::Init() { poolList = CreatePool(templateObject, poolSize); }

const std::vector<Engine::Ref<Engine::GameObject>>& ObjectPool::PoolList() const {
  // Gives callers a valid reference to an empty list before Init has run.
  static const std::vector<Engine::Ref<Engine::GameObject>> none;
  return poolList ? *poolList : none;
}

Engine::GameObject* ObjectPool::MakeCopy(const Engine::Template* original) {
  if (!original) throw std::invalid_argument("A prefab is null!");
  Engine::GameObject* parent = containerTransform ? &containerTransform->gameObject() : nullptr;
  return Engine::Instantiate(original, parent);
}

std::vector<Engine::Ref<Engine::GameObject>> ObjectPool::CreatePool(const Engine::Template* original, int count) {
  std::vector<Engine::Ref<Engine::GameObject>> copies;
  for (int i = 0; i < count; ++i) {
    Engine::GameObject* copy = MakeCopy(original);
    copy->SetActive(false);
    copies.emplace_back(copy);
  }
  return copies;
}

Engine::GameObject* ObjectPool::GetNewObject() {
  if (!poolList) Init();
  return GetActiveObject(*poolList, templateObject);
}

Engine::GameObject* ObjectPool::GetActiveObject(std::vector<Engine::Ref<Engine::GameObject>>& fromList,
                                                const Engine::Template* original) {
  // Must precede the search, which dereferences the entries without a check.
  std::erase_if(fromList, [](const Engine::Ref<Engine::GameObject>& entry) { return !entry; });
  Engine::GameObject* found = nullptr;
  for (auto& entry : fromList)
    if (!entry->activeSelf()) {
      found = entry.Get();
      break;
    }
  if (!found) {
    found = MakeCopy(original);
    fromList.emplace_back(found);
  }
  found->SetActive(true);
  found->transform().SetParent(nullptr);
  return found;
}

void ObjectPool::HideObject(Engine::GameObject* objectToHide) {
  if (!Engine::IsLive(objectToHide)) return;
  objectToHide->SetActive(false);
  objectToHide->transform().SetParent(containerTransform.Get());
}

}  // namespace Utilities
