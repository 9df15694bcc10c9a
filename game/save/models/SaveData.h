#pragma once
// The root of a save: everything the game keeps about the player between runs. Member order is
// the order of the stored members. The sections are held by value, so a save never lacks one.
#include <cstdint>

#include "game/save/models/PlayerProgressData.h"
#include "game/save/models/PlayerResourcesData.h"
#include "game/save/models/PlayerStatisticData.h"
#include "game/time/saves/TimersData.h"

namespace CoreScripts::PlayerData::SaveModels {

struct SaveData {
  double FirstSaveSynchronized = -1.0;
  double LastSaveSynchronized = -1.0;
  std::uint32_t SaveCount = 0;  // +1 on every save; the larger count wins between two saves
  PlayerDatas::PlayerResourcesData ResourcesData;
  PlayerDatas::PlayerProgressData ProgressData;
  PlayerDatas::PlayerStatisticData StatisticData;
  TimeManagement::Core::Saves::TimersData TimersData;

  bool operator==(const SaveData&) const = default;
};

}  // namespace CoreScripts::PlayerData::SaveModels
