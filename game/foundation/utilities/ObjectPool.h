#pragma once
// ObjectPool: reusable copies of one template. When created it makes poolSize inactive copies
// under containerTransform (its own transform serves as the container from then on if none was
// set). GetNewObject() hands out the first inactive copy — or a new one, the pool growing without
// limit — active and moved to the scene's root; HideObject() puts one back. The pool never
// destroys its copies; a copy destroyed by someone else is dropped from the list.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"

namespace Utilities {

class ObjectPool : public Engine::Component {
 public:
  int poolSize = 10;
  const Engine::Template* templateObject = nullptr;
  Engine::Ref<Engine::Transform> containerTransform;

  Engine::GameObject* GetNewObject();
  void HideObject(Engine::GameObject* objectToHide);

  const std::vector<Engine::Ref<Engine::GameObject>>& PoolList() const;

 protected:
  void OnCreate() override;
  virtual void Init();
  std::vector<Engine::Ref<Engine::GameObject>> CreatePool(const Engine::Template* original, int count);
  Engine::GameObject* GetActiveObject(std::vector<Engine::Ref<Engine::GameObject>>& fromList,
                                      const Engine::Template* original);

  std::optional<std::vector<Engine::Ref<Engine::GameObject>>> poolList;

 private:
  Engine::GameObject* MakeCopy(const Engine::Template* original);
};

}  // namespace Utilities
