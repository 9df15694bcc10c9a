#pragma once
// What the lonely-popup queue needs of the popup controller.
#include <functional>

#include "engine/core/Event.h"
#include "game/popups/BasePopup.h"
#include "game/popups/Helpers/PopupClass.h"
#include "game/popups/Helpers/PopupTemplate.h"

namespace PopupSystemAsset::Core::Scripts::PopupController {

using Helpers::PopupClass;
using Helpers::PopupTemplate;

class IInternalPopupController {
 public:
  virtual ~IInternalPopupController() = default;

  // Raised after a popup was added to or removed from the open popups.
  virtual Engine::Event<>& OnAmountActivePopupsChangingEvent() = 0;

  // Opens a copy of prefab, unless a popup of exactly class T is open (that one is returned and
  // the callback is not called). The callback runs on the new popup before it is shown, and its
  // close listeners run before the controller's own. Throws "A prefab is null!" for a null prefab.
  template <Helpers::PopupClassType T>
  T* OpenPopup(const PopupTemplate* prefab, std::function<void(T*)> onStartOpenCallback = {}) {
    std::function<void(BasePopup*)> erased;
    if (onStartOpenCallback)
      erased = [callback = std::move(onStartOpenCallback)](BasePopup* popup) { callback(dynamic_cast<T*>(popup)); };
    return dynamic_cast<T*>(OpenPopupFrom(PopupClass::Of<T>(), prefab, std::move(erased)));
  }
  template <Helpers::PopupClassType T>
  bool IsPopupOpened() const {
    return IsPopupOpenedOf(PopupClass::Of<T>());
  }
  virtual int GetAmountActivePopups() const = 0;

  // The type-erased forms behind the templates above.
  virtual BasePopup* OpenPopupFrom(const PopupClass& type, const PopupTemplate* prefab,
                                   std::function<void(BasePopup*)> onStartOpenCallback) = 0;
  virtual bool IsPopupOpenedOf(const PopupClass& type) const = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::PopupController
