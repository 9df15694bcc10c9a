#pragma once
// The mower: runs along a path one cell per step time, fills fresh grass on arrival, shows grass
// particles while it cuts, and reports each filled cell and the end of each run.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/level/Enums/Direction.h"
#include "game/level/LevelCells/IWalkableCell.h"

namespace Engine {
class TrailRenderer;
class ParticleSystem;
class TweenAnimation;
}  // namespace Engine

namespace PlayerScripts {

using GameLogic::LevelLogic::LevelCells::IWalkableCell;

class PlayerObject : public Engine::Component {
 public:
  Engine::Event<> PassCellEvent;
  Engine::Event<IWalkableCell*> FinishMovingEvent;

  // Set by the piece's template.
  Engine::Ref<Engine::TrailRenderer> trail;
  Engine::Ref<Engine::TweenAnimation> stopMoveAniamtion;
  std::vector<Engine::Ref<Engine::ParticleSystem>> grassParticle;

  bool IsMoving() const { return isMoving; }
  bool CanMove() const { return canMove; }

  void SetPosition(Engine::Vector3 position);
  void Rotate(GameLogic::LevelLogic::Enums::Direction dir);
  void Move(std::vector<IWalkableCell*> path);
  void HardStop();

  // Yaw in degrees that faces a direction (Top 0, Right 90, Down -180, Left -90).
  static float YawOf(GameLogic::LevelLogic::Enums::Direction dir);

 private:
  void MoveToNextStep();
  void OnStepMoved();
  void ShowingParticlesStatus(bool value);
  void ClearTrail();

  bool isMoving = false;
  bool canMove = false;
  std::optional<std::vector<IWalkableCell*>> actualPath;
  int progressIndex = 0;
};

}  // namespace PlayerScripts
