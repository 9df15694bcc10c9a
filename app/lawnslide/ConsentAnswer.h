#pragma once
// Answers the first-start consent dialog as a player would, with taps through the input system:
// first the age group (under 16, or "16 or older" from 16 on), then "Accept" (or "Decline") once
// it can be pressed. Headless runs use it (autoplay, --consent, --age). It answers the first-start
// dialog only: a dialog opened later from the settings is left to the player.
#include "engine/core/Component.h"

namespace App {

class ConsentAnswer : public Engine::Component {
 public:
  bool accept = true;
  int age = 16;

  bool Answered() const { return answered; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Taps the live, pressable button of that name; false when there is none.
  bool TapButton(const char* name);
  int frames = 0;
  bool agePicked = false;
  bool answered = false;
};

}  // namespace App
