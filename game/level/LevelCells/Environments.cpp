#include "game/level/LevelCells/Environments.h"

#include "engine/device/Random.h"

namespace GameLogic::LevelLogic::LevelCells {

void Environments::Hide() {
  for (auto& environment : environments)
    if (environment) environment->SetActive(false);
}

void Environments::Show() {
  Hide();
  if (environments.empty()) return;
  auto& chosen =
      environments[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(environments.size())))];
  if (chosen) chosen->SetActive(true);
}

}  // namespace GameLogic::LevelLogic::LevelCells
