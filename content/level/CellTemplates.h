#pragma once
// Recipes of the level's cell templates.
#include "engine/core/World.h"

namespace Content::LevelCellTemplates {

void Register(Engine::ResourceStore& assets);

}  // namespace Content::LevelCellTemplates
