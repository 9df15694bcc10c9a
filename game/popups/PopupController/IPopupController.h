#pragma once
// The popup controller as the game sees it (PopupSystem::Instance()).
#include <vector>

#include "engine/core/Event.h"
#include "game/popups/BasePopup.h"
#include "game/popups/Helpers/PopupClass.h"
#include "game/popups/Helpers/PopupTemplate.h"

namespace PopupSystemAsset::Core::Scripts::Managers::LonelyPopupsManager {
class ILonelyPopupsManager;
}

namespace PopupSystemAsset::Core::Scripts::PopupController {

using Helpers::PopupClass;
using Helpers::PopupTemplate;

class IPopupController {
 public:
  virtual ~IPopupController() = default;

  // Raised after a popup was added to or removed from the open popups.
  virtual Engine::Event<>& OnAmountActivePopupsChangingEvent() = 0;
  virtual Managers::LonelyPopupsManager::ILonelyPopupsManager* GetLonelyPopupsManager() = 0;
  virtual void RegisterPopups(const std::vector<const PopupTemplate*>& popups) = 0;

  // Opens the popup of class T from its registered template, or returns the open one of exactly
  // class T. Throws "Can't find <class>!" when no template of T is known.
  template <Helpers::PopupClassType T>
  T* OpenPopup() {
    return dynamic_cast<T*>(OpenPopupOf(PopupClass::Of<T>()));
  }
  // The first open popup of exactly class T (a derived class does not match), or null.
  template <Helpers::PopupClassType T>
  T* GetActivePopup() const {
    return dynamic_cast<T*>(GetActivePopupOf(PopupClass::Of<T>()));
  }
  virtual int GetAmountActivePopups() const = 0;
  virtual void CloseAll() = 0;
  virtual void Reset() = 0;

  // The type-erased forms behind the templates above.
  virtual BasePopup* OpenPopupOf(const PopupClass& type) = 0;
  virtual BasePopup* GetActivePopupOf(const PopupClass& type) const = 0;
};

}  // namespace PopupSystemAsset::Core::Scripts::PopupController
