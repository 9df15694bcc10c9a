#include "frontend/sdl/SdlInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticSwipe.h"
#include "frontend/sdl/SdlWindow.h"

namespace Frontend {
using Engine::Key;

int ToEngineKey(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>(Key::A) + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<int>(Key::Alpha0) + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<int>(Key::F1) + (key - SDLK_F1);
  switch (key) {
    case SDLK_BACKSPACE:
      return static_cast<int>(Key::Backspace);
    case SDLK_TAB:
      return static_cast<int>(Key::Tab);
    case SDLK_RETURN:
      return static_cast<int>(Key::Return);
    case SDLK_ESCAPE:
      return static_cast<int>(Key::Escape);
    case SDLK_AC_BACK:
      return static_cast<int>(Key::Escape);
    case SDLK_SPACE:
      return static_cast<int>(Key::Space);
    case SDLK_UP:
      return static_cast<int>(Key::UpArrow);
    case SDLK_DOWN:
      return static_cast<int>(Key::DownArrow);
    case SDLK_LEFT:
      return static_cast<int>(Key::LeftArrow);
    case SDLK_RIGHT:
      return static_cast<int>(Key::RightArrow);
    case SDLK_LSHIFT:
      return static_cast<int>(Key::LeftShift);
    case SDLK_RSHIFT:
      return static_cast<int>(Key::RightShift);
    case SDLK_LCTRL:
      return static_cast<int>(Key::LeftControl);
    case SDLK_RCTRL:
      return static_cast<int>(Key::RightControl);
    case SDLK_LALT:
      return static_cast<int>(Key::LeftAlt);
    case SDLK_RALT:
      return static_cast<int>(Key::RightAlt);
    case SDLK_DELETE:
      return static_cast<int>(Key::Delete);
    case SDLK_HOME:
      return static_cast<int>(Key::Home);
    case SDLK_END:
      return static_cast<int>(Key::End);
    case SDLK_PAGEUP:
      return static_cast<int>(Key::PageUp);
    case SDLK_PAGEDOWN:
      return static_cast<int>(Key::PageDown);
    case SDLK_MINUS:
      return static_cast<int>(Key::Minus);
    case SDLK_EQUALS:
      return static_cast<int>(Key::Equals);
    default:
      return static_cast<int>(Key::None);
  }
}

namespace {

// Screen direction of a swipe key (x right, y up); zero for other keys.
Engine::Vector2 SwipeDirection(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_w:
      return {0, 1};
    case SDLK_DOWN:
    case SDLK_s:
      return {0, -1};
    case SDLK_LEFT:
    case SDLK_a:
      return {-1, 0};
    case SDLK_RIGHT:
    case SDLK_d:
      return {1, 0};
    default:
      return {0, 0};
  }
}

}  // namespace

SdlInput::SdlInput(Engine::World& world, SdlWindow& window, InputActions actions)
    : world(world), window(window), actions(std::move(actions)) {}

void SdlInput::Poll() {
  Engine::Input& input = world.Service<Engine::Input>();
  SDL_Rect vp = window.Viewport();
  // Window pixels (origin top-left) → engine screen pixels (origin bottom-left).
  auto toScreen = [&](int x, int y) {
    Engine::Vector2 p = window.ToGamePixels(x, y);
    return Engine::Vector2{p.x, static_cast<float>(vp.h) - p.y};
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        actions.quit();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        OnKey(e.key);
        break;
      case SDL_MOUSEMOTION:
        input.PushMouseMove(toScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        input.PushMouseMove(toScreen(e.button.x, e.button.y));
        input.PushMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
        break;
      }
      case SDL_MOUSEWHEEL:
        input.PushScroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)});
        break;
      case SDL_WINDOWEVENT:
        OnWindow(e.window);
        break;
      default:
        break;
    }
  }
}

void SdlInput::OnKey(const SDL_KeyboardEvent& key) {
  Engine::Input& input = world.Service<Engine::Input>();
  bool down = key.type == SDL_KEYDOWN;
  if (down && !key.repeat) {
    if (key.keysym.sym == SDLK_F11) window.ToggleFullscreen();
    if (key.keysym.sym == SDLK_F12 && actions.screenshot) actions.screenshot();
    Engine::Vector2 swipe = SwipeDirection(key.keysym.sym);
    auto& synthetic = world.Service<Engine::SyntheticSwipe>();
    if (swipe.SqrMagnitude() > 0 && !synthetic.Busy()) {
      SDL_Rect vp = window.Viewport();
      synthetic.Queue(swipe, {static_cast<float>(vp.w) / 2, static_cast<float>(vp.h) / 2});
    }
  }
  if (key.repeat) return;
  auto engineKey = static_cast<Key>(ToEngineKey(key.keysym.sym));
  if (engineKey != Key::None) input.PushKey(engineKey, down);
}

void SdlInput::OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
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
      if (world.App().paused) world.SetPaused(false);
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window.UpdateViewport();
      break;
    default:
      break;
  }
}

}  // namespace Frontend
