#pragma once
// ScreenSpaceCameraInitializer: gives the UI canvas on its object the scene's main camera when
// it is created (a screen-space-camera canvas is authored without one, since the camera lives in
// another scene or template).
#include "engine/core/Component.h"

namespace Game::Scripts::Tools {

class ScreenSpaceCameraInitializer final : public Engine::Component {
 protected:
  void OnCreate() override;
};

}  // namespace Game::Scripts::Tools
