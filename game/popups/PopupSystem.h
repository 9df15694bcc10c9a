#pragma once
// PopupSystem: the access point to the popup controller. It starts itself when the application
// starts (Init, before the first scene): the "PopupSystem" template from the built-in resources
// is copied, kept across scene loads, named "PopupSystem" and its controller initialised. Once per
// world; Instance() is null until then (and when the template is missing, which is logged).
#include "game/popups/PopupController/IPopupController.h"

namespace PopupSystemAsset::Core::Scripts {

class PopupSystem {
 public:
  static constexpr const char* TemplateName = "PopupSystem";

  static void Init();
  static PopupController::IPopupController* Instance();
};

}  // namespace PopupSystemAsset::Core::Scripts
