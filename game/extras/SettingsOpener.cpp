/*
 * Three inputs lead to Open: a direct call, the back-press event and the gamepad's Start key
 * polled each frame. The two handlers here first ask the popup system how many popups are active
 * and open the settings only at zero. Open itself makes no such check and leaves the request to
 * the lonely-popup manager.
 */
#include "game/extras/SettingsOpener.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/extras/SettingsPopup.h"
#include "game/popups/BackPressHandler.h"
#include "game/popups/Managers/LonelyPopupsManager/ILonelyPopupsManager.h"
#include "game/popups/PopupSystem.h"

namespace MainScripts {
using PopupSystemAsset::Core::Scripts::BackPressHandler;
using PopupSystemAsset::Core::Scripts::PopupSystem;

void SettingsOpener::OnCreate() {
  Engine::Ref<SettingsOpener> self(this);
  backSubscription = BackPressHandler::BackPressEvent().Add([self] {
    if (self) self->OnBackPress();
  });
}

void SettingsOpener::OnDestroy() { BackPressHandler::BackPressEvent().Remove(backSubscription); }

void SettingsOpener::OnUpdate() {
  if (!Engine::Input::GetKeyDown(Engine::Key::GamepadStart)) return;
  auto* popups = PopupSystem::Instance();
  if (!popups) return;
  if (popups->GetAmountActivePopups() == 0) {
    Open();
  } else if (auto* open = popups->GetActivePopup<SettingsPopup>(); open && open->IsAvailableForBackPressing()) {
    open->PressNo();
  }
}

void SettingsOpener::OnBackPress() {
  // The subscription lasts from creation to destruction, so a disabled opener still hears the
  // event and has to turn it down here.
  if (!IsActiveAndEnabled()) return;
  auto* popups = PopupSystem::Instance();
  // A popup that is open, opening or closing counts: one press never closes one and opens this.
  if (popups && popups->GetAmountActivePopups() == 0) Open();
}

void SettingsOpener::Open() {
  auto* popups = PopupSystem::Instance();
  if (!popups || !popups->GetLonelyPopupsManager()) {
    Engine::Log::Error("The popup system is not running: the settings cannot open");
    return;
  }
  popups->GetLonelyPopupsManager()->OpenLonelyPopup<SettingsPopup>();
}

}  // namespace MainScripts
