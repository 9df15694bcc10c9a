#pragma once
// The lonely-popup queue: popups that must never share the screen, opened one at a time.
#include <functional>

#include "game/popups/BasePopup.h"
#include "game/popups/Helpers/PopupClass.h"

namespace PopupSystemAsset::Core::Scripts::PopupController {
class IInternalPopupController;
}
namespace PopupSystemAsset::Core::Scripts::Managers::PrefabsManager {
class IPrefabsManager;
}

namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager {

class ILonelyPopupsManager {
 public:
  virtual ~ILonelyPopupsManager() = default;

  virtual void Init(PrefabsManager::IPrefabsManager* prefabsManager,
                    PopupController::IInternalPopupController* popupController) = 0;

  // Queues a popup of class T (dropped when one of T or a class derived from it is already
  // waiting, or a popup of exactly T is open). It opens when no popup is open, the condition
  // holds and the delay has passed; the callback gets the new popup before it shows.
  template <Helpers::PopupClassType T>
  void OpenLonelyPopup(float delay = 0) {
    OpenLonelyPopup<T>(std::function<bool()>(), std::function<void(T*)>(), delay);
  }
  template <Helpers::PopupClassType T>
  void OpenLonelyPopup(std::function<void(T*)> onStartOpenCallback, float delay = 0) {
    OpenLonelyPopup<T>(std::function<bool()>(), std::move(onStartOpenCallback), delay);
  }
  template <Helpers::PopupClassType T>
  void OpenLonelyPopup(const std::function<bool()>& conditionForOpening, std::function<void(T*)> onStartOpenCallback,
                       float delay = 0) {
    std::function<void(BasePopup*)> erased;
    if (onStartOpenCallback)
      erased = [callback = std::move(onStartOpenCallback)](BasePopup* popup) {
        if (auto* typed = dynamic_cast<T*>(popup)) callback(typed);
      };
    OpenLonelyPopupOf(Helpers::PopupClass::Of<T>(), conditionForOpening, std::move(erased), delay);
  }

  virtual void Reset() = 0;

  // The type-erased form behind the templates above.
  virtual void OpenLonelyPopupOf(const Helpers::PopupClass& type, std::function<bool()> conditionForOpening,
                                 std::function<void(BasePopup*)> onStartOpenCallback, float delay) = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager
