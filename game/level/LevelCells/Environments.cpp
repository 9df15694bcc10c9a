#include "game/level/LevelCells/Environments.h"

#include "engine/device/Random.h"

namespace GameLogic::LevelLogic::LevelCells {

void Environments::Hide() {
  for (auto& environment : environments)
    if (environment) environment->SetActive(false);
}

void Environments::Show() {
  if (environments.empty()) return Hide();
  // Each decoration is switched once, to its final state: one that stays shown is not switched
  // off and on again (a level build re-decorates every barrier).
  const auto chosen = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(environments.size())));
  for (std::size_t i = 0; i < environments.size(); ++i)
    if (environments[i] && i != chosen) environments[i]->SetActive(false);
  if (environments[chosen]) environments[chosen]->SetActive(true);
}

}  // namespace GameLogic::LevelLogic::LevelCells
