#pragma once
// Turns SDL events into engine input: keys, the mouse as pointer 0, window focus and quitting.
// Arrow keys and WASD also play a synthetic swipe, so a keyboard player swipes exactly as a
// finger does. F11 (fullscreen) and F12 (screenshot) are the front end's own.
#include <SDL.h>

#include <functional>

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
  // Drains SDL's queue into the world's input; call once before each frame.
  void Poll();

 private:
  void OnKey(const SDL_KeyboardEvent& key);
  void OnWindow(const SDL_WindowEvent& event);
  Engine::World& world;
  SdlWindow& window;
  InputActions actions;
};

// SDL key → engine key; Key::None for keys the game does not know.
int ToEngineKey(SDL_Keycode key);

}  // namespace Frontend
