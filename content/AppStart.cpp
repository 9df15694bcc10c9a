#include "content/AppStart.h"

#include "game/extras/GameSoundSwitches.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/PopupSystem.h"

namespace Content {

void StartApplicationServices() {
  PopupSystemAsset::Core::Scripts::BackPressHandler::Init();
  PopupSystemAsset::Core::Scripts::PopupSystem::Init();
  MainScripts::GameSoundSwitches::Start();  // the stored master sound switch, before anything plays
}

}  // namespace Content
