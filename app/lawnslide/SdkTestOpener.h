#pragma once
// --sdk-test: the game starts as usual (the SDK scene with its consent step, the boot scene), and
// once the game scene is up the SDK test screen replaces it.
#include "engine/core/Component.h"

namespace App {

class SdkTestOpener : public Engine::Component {
 protected:
  void OnUpdate() override;
};

}  // namespace App
