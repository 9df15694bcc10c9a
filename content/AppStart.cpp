#include "content/AppStart.h"

#include "game/popups/BackPressHandler.h"
#include "game/popups/PopupSystem.h"

namespace Content {

void StartApplicationServices() {
  PopupSystemAsset::Core::Scripts::BackPressHandler::Init();
  PopupSystemAsset::Core::Scripts::PopupSystem::Init();
}

}  // namespace Content
