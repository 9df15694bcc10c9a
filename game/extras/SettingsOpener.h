#pragma once
// SettingsOpener: opens the settings popup on the game screen — from its gear button (Open) and
// from the back key while no popup is open (with one open, the back key closes that one instead).
// It goes through the lonely-popup queue, so it never shares the screen with the win popup. A game
// controller's Start button opens it too, and closes it again when it is the popup that is open.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace MainScripts {

class SettingsOpener : public Engine::Component {
 public:
  void Open();

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void OnBackPress();
  Engine::SubscriptionId backSubscription = 0;
};

}  // namespace MainScripts
