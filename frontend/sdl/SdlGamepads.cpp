/*
 * Keeps the opened controllers by SDL instance id and turns raw left-stick positions into single
 * presses and releases. OnDevice maintains the list of pads, while OnAxis remembers both axes of
 * each stick and the direction it holds. A stick holds one direction at a time.
 */
#include "frontend/sdl/SdlGamepads.h"

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"

namespace Frontend {
using Engine::Key;

namespace {
// Two thresholds keep a trembling stick from repeating: x = 17000 presses right, 9000 changes
// nothing, 8000 releases it.
constexpr int kPressAt = 16384;   // half way out
constexpr int kReleaseAt = 8192;  // back near the middle

// The larger axis wins and a tie goes to the horizontal one: (20000, -20000) is right.
Key StickDirection(int x, int y) {
  if (std::abs(x) < kPressAt && std::abs(y) < kPressAt) return Key::None;
  if (std::abs(x) >= std::abs(y)) return x > 0 ? Key::GamepadDPadRight : Key::GamepadDPadLeft;
  return y > 0 ? Key::GamepadDPadDown : Key::GamepadDPadUp;  // SDL's stick y grows downwards
}
}  // namespace

void SdlGamepads::Start() {
  if (std::exchange(started, true)) return;
  initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!initialised) Engine::Log::Info("No game controller support: {}", SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
  for (auto& [id, pad] : open) SDL_GameControllerClose(pad);
  if (initialised) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::OnDevice(const SDL_ControllerDeviceEvent& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // For an added device "which" is a device index, for a removed one an instance id; hence the
    // lookup of the id before storing.
    SDL_GameController* pad = SDL_GameControllerOpen(event.which);
    if (!pad) {
      Engine::Log::Warning("Game controller {} could not be opened: {}", event.which, SDL_GetError());
      return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // Opening a pad that is already open adds a reference in SDL, so the extra one is given back
    // here.
    if (open.contains(id)) {
      SDL_GameControllerClose(pad);
      return;
    }
    open[id] = pad;
    Engine::Log::Info("Game controller connected: {}", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?");
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    auto at = open.find(event.which);
    if (at == open.end()) return;
    SDL_GameControllerClose(at->second);
    open.erase(at);
    sticks.erase(event.which);
    Engine::Log::Info("Game controller disconnected");
  }
}

std::optional<SdlGamepads::StickChange> SdlGamepads::OnAxis(const SDL_ControllerAxisEvent& event) {
  if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
  Stick& stick = sticks[event.which];
  (event.axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = event.value;
  if (stick.held != Key::None) {
    // Both axes must be near the middle. Swinging from right to up without passing it therefore
    // keeps right held and reports nothing.
    if (std::abs(stick.x) >= kReleaseAt || std::abs(stick.y) >= kReleaseAt) return std::nullopt;
    Key released = stick.held;
    stick.held = Key::None;
    return StickChange{released, false};
  }
  Key pushed = StickDirection(stick.x, stick.y);
  if (pushed == Key::None) return std::nullopt;
  stick.held = pushed;
  return StickChange{pushed, true};
}

}  // namespace Frontend
