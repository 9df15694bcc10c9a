#pragma once
// What the two target followers share: the target's tag and the one hook their step runs in.
#include <string>

#include "engine/core/Component.h"
#include "game/gameplay/followers/FollowEnums.h"

namespace Helpers::Followers {

class HookedFollower : public Engine::Component {
 public:
  std::string targetTag = "Player";
  EUpdateFunction updateFuction = EUpdateFunction::EachFrame;

  // One follow step (the hook named by updateFuction calls it).
  virtual void Step() = 0;

 protected:
  void OnUpdate() override { RunIn(EUpdateFunction::EachFrame); }
  void OnPhysicsStep() override { RunIn(EUpdateFunction::EachPhysicsStep); }
  void OnLateUpdate() override { RunIn(EUpdateFunction::AfterEachFrame); }
  // The first active object tagged targetTag, or null.
  Engine::Transform* FindTaggedTarget() const;

 private:
  void RunIn(EUpdateFunction hook) {
    if (updateFuction == hook) Step();
  }
};

}  // namespace Helpers::Followers
