/*
 * The timed loop, lost focus, pause, quit and SaveNow all end in SaveIfInited. That method decides
 * whether there is anything to save and catches std::exception, so a failed save neither ends the
 * loop nor reaches the engine's callbacks.
 */
#include "game/save/autosave/AutoSaver.h"

#include "game/save/facade/PlayerData.h"

namespace Game::Scripts::Tools {

using CoreScripts::PlayerData::PlayerData;

void AutoSaver::SubscribeToPlayerData(CoreScripts::PlayerData::PlayerDataInitedEventList& event) {
  event.Add([] {
    // Init runs again after ClearSaves; one saver is enough.
    if (Engine::FindObjectOfType<AutoSaver>(true)) return;
    Engine::GameObject* holder = Engine::GameObject::Create("AutoSaver");
    holder->AddComponent<AutoSaver>();
    Engine::MarkSurvivesSceneLoads(holder);
  });
}

void AutoSaver::SaveNow() {
  if (auto* saver = Engine::FindObjectOfType<AutoSaver>(true)) saver->SaveIfInited(true);
}

void AutoSaver::OnStart() { StartRoutine(SaveLoop()); }

Engine::Routine AutoSaver::SaveLoop() {
  for (;;) {
    co_await Engine::WaitRealSeconds{SavePeriod};
    SaveIfInited();
  }
}

void AutoSaver::OnFocusChanged(bool hasFocus) {
  if (!hasFocus) SaveIfInited();
}

void AutoSaver::OnPauseChanged(bool paused) {
  if (paused) SaveIfInited();
}

void AutoSaver::OnQuit() { SaveIfInited(); }

void AutoSaver::SaveIfInited(bool durably) {
  // IsInited stays true after PlayerData::Destroy, so the manager has to be checked too.
  if (!PlayerData::IsInited() || !PlayerData::GetSaveManager()) return;
  try {
    if (durably)
      PlayerData::SaveDurably();
    else
      PlayerData::Save(false);
    // Forgetting the failure after a good save lets the same message be logged again: fail, fail,
    // success, fail gives two lines.
    lastFailure.clear();
  } catch (const std::exception& e) {
    if (lastFailure != e.what())
      Engine::Log::Error("Auto-save failed ({}); trying again every {} s", e.what(), SavePeriod);
    lastFailure = e.what();
  }
}

}  // namespace Game::Scripts::Tools
