/*
 * Dresses a barrier at random each time it is placed: a roll against the probability shows or
 * hides its decoration, and a shown one gets a random quarter turn.
 */
#include "game/level/LevelCells/BarrierLevelCell.h"

#include <array>

#include "engine/device/Random.h"

namespace GameLogic::LevelLogic::LevelCells {

void BarrierLevelCell::Init() {
  if (!environments) return;
  // The comparison is strict, so a probability of 0 shows nothing even on a roll of exactly 0.
  if (Engine::Random::Range(0.0f, 100.0f) < showEnvironmentProbability) {
    environments->Show();
    // (0, k·90, 0) degrees, worked out once: every level build turns a hundred barriers.
    static const std::array<Engine::Quaternion, 4> quarterTurns = [] {
      std::array<Engine::Quaternion, 4> turns;
      for (int k = 0; k < 4; ++k) turns[static_cast<std::size_t>(k)] = Engine::Quaternion::Euler(0, k * 90.0f, 0);
      return turns;
    }();
    environments->transform().SetLocalRotation(quarterTurns[static_cast<std::size_t>(Engine::Random::Range(0, 4))]);
  } else {
    environments->Hide();
  }
}

}  // namespace GameLogic::LevelLogic::LevelCells
