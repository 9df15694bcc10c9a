#pragma once
// A page's keyboard events → the engine's keys, as the desktop maps its keys: letters and digits
// by the character the layout gives (so M mutes wherever M is), falling back to the key's place
// for layouts without Latin letters (WASD and M still work on a Cyrillic keyboard); the rest by
// the key's place.
#include <string_view>

#include "engine/input/Key.h"

namespace Frontend {

// `key` and `code` as KeyboardEvent names them ("a" / "KeyA", "ArrowUp" / "ArrowUp"); Key::None
// for keys the game does not know.
Engine::Key KeyFromDom(std::string_view key, std::string_view code);

// Whether the page keeps a key event from the browser (no scrolling on the arrows or Space, no
// focus moving on Tab): only keys the game uses, never with Ctrl, Alt or Meta held, and never
// the function keys (reload, full screen, developer tools stay the browser's).
bool PageTakesKey(Engine::Key key, bool ctrlAltOrMeta);

}  // namespace Frontend
