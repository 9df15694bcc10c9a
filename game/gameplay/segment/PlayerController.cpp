/*
 * Turns swipes into facing and plays hops as one tween sequence. isMoving links the two: MoveTo
 * sets it, the sequence's completion clears it, and swipes in between are dropped. A swipe here
 * just rotates; the hop needs a separate call to MoveTo. Callbacks test a Ref to the controller
 * before using it.
 */
#include "game/gameplay/segment/PlayerController.h"

#include <cstdlib>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/SwipeDetector.h"
#include "game/gameplay/segment/GameState.h"
#include "game/level/DirectionExtensions.h"
#include "game/level/LevelCells/GrassLevelCell.h"

namespace PlayerScripts {

using GameLogic::LevelLogic::DirectionExtensions;
using GameLogic::LevelLogic::Enums::Direction;
using Helpers::Detectors::SwipeDetector;

PlayerController::PlayerMovementEvent& PlayerController::OnBeginMovementEvent() {
  return Engine::World::Current().Service<StaticEvents>().begin;
}

PlayerController::PlayerMovementEvent& PlayerController::OnStopMovementEvent() {
  return Engine::World::Current().Service<StaticEvents>().stop;
}

void PlayerController::OnCreate() {
  Engine::Ref<PlayerController> self(this);
  swipeSubscription = SwipeDetector::SwipingEvent().Add([self](Direction dir) {
    if (self) self->SwipeReceiver_OnSwipe(dir);
  });
}

// The swipe event outlives every scene: a destroyed controller must not be left on it.
void PlayerController::OnDestroy() {
  SwipeDetector::SwipingEvent().Remove(swipeSubscription);
  sequence.Kill();
}

void PlayerController::OnStart() { Init(); }

void PlayerController::Init() {
  if (!grassParticle) grassParticle = gameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
  body = GetComponent<Engine::Rigidbody>();
  // Emptied and stopped, so the effect waits for a passed grass segment.
  if (grassParticle) {
    grassParticle->Clear();
    grassParticle->Stop();
  }
}

void PlayerController::SwipeReceiver_OnSwipe(Direction dir) {
  if (isMoving || dir == Direction::None) return;
  auto* state = Engine::FindObjectOfType<MainScripts::GameState>();
  // With no GameState in the scene the swipe is still obeyed.
  if (state && !state->IsGameCyrcleInProcess()) return;
  Rotate(DirectionExtensions::ToVector2Int(dir));
}

void PlayerController::Rotate(Engine::Vector2Int toDirection) {
  // The longer axis decides and a tie goes to y. Left is {-1, 0}: (-1 - 1) * 90 + 90 = -90; Down
  // is {0, -1}: (-1 - 1) * 90 = -180.
  float yaw = std::abs(toDirection.x) > std::abs(toDirection.y) ? (Engine::Mathf::Sign(toDirection.x) - 1) * 90 + 90
                                                                : (Engine::Mathf::Sign(toDirection.y) - 1) * 90;
  transform().SetRotation(Engine::Quaternion::Euler(0, yaw, 0));
}

void PlayerController::MoveTo(Engine::Vector3 newPosition) {
  isMoving = true;
  // An unfinished hop is ended first, so that two sequences do not drive the same transform.
  sequence.Kill();
  Engine::Transform& t = transform();
  Engine::Ref<PlayerController> self(this);
  sequence = Engine::Tweens::Sequence();
  // The scale steps run one after another, 0.3 + 0.1 + 0.2 s, while Insert at 0 starts the travel
  // alongside them. With the default timeToMove the player arrives at 0.3 s but counts as moving
  // until 0.6 s.
  sequence.Append(Engine::Tweens::Scale(t, {0.9f, 1, 1.2f}, 0.3f))
      .Append(Engine::Tweens::Scale(t, {1.2f, 1, 0.6f}, 0.1f))
      .Append(Engine::Tweens::Scale(t, {1, 1, 1}, 0.2f))
      .Insert(0, Engine::Tweens::Move(t, newPosition, timeToMove).SetEase(Engine::Ease::InQuad))
      .SetTarget(this)
      .OnStart([self] {
        if (self) OnBeginMovementEvent().Raise(self.Get());
      })
      .OnComplete([self] {
        if (!self) return;
        // Cleared before the event, so a listener already sees IsMoving() as false.
        self->isMoving = false;
        OnStopMovementEvent().Raise(self.Get());
      });
}

void PlayerController::GrassLevelSegment_OnSegmentPassedEvent(Engine::Object* aSender) {
  if (!dynamic_cast<GameLogic::LevelLogic::LevelCells::GrassLevelCell*>(aSender) || !grassParticle) return;
  if (grassParticle->isPlaying()) grassParticle->Stop();
  grassParticle->Play();
}

}  // namespace PlayerScripts
