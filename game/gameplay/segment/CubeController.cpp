/*
 * OnUpdate reads the two input axes and starts a hop, and isMoving then shuts out further input
 * until the hop's tween sequence completes. The sequence's last callback is the one place that
 * clears the flag, so a sequence killed midway would leave the cube deaf to input.
 */
#include "game/gameplay/segment/CubeController.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace PlayerScripts {

void CubeController::OnUpdate() {
  float horizontal = Engine::Input::GetAxis("Horizontal");
  float vertical = Engine::Input::GetAxis("Vertical");
  if (isMoving || (horizontal == 0 && vertical == 0)) return;
  Hop(horizontal, vertical);
  if (particles) {
    particles->Clear();
    particles->Stop();
    particles->Play();
  }
}

void CubeController::Hop(float horizontal, float vertical) {
  isMoving = true;
  float yaw;
  Engine::Vector3 step;
  // The stronger axis wins and a tie goes to z. OnUpdate has already ruled out both being zero, so
  // the chosen axis has a real sign.
  if (std::fabs(horizontal) > std::fabs(vertical)) {
    // Right gives (1 - 1) * 90 + 90 = 90 degrees and left gives (-1 - 1) * 90 + 90 = -90.
    yaw = (Engine::Mathf::Sign(horizontal) - 1) * 90 + 90;
    step = {StepX * Engine::Mathf::Sign(horizontal), 0, 0};
  } else {
    yaw = (Engine::Mathf::Sign(vertical) - 1) * 90;
    step = {0, 0, StepZ * Engine::Mathf::Sign(vertical)};
  }
  Engine::Transform& t = transform();
  t.SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
  sequence.Kill();
  Engine::Ref<CubeController> self(this);
  sequence = Engine::Tweens::Sequence();
  // Join runs the stretch alongside the 0.3 s of travel; the squash and the recovery follow in
  // turn, 0.6 s in all.
  sequence.Append(Engine::Tweens::Move(t, t.position() + step, 0.3f).SetEase(Engine::Ease::InQuad))
      .Join(Engine::Tweens::Scale(t, {0.9f, 1, 1.2f}, 0.3f))
      .Append(Engine::Tweens::Scale(t, {1.2f, 1, 0.6f}, 0.1f))
      .Append(Engine::Tweens::Scale(t, {1, 1, 1}, 0.2f))
      .SetTarget(this)
      .OnComplete([self] {
        if (!self) return;
        if (self->followCamera && self->camera)
          Engine::Tweens::Move(*self->camera, self->transform().position(), 1).SetDelay(0.1f);
        self->isMoving = false;
      });
}

}  // namespace PlayerScripts
