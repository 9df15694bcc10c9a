/*
 * Translates SDL codes by two means: runs of consecutive codes are shifted by their distance from
 * the first, and the rest are looked up one by one. Codes without a match give Key::None, which
 * callers must be ready to ignore.
 */
#include "frontend/sdl/SdlKeys.h"

#include <utility>

namespace Frontend {
using Engine::Key;

namespace {
// Several SDL keys may share one engine key: both Return keys do, and the system's back key counts
// as Escape. The table is searched from the top, so the first entry for a code wins.
constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},           {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},     {SDLK_ESCAPE, Key::Escape},     {SDLK_AC_BACK, Key::Escape},
    {SDLK_SPACE, Key::Space},         {SDLK_UP, Key::UpArrow},        {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},      {SDLK_RIGHT, Key::RightArrow},  {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},   {SDLK_LCTRL, Key::LeftControl}, {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},        {SDLK_RALT, Key::RightAlt},     {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},           {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},   {SDLK_MINUS, Key::Minus},       {SDLK_EQUALS, Key::Equals},
};

// Holds only while the engine's keys from A, Alpha0 and F1 are numbered consecutively, in the same
// order as SDL's. Reordering that enum would silently remap the keyboard.
Key Offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }
}  // namespace

Key ToEngineKey(SDL_Keycode key) {
  // SDLK_c lies 2 after SDLK_a, so it becomes the key 2 after Key::A.
  if (key >= SDLK_a && key <= SDLK_z) return Offset(Key::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Offset(Key::Alpha0, key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(Key::F1, key - SDLK_F1);
  for (const auto& [sdl, engine] : kNamedKeys)
    if (sdl == key) return engine;
  return Key::None;
}

Key ToEngineKey(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::GamepadA;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::GamepadB;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::GamepadY;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::GamepadBack;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::GamepadStart;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::GamepadDPadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::GamepadDPadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::GamepadDPadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::GamepadDPadRight;
    // Shoulder buttons, stick clicks and the guide button end here and do nothing.
    default:
      return Key::None;
  }
}

// Anything but left and right counts as middle, including the side buttons of a mouse.
Engine::MouseButton ToMouseButton(Uint8 sdlButton) {
  if (sdlButton == SDL_BUTTON_LEFT) return Engine::MouseButton::Left;
  return sdlButton == SDL_BUTTON_RIGHT ? Engine::MouseButton::Right : Engine::MouseButton::Middle;
}

}  // namespace Frontend
