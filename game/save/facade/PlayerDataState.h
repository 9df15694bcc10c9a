#pragma once
// The per-world state behind the PlayerData facade, so that each world (and each test) starts
// with nothing loaded.
#include <memory>

#include "game/save/facade/PlayerData.h"

namespace Engine {
class World;
}

namespace CoreScripts::PlayerData {

struct PlayerDataState {
  explicit PlayerDataState(Engine::World& world);

  std::unique_ptr<SaveManagers::SaveManagerBase> saveManager;
  bool instance = false;
  std::unique_ptr<WrappersOfSaveModels::PlayerDatas::PlayerStatisticDataWrapper> DataStatistic;
  std::unique_ptr<WrappersOfSaveModels::PlayerDatas::PlayerProgressDataWrapper> DataProgress;
  std::unique_ptr<WrappersOfSaveModels::PlayerDatas::PlayerResourcesDataWrapper> DataResources;
  std::shared_ptr<TimeManagement::Core::Saves::TimersDataWrapper> DataTimers;
  PlayerDataInitedEventList playerDataInitedEvent;  // also holds isInited

  static PlayerDataState& Current();
};

}  // namespace CoreScripts::PlayerData
