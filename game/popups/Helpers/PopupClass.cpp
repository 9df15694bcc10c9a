/*
 * Compares run-time types; typeid on a polymorphic reference gives the most derived class, so a
 * subclass does not match.
 */
#include "game/popups/Helpers/PopupClass.h"

#include "game/popups/BasePopup.h"

namespace PopupSystemAsset::Core::Scripts::Helpers {

bool PopupClass::IsExactly(const BasePopup& popup, const PopupClass& type) {
  return std::type_index(typeid(popup)) == type.Type();
}

}  // namespace PopupSystemAsset::Core::Scripts::Helpers
