#pragma once
// PlayerController: the segment-walk variant's player. Every swipe turns it to face the swipe's
// direction (unless a move is playing or the game state's cycle is over); MoveTo() plays a
// squash-and-stretch hop to a position, announced by the begin and stop events; a passed grass
// segment restarts its grass particles. It leaves the swipe event when it is destroyed.
//
// The begin and stop events belong to the world (one per process in the game).
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/level/Enums/Direction.h"

namespace PlayerScripts {

class PlayerController : public Engine::Component {
 public:
  using PlayerMovementEvent = Engine::Event<Engine::Object*>;

  // Set by the template; the first particle system at or below it when unset.
  Engine::Ref<Engine::ParticleSystem> grassParticle;
  Engine::Ref<Engine::AudioSource> audioSource;  // carried for the template, not played
  float timeToMove = 0.3f;                       // seconds of travel in MoveTo

  static PlayerMovementEvent& OnBeginMovementEvent();  // sender: the controller
  static PlayerMovementEvent& OnStopMovementEvent();

  bool IsMoving() const { return isMoving; }
  void Init();
  void SwipeReceiver_OnSwipe(GameLogic::LevelLogic::Enums::Direction dir);
  // Absolute yaw towards a grid step, by the mower's rule (+y 0°, +x 90°, −y −180°, −x −90°).
  void Rotate(Engine::Vector2Int toDirection);
  // Travels to newPosition in timeToMove seconds while squashing and stretching (0.6 s in all).
  void MoveTo(Engine::Vector3 newPosition);
  void GrassLevelSegment_OnSegmentPassedEvent(Engine::Object* aSender);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  struct StaticEvents {
    PlayerMovementEvent begin;
    PlayerMovementEvent stop;
  };
  Engine::Ref<Engine::Rigidbody> body;
  Engine::Sequence sequence;
  bool isMoving = false;
  Engine::SubscriptionId swipeSubscription = 0;
};

}  // namespace PlayerScripts
