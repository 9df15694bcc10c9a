/*
 * Empties SDL's queue and sends each event type it knows to its handler. Keyboard keys, pad
 * buttons and stick movements all end in PushKey, which records the key and on a press also hands
 * it to SwipeOnKey. Mouse events go straight to the world's input, and window events change the
 * world's focus and pause state or the window's viewport.
 */
#include "frontend/sdl/SdlInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "frontend/host/KeySwipe.h"
#include "frontend/sdl/SdlKeys.h"
#include "frontend/sdl/SdlWindow.h"

namespace Frontend {
using Engine::Key;
using Engine::Vector2;

SdlInput::SdlInput(Engine::World& w, SdlWindow& win, InputActions a) : world(w), window(win), actions(std::move(a)) {}

void SdlInput::Poll() {
  if (polls++ == 1) pads.Start();  // the first frame is on screen
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

void SdlInput::Handle(const SDL_Event& e) {
  Engine::Input& input = world.Service<Engine::Input>();
  switch (e.type) {
    case SDL_QUIT:
      // Calling an empty std::function throws, so an action left unset is skipped.
      if (actions.quit) actions.quit();
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(e.key);
      break;
    case SDL_MOUSEMOTION:
      input.PushMouseMove(ToScreen(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      OnMouseButton(e.button);
      break;
    case SDL_MOUSEWHEEL:
      input.PushScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
      pads.OnDevice(e.cdevice);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      OnPadButton(e.cbutton);
      break;
    case SDL_CONTROLLERAXISMOTION:
      OnPadAxis(e.caxis);
      break;
    case SDL_WINDOWEVENT:
      OnWindow(e.window);
      break;
    default:
      break;
  }
}

// Window pixels (origin top-left) → engine screen pixels (origin bottom-left).
Vector2 SdlInput::ToScreen(int windowX, int windowY) const {
  Vector2 p = window.ToGamePixels(windowX, windowY);
  // Flips y within the viewport: at a height of 800, 100 from the top becomes 700. Nothing is
  // clamped, so a point 20 above the game area gives 820.
  return {p.x, static_cast<float>(window.Viewport().h) - p.y};
}

void SdlInput::OnKey(const SDL_KeyboardEvent& key) {
  // Key repeats are dropped, or holding an arrow would play swipe after swipe.
  if (key.repeat) return;
  bool down = key.type == SDL_KEYDOWN;
  Key engineKey = ToEngineKey(key.keysym.sym);
  if (down && key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
  if (down && key.keysym.sym == SDLK_F12 && actions.screenshot) actions.screenshot();
  PushKey(engineKey, down);
}

void SdlInput::OnMouseButton(const SDL_MouseButtonEvent& button) {
  Engine::Input& input = world.Service<Engine::Input>();
  // The pointer moves first, so the press or release counts at the place of the click.
  input.PushMouseMove(ToScreen(button.x, button.y));
  input.PushMouseButton(ToMouseButton(button.button), button.type == SDL_MOUSEBUTTONDOWN);
}

void SdlInput::OnPadButton(const SDL_ControllerButtonEvent& button) {
  bool down = button.type == SDL_CONTROLLERBUTTONDOWN;
  Key key = ToEngineKey(static_cast<SDL_GameControllerButton>(button.button));
  PushKey(key, down);
  // These buttons push two keys, their own and the back key, on release as well as on press, so
  // neither stays held.
  if (key == Key::GamepadB || key == Key::GamepadBack) PushKey(Engine::kBackKey, down);
}

void SdlInput::OnPadAxis(const SDL_ControllerAxisEvent& axis) {
  if (auto change = pads.OnAxis(axis)) PushKey(change->direction, change->pressed);
}

void SdlInput::PushKey(Key key, bool down) {
  if (key == Key::None) return;
  world.Service<Engine::Input>().PushKey(key, down);
  SDL_Rect vp = window.Viewport();
  // Only presses swipe. The centre of the viewport is the same point whichever way y runs, so it
  // needs no flip.
  if (down) SwipeOnKey(world, key, {static_cast<float>(vp.w) / 2, static_cast<float>(vp.h) / 2});
}

void SdlInput::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release of a key may go to another window once focus is lost, so held input is let go
      // now.
      world.Service<Engine::Input>().ReleaseAll();
      world.SetFocus(false);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      world.SetFocus(true);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      world.SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      // SDL also reports a restore when a maximised window returns to its normal size, where there
      // may be no pause to end.
      if (world.App().paused) world.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Done at once, so mouse events later in the same queue are converted with the new viewport.
      window.UpdateViewport();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      window.Invalidate();  // what the window showed may be gone
      break;
    default:
      break;
  }
}

}  // namespace Frontend
