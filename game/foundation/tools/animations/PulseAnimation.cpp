/*
 * Enabling builds a looping sequence from the stored startScale, and disabling kills it through
 * its target, this component. Both koef fields are read on enable, so a later change waits for the
 * next one.
 */
#include "game/foundation/tools/animations/PulseAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Game::Scripts::Tools::Animations {

void PulseAnimation::OnCreate() { startScale = transform().localScale(); }

void PulseAnimation::OnEnable() {
  Engine::Transform* t = &transform();
  Engine::Vector3 from = startScale;
  // The callback resets the scale first, because a disable can leave it in mid-pulse.
  Engine::Tweens::Sequence()
      .AppendCallback([t, from] { t->SetLocalScale(from); })
      .Append(Engine::Tweens::Scale(*t, from * koefEndScale, koefSpeed))
      .Append(Engine::Tweens::Scale(*t, from, koefSpeed))
      .SetLoops(-1, Engine::LoopType::Restart)
      .SetTarget(this);
}

void PulseAnimation::OnDisable() { Engine::Tweens::Kill(this); }

}  // namespace Game::Scripts::Tools::Animations
