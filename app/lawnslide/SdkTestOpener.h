#pragma once
// The SDK test screen from the game: with --sdk-test the game starts as usual (the SDK scene with
// its consent step, the boot scene) and the test screen replaces the game scene once it is up; in
// debug builds F9 on the game scene opens it too.
#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace App {

class SdkTestOpener : public Engine::Component {
 public:
  static constexpr Engine::Key OpenKey = Engine::Key::F9;
  bool waitForKey = false;  // false: open as soon as the game scene is up

 protected:
  void OnUpdate() override;
};

}  // namespace App
