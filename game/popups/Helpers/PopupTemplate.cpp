/*
 * Builds popups from a recipe and checks that the root carries exactly the promised class. Clone
 * returns a popup or throws, never null.
 */
#include "game/popups/Helpers/PopupTemplate.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "game/popups/BasePopup.h"

namespace PopupSystemAsset::Core::Scripts::Helpers {

// Only the address of popupClass is kept, so it must outlive the template; the static values from
// PopupClass::Of do.
PopupTemplate::PopupTemplate(const PopupClass& popupClass, Engine::Template::Recipe recipe)
    : popupClass(&popupClass), recipe(std::move(recipe)) {}

void PopupTemplate::SetName(std::string value) {
  // Comes first because the next line moves value away.
  recipe.SetName(value);
  Object::SetName(std::move(value));
}

BasePopup* PopupTemplate::Clone(Engine::GameObject* parent) const {
  Engine::GameObject* root = Engine::Instantiate(&recipe, parent);
  if (!Engine::IsLive(root)) throw std::runtime_error("The template of " + popupClass->FullName() + " built nothing");
  auto* popup = root->GetComponent<BasePopup>();
  if (!popup || !PopupClass::IsExactly(*popup, *popupClass)) {
    // Without this, the rejected object would stay behind after the throw.
    Engine::DestroyImmediate(root);
    throw std::runtime_error("The template of " + popupClass->FullName() + " has no " + popupClass->FullName() +
                             " at its root");
  }
  return popup;
}

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
