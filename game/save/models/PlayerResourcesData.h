#pragma once
// The player's currencies as saved. While the game runs the resources wrapper holds the live
// balances; it copies them back here just before every save, so between saves these may be stale.
#include <cstdint>

#include "game/save/models/MoneyBoxData.h"

namespace CoreScripts::PlayerData::SaveModels::PlayerDatas {

struct PlayerResourcesData {
  bool NoAds = false;
  std::uint64_t Diamonds = 0;
  double Money = 0.0;
  MoneyBoxData MoneyBox;

  bool operator==(const PlayerResourcesData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels::PlayerDatas
