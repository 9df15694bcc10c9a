#pragma once
// Turns SDL events into engine input: keys, the mouse as pointer 0, game controllers, window
// focus and quitting.
//
// Arrow keys, WASD, the D-pad and the left stick also play a synthetic swipe, so a keyboard or
// pad player swipes exactly as a finger does — except while the focus is inside a modal window
// (a popup): then the arrows and the D-pad only move the focus. A controller's B and Back are
// the back key. F11 (fullscreen) and F12 (screenshot) are the front end's own.
#include <SDL.h>

#include <functional>

#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "frontend/sdl/SdlGamepads.h"

namespace Engine {
class World;
}

namespace Frontend {

class SdlWindow;

struct InputActions {
  std::function<void()> screenshot;
  std::function<void()> quit;
};

class SdlInput {
 public:
  SdlInput(Engine::World& world, SdlWindow& window, InputActions actions);
  // Drains SDL's queue into the world's input; call once before each frame. Game controllers
  // are started by the second call, once the first frame is on screen.
  void Poll();
  void Handle(const SDL_Event& event);
  const SdlGamepads& Gamepads() const { return pads; }

 private:
  void OnKey(const SDL_KeyboardEvent& key);
  void OnMouseButton(const SDL_MouseButtonEvent& button);
  void OnPadButton(const SDL_ControllerButtonEvent& button);
  void OnPadAxis(const SDL_ControllerAxisEvent& axis);
  void OnWindow(const SDL_WindowEvent& event);
  void PushKey(Engine::Key key, bool down);
  Engine::Vector2 ToScreen(int windowX, int windowY) const;

  Engine::World& world;
  SdlWindow& window;
  InputActions actions;
  SdlGamepads pads;
  int polls = 0;
};

}  // namespace Frontend
