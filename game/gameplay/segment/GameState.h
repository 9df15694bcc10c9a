#pragma once
// GameState: the scene singleton of the segment-walk variant. When created it spawns the player
// (at the object tagged "Respawn", facing forward; at the template's own place when there is
// none) and starts a game cycle. Every passed segment counts while the cycle runs; the last one
// ends it — GameOverEvent, the win caption — and the scene is loaded again 2 seconds (game time)
// later. The grid game does not use it.
//
// The "static" events belong to the world (one per process in the game), so a test world never
// hears another's.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Resources.h"
#include "game/foundation/singletons/Singleton.h"
#include "game/gameplay/decorations/WinText.h"

namespace MainScripts {

class GameState : public Utilities::Singleton<GameState> {
 public:
  using GameStateEvent = Engine::Event<Engine::Object*>;
  static constexpr const char* RespawnTag = "Respawn";
  static constexpr double RestartDelay = 2;

  // Set by the scene.
  bool inProccess = false;
  int pointsPerSegment = 1;
  const Engine::Template* playerPrefab = nullptr;
  Engine::Ref<Engine::Transform> respawnTransform;
  int totalPoints = 0;
  int totalSegmentsPassed = 0;
  int totalSegments = 0;
  Engine::Ref<UserInterface::WinText> winText;
  std::string LastSegmentName;

  static GameStateEvent& RestartGameProccessEvent();  // never raised
  static GameStateEvent& GameOverEvent();             // sender: the state
  GameStateEvent OnScoreUpdatedEvent;                 // after each counted pass and on Clear()

  bool IsGameCyrcleInProcess() const { return inProccess; }
  void SetIsGameCyrcleInProcess(bool value) { inProccess = value; }
  int TotalGameScore() const { return totalPoints; }
  void SetTotalGameScore(int value) { totalPoints = value; }
  int SegmentsPassed() const { return totalSegmentsPassed; }
  void SetSegmentsPassed(int value) { totalSegmentsPassed = value; }
  Engine::Transform* PlayerStartPosition() const { return respawnTransform.Get(); }
  bool IsPlayerWon() const { return totalSegmentsPassed >= totalSegments; }
  Engine::GameObject* Player() const { return player.Get(); }

  void Init() { RespawnPlayer(); }
  void RespawnPlayer();
  void Clear();
  void PathSegment_PassedEventHandle(Engine::Object* aSender);
  void UpdateTotalScoreEventHandle(Engine::Object* aSender);
  void LoadNextLevel();

 protected:
  void OnCreate() override;

 private:
  struct StaticEvents {
    GameStateEvent restart;
    GameStateEvent gameOver;
  };
  Engine::Routine RestartLater();
  Engine::Ref<Engine::GameObject> player;
};

}  // namespace MainScripts
