/*
 * Turns requests into open popups in three steps. OpenLonelyPopupOf puts a request in
 * lonelyPopups, TryOpenLonelyPopup moves one request into openingPopup, and the Opening routine
 * waits out its delay and hands it to the controller. openingPopup doubles as the lock: while it
 * is set, further attempts return at once, so each path through Opening has to clear it. Requests
 * made before Init are dropped, because both the template lookup and the controller come from
 * there.
 */
#include "game/popups/Managers/LonelyPopupsManager/LonelyPopupManager.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/popups/Managers/PrefabsManager/IPrefabsManager.h"
#include "game/popups/PopupController/IInternalPopupController.h"

namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager {

void LonelyPopupManager::Init(PrefabsManager::IPrefabsManager* prefabs,
                              PopupController::IInternalPopupController* controller) {
  prefabsManager = prefabs;
  popupController = controller;
  Engine::Ref<LonelyPopupManager> self(this);
  // The handler holds a Ref instead of a bare this, so an event raised after this component is
  // gone does nothing.
  popupController->OnAmountActivePopupsChangingEvent().Add([self] {
    if (self) self->TryOpenLonelyPopup();
  });
}

void LonelyPopupManager::OnStart() { StartRoutine(PeriodicAttempt()); }

Engine::Routine LonelyPopupManager::PeriodicAttempt() {
  for (;;) {
    co_await Engine::WaitSeconds{AttemptPeriod};
    TryOpenLonelyPopup();
  }
}

bool LonelyPopupManager::AlreadyWaiting(const Helpers::PopupClass& type) const {
  // The test runs one way: a waiting derived class blocks a request for its base, but a waiting
  // base does not block a derived class. Items without a template are skipped, so they block
  // nothing.
  for (const auto& item : lonelyPopups)
    if (item.Prefab && item.Prefab->Class().IsKindOf(type)) return true;
  return false;
}

void LonelyPopupManager::OpenLonelyPopupOf(const Helpers::PopupClass& type, std::function<bool()> conditionForOpening,
                                           std::function<void(BasePopup*)> onStartOpenCallback, float delay) {
  if (!popupController || !prefabsManager) return;
  if (AlreadyWaiting(type) || popupController->IsPopupOpenedOf(type)) return;
  QueueItem<BasePopup> item;
  // A null template is queued all the same; the controller throws for it in Opening, where the
  // failure is logged with ClassName.
  item.Prefab = prefabsManager->GetPrefabOf(type);
  item.Delay = delay;
  item.ConditionForOpening = std::move(conditionForOpening);
  // This wrapper is never empty, so the controller will call it each time; the inner check is
  // needed because calling an empty std::function throws.
  item.OnStartOpenCallback = [callback = std::move(onStartOpenCallback)](BasePopup* popup) {
    if (callback) callback(popup);
  };
  item.ClassName = type.FullName();
  lonelyPopups.push_back(std::move(item));
  TryOpenLonelyPopup();
}

void LonelyPopupManager::TryOpenLonelyPopup() {
  if (!popupController || popupController->GetAmountActivePopups() > 0 || openingPopup) return;
  auto chosen = lonelyPopups.begin();
  while (chosen != lonelyPopups.end() && chosen->ConditionForOpening && !chosen->ConditionForOpening()) ++chosen;
  if (chosen == lonelyPopups.end()) return;
  // Set before the routine starts, because Opening clears it; setting it afterwards could lock the
  // queue if the routine finished at once. The copy also serves to put the request back.
  openingPopup = *chosen;
  // Kept as an index because erase invalidates the iterator.
  auto position = chosen - lonelyPopups.begin();
  QueueItem<BasePopup> item = *chosen;
  lonelyPopups.erase(chosen);
  if (!StartRoutine(Opening(std::move(item)))) {
    // An inactive queue cannot wait out a delay: the request keeps its place for a later attempt.
    lonelyPopups.insert(lonelyPopups.begin() + position, std::move(*openingPopup));
    openingPopup.reset();
  }
}

Engine::Routine LonelyPopupManager::Opening(QueueItem<BasePopup> item) {
  if (item.Delay > 0) co_await Engine::WaitSeconds{item.Delay};
  // Another popup may have opened during the delay. The item keeps its Delay, so one with 2 s
  // waits the full 2 s again when it is next chosen.
  if (popupController->GetAmountActivePopups() >= 1) {
    lonelyPopups.push_back(std::move(item));
    openingPopup.reset();
    co_return;
  }
  bool failed = false;
  try {
    popupController->OpenPopup<BasePopup>(item.Prefab, item.OnStartOpenCallback);
  } catch (const std::exception& e) {
    Engine::Log::Error("The lonely popup {} cannot be opened ({}); the queue goes on without it", item.ClassName,
                       e.what());
    failed = true;
  }
  // Cleared before the retry below, which would otherwise return at once.
  openingPopup.reset();
  if (failed) TryOpenLonelyPopup();
}

void LonelyPopupManager::Reset() {
  StopAllRoutines();
  lonelyPopups.clear();
  openingPopup.reset();
}

}  // namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager
