#pragma once
// BackPressHandler: turns the device's back key (Escape on the desktop) into one application-wide
// event. It starts itself when the application starts (Init), with an object of its own that
// survives scene loads.
//
// The key is read once per frame, so a press is seen exactly once — also in frames without a
// physics step and while the game's time scale is 0 (a paused game can still close its popup).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace PopupSystemAsset::Core::Scripts {

class BackPressHandler final : public Engine::Component {
 public:
  // Once per world: makes the "BackPressHandler" object unless there is one.
  static void Init();
  static BackPressHandler* current();
  static Engine::Event<>& BackPressEvent();
  static void BackPress();

 protected:
  void OnUpdate() override;

 private:
  struct State {
    Engine::Ref<BackPressHandler> current;
    Engine::Event<> backPressEvent;
  };
  static State& GetState();
};

}  // namespace PopupSystemAsset::Core::Scripts
