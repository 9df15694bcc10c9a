#pragma once
// Answers the first-start consent dialog as a player would: once its button is on screen, a tap
// on "Accept" (or "Decline") through the input system. Headless runs use it (autoplay, --consent).
#include "engine/core/Component.h"

namespace App {

class ConsentAnswer : public Engine::Component {
 public:
  bool accept = true;

  bool Answered() const { return answered; }

 protected:
  void OnUpdate() override;

 private:
  int frames = 0;
  bool answered = false;
};

}  // namespace App
