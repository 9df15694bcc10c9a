#pragma once
// The level model's editor content: cell templates (empty, barrier, grass, start) and the level
// settings asset's values.
#include "engine/core/World.h"

namespace Content {

namespace LevelPaths {
inline constexpr const char* EmptyCell = "GameLogic/LevelLogic/Cells/EmptyCell";
inline constexpr const char* RockBarrierCell = "GameLogic/LevelLogic/Cells/RockBarrierCell";
inline constexpr const char* PlantBarrierCell = "GameLogic/LevelLogic/Cells/PlantBarrierCell";
inline constexpr const char* GrassCell = "GameLogic/LevelLogic/Cells/GrassCell";
inline constexpr const char* GrassCellAlt =
    "GameLogic/LevelLogic/Cells/GrassCellAlt";  // the other shade of the lawn's stripes
inline constexpr const char* StartCell = "GameLogic/LevelLogic/Cells/StartCell";
// The shipped level file, a text asset under the resource root (assets/levels/levels.txt).
inline constexpr const char* LevelFile = "levels/levels";
}  // namespace LevelPaths

// Registers the cell templates and the level settings asset in the world's resources. The level
// file is read from the resource root when the settings asset is first loaded.
void RegisterLevelContent(Engine::World& world);

}  // namespace Content
