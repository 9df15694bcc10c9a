#pragma once
// FPSOnScreen: the development frame-time label, "16.7 ms (60 fps)" in dark blue across the top of
// the screen, the time smoothed over recent frames (each frame moves it a tenth of the way).
// Debug builds only (see DebugToolsAvailable.h); in a release build it does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UI.h"

namespace Kestrova {

class FPSOnScreen : public Engine::Component {
 public:
  float deltaTime = 0;  // smoothed frame time, seconds

  // "{ms:0.0} ms ({fps:0.} fps)"; 0 fps until a frame has been timed.
  static std::string Format(float smoothedDeltaTime);
  const Engine::UI::Text* Label() const { return label.Get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Layout();
  Engine::Ref<Engine::UI::Text> label;
};

}  // namespace Kestrova
