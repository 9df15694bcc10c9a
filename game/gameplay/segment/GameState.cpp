/*
 * Drives one play cycle: creation places the player and zeroes the counters, passes are counted
 * until totalSegments is reached, then a delayed routine reloads the scene. Points are derived
 * from the pass count by the state's own handler on the score event, not added up separately.
 */
#include "game/gameplay/segment/GameState.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace MainScripts {

GameState::GameStateEvent& GameState::RestartGameProccessEvent() {
  return Engine::World::Current().Service<StaticEvents>().restart;
}

GameState::GameStateEvent& GameState::GameOverEvent() {
  return Engine::World::Current().Service<StaticEvents>().gameOver;
}

void GameState::OnCreate() {
  Singleton::OnCreate();
  if (gameObject().IsDestroyRequested()) return;  // a duplicate spawns nothing
  Init();
  Clear();
  // Added after Clear(), so the first raise does not reach this handler; the total is already 0 by
  // then.
  Engine::Ref<GameState> self(this);
  OnScoreUpdatedEvent.Add([self](Engine::Object* sender) {
    if (self) self->UpdateTotalScoreEventHandle(sender);
  });
}

void GameState::RespawnPlayer() {
  if (!player) {
    if (!playerPrefab) {
      Engine::Log::Error("{} has no player template to spawn", gameObject().GetName());
      return;
    }
    player = Engine::Instantiate(playerPrefab);
  }
  Engine::GameObject* respawn = gameObject().world().FindWithTag(RespawnTag);
  if (!respawn) return;
  respawnTransform = &respawn->transform();
  player->transform().SetPosition(respawn->transform().position());
  player->transform().SetRotation(Engine::Quaternion::Identity());
}

void GameState::Clear() {
  inProccess = true;
  totalPoints = 0;
  totalSegmentsPassed = 0;
  OnScoreUpdatedEvent.Raise(this);
}

void GameState::PathSegment_PassedEventHandle(Engine::Object* /*aSender*/) {
  // Once the cycle has ended, further passes neither count nor schedule a second restart.
  if (!inProccess) return;
  totalSegmentsPassed += 1;
  if (totalSegmentsPassed >= totalSegments) {
    inProccess = false;
    // Raised before the score event, so listeners here still read the old total: with 3 segments
    // at 1 point each, totalPoints is 2 while SegmentsPassed() is 3.
    GameOverEvent().Raise(this);
    if (winText) winText->Play();
    StartRoutine(RestartLater());
  }
  OnScoreUpdatedEvent.Raise(this);
}

void GameState::UpdateTotalScoreEventHandle(Engine::Object* /*aSender*/) {
  totalPoints = totalSegmentsPassed * pointsPerSegment;
}

Engine::Routine GameState::RestartLater() {
  co_await Engine::WaitSeconds{RestartDelay};
  LoadNextLevel();
}

void GameState::LoadNextLevel() { Engine::SceneManager::LoadScene(Engine::SceneManager::GetActiveScene().name); }

}  // namespace MainScripts
