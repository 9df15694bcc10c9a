#pragma once
// How far the player got. The member name starts lower-case: it is the stored member's name.
#include <cstdint>

namespace CoreScripts::PlayerData::SaveModels::PlayerDatas {

struct PlayerProgressData {
  // Zero-based; the level database wraps it past the last level. 64 bits so the count never
  // overflows (an edited save, or --level near the 32-bit maximum).
  std::int64_t currentLevel = 0;

  bool operator==(const PlayerProgressData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels::PlayerDatas
