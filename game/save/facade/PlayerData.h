#pragma once
// PlayerData: the one access point to the player's saved state (per world).
//
//   LoadSaves()  makes the save manager and loads the save (or a new default save); once.
//   Init()       builds the wrappers over the loaded save (statistics, progress, resources,
//                timers), marks the data inited, starts the timers controller and its time
//                synchroniser, then calls every PlayerDataInitedEvent subscriber. Needs LoadSaves;
//                runs once until Destroy or ClearSaves.
//   Save()       copies the live balances into the save, then writes it.
//   Destroy()    disposes the wrappers and the timers controller and drops the save manager;
//                IsInited stays true, but with no manager nothing is saved any more.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "game/save/managers/SaveManagerBase.h"
#include "game/save/wrappers/PlayerProgressDataWrapper.h"
#include "game/save/wrappers/PlayerResourcesDataWrapper.h"
#include "game/save/wrappers/PlayerStatisticDataWrapper.h"
#include "game/time/saves/TimersDataWrapper.h"

namespace CoreScripts::PlayerData {

// Subscribers waiting for the player data. Adding one after Init calls it at once and keeps it not.
class PlayerDataInitedEventList {
 public:
  // 0 when the handler ran at once and was not kept.
  Engine::SubscriptionId Add(std::function<void()> handler);
  void Remove(Engine::SubscriptionId id) { handlers.Remove(id); }

 private:
  friend class PlayerData;
  Engine::Event<> handlers;
  bool isInited = false;  // set by Init, never cleared
};

class PlayerData {
 public:
  static void LoadSaves();
  static void Init();
  static PlayerDataInitedEventList& PlayerDataInitedEvent();
  static bool IsInited();
  static void Save(bool forceSaveToCloud = true);
  // Save, on the disk before it returns (one flush): a won level must outlast a kill right after.
  static void SaveDurably();
  static void Destroy();

  // Null before Init and after Destroy.
  static WrappersOfSaveModels::PlayerDatas::PlayerStatisticDataWrapper* DataStatistic();
  static WrappersOfSaveModels::PlayerDatas::PlayerProgressDataWrapper* DataProgress();
  static WrappersOfSaveModels::PlayerDatas::PlayerResourcesDataWrapper* DataResources();

  // Null before LoadSaves and after Destroy.
  static SaveManagers::SaveManagerBase* GetSaveManager();
  // These need a loaded save (std::logic_error otherwise).
  static std::uint32_t GetCountSaves();
  static double GetSyncTimeOfLastSave();
  static void SetSyncTimeOfLastSave(double value);
  static double GetTimeOfFirstSave();
  static void SetTimeOfFirstSave(double value);

  // Deletes the stored save; the data in memory stays and the next save writes it again.
  static void ClearSaves();
  // Deletes every key of the preferences store, enciphered or not.
  static void ClearAllSaves();
};

}  // namespace CoreScripts::PlayerData
