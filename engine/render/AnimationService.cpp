/*
 * Drives the animation components from a hook on the world's Tweens phase. Components add
 * themselves when enabled and remove themselves when disabled; Tick walks the list in the order
 * they joined and advances each kind under World::Guard.
 */
#include "engine/render/AnimationService.h"

#include "engine/core/World.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"

namespace Engine {

AnimationService::AnimationService(World& owner) : world(owner) {
  hook = world.AddPhaseHook(FramePhase::Tweens, [this] { Tick(); });
}

// The hook's lambda captures this, so it has to go before the service does.
AnimationService::~AnimationService() { world.RemovePhaseHook(FramePhase::Tweens, hook); }

void AnimationService::Add(Component* player) {
  for (const auto& ref : players)
    if (ref.Get() == player) return;
  players.emplace_back(player);
}

void AnimationService::Remove(Component* player) {
  std::erase_if(players, [&](const Ref<Component>& ref) { return ref.Raw() == player; });
}

void AnimationService::Tick() {
  const TimeState& time = world.GetTime();
  // A clip's event may enable or disable players: walk a copy.
  std::vector<Ref<Component>> list = players;
  for (const auto& ref : list) {
    Component* c = ref.Get();
    // Checked again for each entry, because a player ticked earlier in this pass may have
    // destroyed or disabled this one while the copy still lists it.
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (auto* animator = dynamic_cast<Animator*>(c)) {
      double dt = animator->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
      world.Guard(c, "Animator", [&] { animator->Tick(static_cast<float>(dt)); });
    } else if (auto* animation = dynamic_cast<Animation*>(c)) {
      world.Guard(c, "Animation", [&] { animation->Tick(static_cast<float>(time.deltaTime)); });
    }
  }
  // Drops players that were destroyed, from the real list and only after the walk.
  std::erase_if(players, [](const Ref<Component>& ref) { return !ref; });
}

}  // namespace Engine
