#pragma once
// AnimationService: advances every enabled Animator and Animation once per frame, in the tween
// phase (after OnUpdate and routines, before OnLateUpdate), so late updates see animated poses.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine {

class World;
class Component;

class AnimationService {
 public:
  explicit AnimationService(World& world);
  ~AnimationService();
  AnimationService(const AnimationService&) = delete;
  AnimationService& operator=(const AnimationService&) = delete;

  void Add(Component* player);
  void Remove(Component* player);
  void Tick();

 private:
  World& world;
  SubscriptionId hook = 0;
  std::vector<Ref<Component>> players;
};

}  // namespace Engine
