#pragma once
// Small cell templates and a settings asset for level-model tests, with a count of the cell
// objects the templates have built.
#include <memory>
#include <string>

#include "game/level/Enums/TypeLevelItem.h"
#include "game/level/LevelLogicSettings.h"
#include "tests/support/TestWorld.h"

namespace LevelTesting {

// One-letter cell kinds, so a test's grid reads like the level file.
using CellKind = GameLogic::LevelLogic::Enums::TypeLevelItem;
inline constexpr CellKind B = CellKind::Barrier, S = CellKind::StartPosition, R = CellKind::Resource,
                          N = CellKind::None;

struct TestContent {
  std::shared_ptr<int> cellsBuilt = std::make_shared<int>(0);
  GameLogic::LevelLogic::LevelLogicSettings* settings = nullptr;
};

// Registers templates for every cell type (barriers with `decorations` children) and the level
// settings asset with `levelText` as its level file; returns the loaded settings.
TestContent RegisterTestContent(Engine::World& world, const std::string& levelText, int decorations = 3);

}  // namespace LevelTesting
