/*
 * Keeps one mown flag per cell and switches the two looks to match whenever the flag is set or
 * cleared.
 */
#include "game/level/LevelCells/GrassLevelCell.h"

namespace GameLogic::LevelLogic::LevelCells {

// A pooled cell can come back mown from an earlier level, so the flag is cleared before the looks
// are refreshed.
void GrassLevelCell::Init() {
  isPassed = false;
  Refresh();
}

Engine::Vector3 GrassLevelCell::Position() const { return transform().position(); }

bool GrassLevelCell::CanFill() const { return typeCell != Enums::TypeLevelItem::StartPosition && !isPassed; }

bool GrassLevelCell::TryFill() {
  if (!CanFill()) return false;
  isPassed = true;
  Refresh();
  return true;
}

void GrassLevelCell::Refresh() {
  if (uncutGrass) uncutGrass->SetActive(!isPassed);
  if (cutGrass) cutGrass->SetActive(isPassed);
}

}  // namespace GameLogic::LevelLogic::LevelCells
