/*
 * The facade methods work on the PlayerDataState of the current world. The save manager owns the
 * SaveData and Init builds wrappers over its sections, so LoadSaves must come before Init, and the
 * wrappers must go before the manager does. Constructing the state also subscribes the auto-saver,
 * ahead of other subscribers.
 */
#include "game/save/facade/PlayerData.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "game/save/autosave/AutoSaver.h"
#include "game/save/facade/PlayerDataState.h"
#include "game/save/storage/SaveController.h"
#include "game/time/TimeController.h"

namespace CoreScripts::PlayerData {

using namespace WrappersOfSaveModels::PlayerDatas;

PlayerDataState::PlayerDataState(Engine::World& /*world*/) {
  // What starts with the application, before any scene: the auto-saver waits for the data.
  Game::Scripts::Tools::AutoSaver::SubscribeToPlayerData(playerDataInitedEvent);
}

PlayerDataState& PlayerDataState::Current() { return Engine::World::Current().Service<PlayerDataState>(); }

Engine::SubscriptionId PlayerDataInitedEventList::Add(std::function<void()> handler) {
  // A late subscriber has missed the Raise in Init, so it is called here instead, inside Add and
  // before the caller gets its id.
  if (isInited) {
    handler();
    return 0;
  }
  return handlers.Add(std::move(handler));
}

namespace {

SaveModels::SaveData& LoadedSave() {
  auto& state = PlayerDataState::Current();
  if (!state.saveManager)
    throw std::logic_error("The player data has no loaded save (call PlayerData::LoadSaves first)");
  return state.saveManager->SaveData;
}

}  // namespace

void PlayerData::LoadSaves() {
  auto& state = PlayerDataState::Current();
  if (state.saveManager) return;
  state.saveManager = std::make_unique<SaveManagers::SaveManagerBase>();
  state.saveManager->Load();
}

void PlayerData::Init() {
  auto& state = PlayerDataState::Current();
  // Does nothing without a loaded save or while already started. After ClearSaves a second run
  // replaces the wrappers, so raw pointers taken from DataStatistic() and its neighbours must not
  // be kept across it.
  if (!state.saveManager || state.instance) return;
  state.instance = true;
  SaveModels::SaveData& save = state.saveManager->SaveData;
  state.DataStatistic = std::make_unique<PlayerStatisticDataWrapper>(save.StatisticData);
  state.DataProgress = std::make_unique<PlayerProgressDataWrapper>(save.ProgressData);
  state.DataResources = std::make_unique<PlayerResourcesDataWrapper>(save.ResourcesData);
  state.DataTimers = std::make_shared<TimeManagement::Core::Saves::TimersDataWrapper>(save.TimersData);
  // Set before Raise, so handlers already see IsInited() as true, and one that subscribes another
  // handler has it run at once. The timers controller is started before Raise too, so handlers
  // find it ready.
  state.playerDataInitedEvent.isInited = true;
  TimeManagement::Core::TimeController::Init(state.DataTimers, save.LastSaveSynchronized);
  state.playerDataInitedEvent.handlers.Raise();
}

PlayerDataInitedEventList& PlayerData::PlayerDataInitedEvent() {
  return PlayerDataState::Current().playerDataInitedEvent;
}

bool PlayerData::IsInited() { return PlayerDataState::Current().playerDataInitedEvent.isInited; }

void PlayerData::Save(bool forceSaveToCloud) {
  auto& state = PlayerDataState::Current();
  // The live balances must reach the save before it is written, or the stored money would be out
  // of date. Before Init there are no wrappers, and the loaded save is written as it stands.
  if (state.DataResources) state.DataResources->RefreshSaveMoney();
  if (state.saveManager) state.saveManager->Save(forceSaveToCloud);
}

void PlayerData::SaveDurably() {
  auto& state = PlayerDataState::Current();
  if (state.DataResources) state.DataResources->RefreshSaveMoney();
  if (state.saveManager) state.saveManager->SaveDurably();
}

void PlayerData::Destroy() {
  auto& state = PlayerDataState::Current();
  // The wrappers were built from sections of the manager's SaveData, so they are disposed and
  // released before the manager. With both the manager and the instance flag reset, LoadSaves and
  // Init can run again.
  if (state.DataStatistic) state.DataStatistic->Dispose();
  if (state.DataProgress) state.DataProgress->Dispose();
  if (state.DataResources) state.DataResources->Dispose();
  if (state.DataTimers) state.DataTimers->Dispose();
  state.DataStatistic.reset();
  state.DataProgress.reset();
  state.DataResources.reset();
  state.DataTimers.reset();
  TimeManagement::Core::TimeController::Destroy();
  state.saveManager.reset();
  state.instance = false;
}

PlayerStatisticDataWrapper* PlayerData::DataStatistic() { return PlayerDataState::Current().DataStatistic.get(); }
PlayerProgressDataWrapper* PlayerData::DataProgress() { return PlayerDataState::Current().DataProgress.get(); }
PlayerResourcesDataWrapper* PlayerData::DataResources() { return PlayerDataState::Current().DataResources.get(); }

SaveManagers::SaveManagerBase* PlayerData::GetSaveManager() { return PlayerDataState::Current().saveManager.get(); }
std::uint32_t PlayerData::GetCountSaves() { return LoadedSave().SaveCount; }
double PlayerData::GetSyncTimeOfLastSave() { return LoadedSave().LastSaveSynchronized; }
void PlayerData::SetSyncTimeOfLastSave(double value) { LoadedSave().LastSaveSynchronized = value; }
double PlayerData::GetTimeOfFirstSave() { return LoadedSave().FirstSaveSynchronized; }
void PlayerData::SetTimeOfFirstSave(double value) { LoadedSave().FirstSaveSynchronized = value; }

void PlayerData::ClearSaves() {
  // Only lets Init run again. The manager and its SaveData stay, so that Init wraps the data in
  // memory, not a fresh default save.
  PlayerDataState::Current().instance = false;
  Saves::SaveController::DeleteSaveGame();
}

void PlayerData::ClearAllSaves() { Saves::SaveController::DeleteAll(); }

}  // namespace CoreScripts::PlayerData
