#pragma once
// Developer tools that have no effect in the running game; scenes may carry them for their
// settings alone.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace Utilities {

class FPSDisplay : public Engine::Component {
 public:
  Engine::Color textColor = Engine::Color::Green();

 protected:
  std::string _text;
  double _stopwatch = 0;
  float _delta = 0;
};

class FpsLocker : public Engine::Component {
 public:
  int targetValue = 30;
};

}  // namespace Utilities

namespace Game::Scripts::Tools::ForEditor {

class ScreenshotScript : public Engine::Component {
 public:
  void Init() {}
  void Screen() {}

 protected:
  // Only reads the key; taking the picture is the front end's (F12).
  void OnUpdate() override { (void)Engine::Input::GetKeyDown(Engine::Key::PageUp); }
};

class ScreenSizeChecker : public Engine::Component {
 public:
  void Init() {}
};

class DebugPlayerDataInitializer : public Engine::Component {
 public:
  void Init() {}
};

}  // namespace Game::Scripts::Tools::ForEditor

namespace Game::Scripts::Tools {

class TestOnMobileController : public Engine::Component {
 public:
  static inline bool isInited = false;
  void Init() {
    if (!isInited) isInited = true;
  }
};

}  // namespace Game::Scripts::Tools
