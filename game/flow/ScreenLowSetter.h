#pragma once
// ScreenLowSetter: a stepping-stone scene's component that records the screen resolution the
// first time one is created in the process (later ones log that first size), then loads the next
// scene of the build at once just before its first frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Game::Scripts::Tools {

class ScreenLowSetter final : public Engine::Component {
 public:
  // (0, 0) until the first ScreenLowSetter is created.
  static Engine::Vector2 baseScreen();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Game::Scripts::Tools
