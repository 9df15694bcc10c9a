#pragma once
// SDL's keys and controller buttons → the engine's keys.
#include <SDL.h>

#include "engine/input/Key.h"

namespace Frontend {

// Key::None for keys the game does not know.
Engine::Key ToEngineKey(SDL_Keycode key);
Engine::Key ToEngineKey(SDL_GameControllerButton button);
Engine::MouseButton ToMouseButton(Uint8 sdlButton);

}  // namespace Frontend
