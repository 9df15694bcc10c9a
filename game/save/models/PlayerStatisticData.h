#pragma once
#include <cstdint>

namespace CoreScripts::PlayerData::SaveModels::PlayerDatas {

struct PlayerStatisticData {
  bool IsFirstPlay = false;  // nothing in the game sets it
  std::int32_t Session = 0;  // game-scene starts

  bool operator==(const PlayerStatisticData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels::PlayerDatas
