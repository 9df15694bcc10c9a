#include "game/level/LevelCells/BarrierLevelCell.h"

#include "engine/device/Random.h"

namespace GameLogic::LevelLogic::LevelCells {

void BarrierLevelCell::Init() {
  if (!environments) return;
  if (Engine::Random::Range(0.0f, 100.0f) < showEnvironmentProbability) {
    environments->Show();
    const float quarterTurns = static_cast<float>(Engine::Random::Range(0, 4));
    environments->transform().SetLocalEulerAngles({0, quarterTurns * 90.0f, 0});
  } else {
    environments->Hide();
  }
}

}  // namespace GameLogic::LevelLogic::LevelCells
