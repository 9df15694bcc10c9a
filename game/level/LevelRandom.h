#pragma once
// Random numbers for the level's looks (template variants, barrier decorations).
namespace GameLogic::LevelLogic {

// A float in [minInclusive, maxInclusive].
float RandomRange(float minInclusive, float maxInclusive);
// An int in [minInclusive, maxExclusive); minInclusive when the range is empty.
int RandomRange(int minInclusive, int maxExclusive);

}  // namespace GameLogic::LevelLogic
