#pragma once
// PopupTemplate: a popup's template among the built-in resources — the recipe that builds the
// popup's object tree and the popup class at its root. Knowing the class without building the
// popup lets the registry match templates to classes the way a prefab's root component does.
//
//   store.AddAsset("WinPopup", [] { return PopupTemplate::Make<WinPopup>(&BuildWinPopup); });
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "game/popups/Helpers/PopupClass.h"

namespace PopupSystemAsset::Core::Scripts {
class BasePopup;
}

namespace PopupSystemAsset::Core::Scripts::Helpers {

class PopupTemplate final : public Engine::Object {
 public:
  PopupTemplate(const PopupClass& popupClass, Engine::Template::Recipe recipe);

  template <PopupClassType T>
  static std::unique_ptr<PopupTemplate> Make(Engine::Template::Recipe recipe) {
    return std::make_unique<PopupTemplate>(PopupClass::Of<T>(), std::move(recipe));
  }

  const PopupClass& Class() const { return *popupClass; }
  // The resource name; copies are named "<name>(Clone)".
  void SetName(std::string value) override;

  // Builds a copy under parent and returns its popup. Throws std::runtime_error when the recipe
  // built nothing or its root holds no popup of the template's class (the copy is removed).
  BasePopup* Clone(Engine::GameObject* parent) const;

 private:
  const PopupClass* popupClass;
  Engine::Template recipe;
};

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
