/*
 * Moves the piece along a path with one tween per cell. Move stores the path and starts the first
 * step; each arrival goes to OnStepMoved, which tries to fill the cell and then starts the next
 * step or ends the run. HardStop may break in from a pass handler, and the missing path is how the
 * run notices.
 */
#include "game/gameplay/PlayerObject.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "game/level/DirectionExtensions.h"
#include "game/level/LevelLogicSettings.h"

namespace PlayerScripts {
using GameLogic::LevelLogic::DirectionExtensions;
using GameLogic::LevelLogic::LevelLogicSettings;
using GameLogic::LevelLogic::Enums::Direction;

namespace {
float StepTime() {
  LevelLogicSettings* settings = LevelLogicSettings::Instance();
  return settings ? settings->TimeMovingToNextCell() : 1.0f;
}
}  // namespace

float PlayerObject::YawOf(Direction dir) {
  Engine::Vector2Int step = DirectionExtensions::ToVector2Int(dir);
  // The longer axis decides. With Sign giving 1 or -1, right is 0 * 90 + 90 = 90 and left is -2 *
  // 90 + 90 = -90.
  if (std::abs(step.x) > std::abs(step.y)) return (Engine::Mathf::Sign(step.x) - 1) * 90 + 90;
  return (Engine::Mathf::Sign(step.y) - 1) * 90;
}

void PlayerObject::SetPosition(Engine::Vector3 position) {
  transform().SetPosition(position);
  ClearTrail();
  // Only this lifts the block that HardStop sets, so a stopped piece must be placed again before
  // it can run.
  canMove = true;
}

void PlayerObject::Rotate(Direction dir) {
  transform().SetRotation(Engine::Quaternion::Euler(0, YawOf(dir), 0));
  ClearTrail();
}

// path must not be empty, as its first cell is read at once; its cells must stay alive until the
// run ends.
void PlayerObject::Move(std::vector<IWalkableCell*> path) {
  if (stopMoveAniamtion) stopMoveAniamtion->Rewind();
  actualPath = std::move(path);
  isMoving = true;
  progressIndex = 0;
  MoveToNextStep();
}

void PlayerObject::MoveToNextStep() {
  IWalkableCell* next = (*actualPath)[static_cast<std::size_t>(progressIndex)];
  float t = StepTime();
  Engine::Tweens::Move(transform(), next->Position(), t).SetEase(Engine::Ease::Linear).OnComplete([this] {
    OnStepMoved();
  });
  // Half-way there the blades start (or stop) flying; tied to the piece so HardStop cancels it.
  Engine::Tweens::DelayedCall(
      t * 0.5f, [this, next] { ShowingParticlesStatus(next->CanFill()); }, true)
      .SetTarget(&transform());
}

void PlayerObject::OnStepMoved() {
  bool filled = (*actualPath)[static_cast<std::size_t>(progressIndex)]->TryFill();
  // Corrects the half-way guess with what the fill really did.
  ShowingParticlesStatus(filled);
  if (filled) PassCellEvent.Raise();
  if (!actualPath) return;  // a pass handler stopped the piece
  ++progressIndex;
  if (progressIndex < static_cast<int>(actualPath->size())) {
    MoveToNextStep();
    return;
  }
  isMoving = false;
  progressIndex = 0;
  // Taken before the path is dropped, and raised last, when the piece is idle again and a handler
  // may start a new run.
  IWalkableCell* last = actualPath->back();
  actualPath.reset();
  if (stopMoveAniamtion) stopMoveAniamtion->Play();
  ShowingParticlesStatus(false);
  FinishMovingEvent.Raise(last);
}

void PlayerObject::ShowingParticlesStatus(bool value) {
  for (auto& particle : grassParticle) {
    if (!particle) continue;
    if (value)
      particle->Play();
    else
      particle->Stop();
  }
}

void PlayerObject::HardStop() {
  // Kills the step's tween and its half-way call together, since both are tied to this transform.
  Engine::Tweens::Kill(&transform());
  ShowingParticlesStatus(false);
  isMoving = false;
  canMove = false;
  actualPath.reset();
}

void PlayerObject::ClearTrail() {
  if (trail) trail->Clear();
}

}  // namespace PlayerScripts
