#pragma once
// LonelyPopupManager: opens queued popups one at a time, each only while no popup at all is open.
//
// An attempt (TryOpenLonelyPopup) happens on every request, every second, and whenever the
// number of open popups changes. It chooses the oldest waiting request whose condition holds and
// starts opening it: after its delay, if the screen is still free, the controller opens it;
// otherwise it goes to the back of the queue. While one request is being opened (its delay
// running) no other is chosen.
//
// A request that cannot be opened (no template for its class) is logged with its class and
// dropped, and the queue moves on to the next one — otherwise one missing template would keep
// the queue in its opening state for good. Reset() empties the queue, stops the periodic attempt
// and drops a request caught in its delay, for the same reason.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/popups/Managers/LonelyPopupsManager/ILonelyPopupsManager.h"
#include "game/popups/Managers/LonelyPopupsManager/QueueItem.h"

namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager {

class LonelyPopupManager final : public Engine::Component, public ILonelyPopupsManager {
 public:
  static constexpr double AttemptPeriod = 1.0;

  void Init(PrefabsManager::IPrefabsManager* prefabsManager,
            PopupController::IInternalPopupController* popupController) override;
  void OpenLonelyPopupOf(const Helpers::PopupClass& type, std::function<bool()> conditionForOpening,
                         std::function<void(BasePopup*)> onStartOpenCallback, float delay) override;
  void Reset() override;
  void TryOpenLonelyPopup();

  std::size_t WaitingCount() const { return lonelyPopups.size(); }
  bool IsOpening() const { return openingPopup.has_value(); }

 protected:
  void OnStart() override;

 private:
  Engine::Routine PeriodicAttempt();
  Engine::Routine Opening(QueueItem<BasePopup> item);
  bool AlreadyWaiting(const Helpers::PopupClass& type) const;

  std::vector<QueueItem<BasePopup>> lonelyPopups;
  std::optional<QueueItem<BasePopup>> openingPopup;
  PrefabsManager::IPrefabsManager* prefabsManager = nullptr;
  PopupController::IInternalPopupController* popupController = nullptr;
};

}  // namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager
