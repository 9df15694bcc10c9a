#pragma once
// How far the player got. The member name starts lower-case: it is the stored member's name.
#include <cstdint>

namespace CoreScripts::PlayerData::SaveModels::PlayerDatas {

struct PlayerProgressData {
  std::int32_t currentLevel = 0;  // zero-based; the level database wraps it past the last level

  bool operator==(const PlayerProgressData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels::PlayerDatas
