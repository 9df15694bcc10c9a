#pragma once
// Game controllers through SDL's GameController layer, plugged in and out while the game runs.
// The left stick is read as four directions: pushed past half way it counts as a press of that
// D-pad direction, and it must come back near the middle before the next one.
#include <SDL.h>

#include <map>
#include <optional>

#include "engine/input/Key.h"

namespace Frontend {

class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // SDL's controller support, started once: after the first frame rather than before it, which
  // it would cost a millisecond or two (SDL then reports the pads already plugged in as added).
  void Start();
  // Device added or removed (SDL also reports the ones plugged in before start as added).
  void OnDevice(const SDL_ControllerDeviceEvent& event);
  int Connected() const { return static_cast<int>(open.size()); }

  struct StickChange {
    Engine::Key direction;  // a D-pad key
    bool pressed;
  };
  // The D-pad press or release a left-stick movement amounts to, if any.
  std::optional<StickChange> OnAxis(const SDL_ControllerAxisEvent& event);

 private:
  struct Stick {
    Sint16 x = 0, y = 0;
    Engine::Key held = Engine::Key::None;
  };
  std::map<SDL_JoystickID, SDL_GameController*> open;
  std::map<SDL_JoystickID, Stick> sticks;
  bool started = false, initialised = false;
};

}  // namespace Frontend
