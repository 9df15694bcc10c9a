/*
 * Turns a browser key event into an engine key by trying the typed character first, then the key's
 * position, then a table of named codes. A second function decides, from the resulting key and the
 * modifiers, whether the page keeps the event.
 */
#include "frontend/web/DomKeys.h"

#include <utility>

namespace Frontend {
using Engine::Key;

namespace {

constexpr std::pair<std::string_view, Key> kNamedCodes[] = {
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"Enter", Key::Return},
    {"NumpadEnter", Key::Return},
    {"Escape", Key::Escape},
    {"BrowserBack", Key::Escape},
    {"Space", Key::Space},
    {"ArrowUp", Key::UpArrow},
    {"ArrowDown", Key::DownArrow},
    {"ArrowLeft", Key::LeftArrow},
    {"ArrowRight", Key::RightArrow},
    {"ShiftLeft", Key::LeftShift},
    {"ShiftRight", Key::RightShift},
    {"ControlLeft", Key::LeftControl},
    {"ControlRight", Key::RightControl},
    {"AltLeft", Key::LeftAlt},
    {"AltRight", Key::RightAlt},
    {"Delete", Key::Delete},
    {"Home", Key::Home},
    {"End", Key::End},
    {"PageUp", Key::PageUp},
    {"PageDown", Key::PageDown},
    {"Minus", Key::Minus},
    {"Equal", Key::Equals},
};

// Relies on the engine's letters, digits and function keys each being numbered consecutively.
Key Offset(Key first, int by) { return static_cast<Key>(static_cast<int>(first) + by); }

// A single Latin letter or digit, as the layout gives it.
Key FromCharacter(std::string_view key) {
  // Names such as "Enter" are longer than one byte, and so are non-Latin letters in UTF-8; both
  // fall through to the key's code. A numpad 7 that types "7" becomes Alpha7 here.
  if (key.size() != 1) return Key::None;
  char c = key[0];
  if (c >= 'a' && c <= 'z') return Offset(Key::A, c - 'a');
  if (c >= 'A' && c <= 'Z') return Offset(Key::A, c - 'A');
  if (c >= '0' && c <= '9') return Offset(Key::Alpha0, c - '0');
  return Key::None;
}

// "KeyA".."KeyZ", "Digit0".."Digit9", "F1".."F12".
Key FromPlace(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return Offset(Key::A, code[3] - 'A');
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9')
    return Offset(Key::Alpha0, code[5] - '0');
  if (code.size() >= 2 && code.size() <= 3 && code[0] == 'F') {
    int n = 0;
    // "F12" gives 1, then 1 * 10 + 2 = 12, hence F1 + 11. "F0" and "F13" match nothing and end as
    // None.
    for (char c : code.substr(1)) {
      if (c < '0' || c > '9') return Key::None;
      n = n * 10 + (c - '0');
    }
    if (n >= 1 && n <= 12) return Offset(Key::F1, n - 1);
  }
  for (const auto& [name, engineKey] : kNamedCodes)
    if (name == code) return engineKey;
  return Key::None;
}

}  // namespace

Key KeyFromDom(std::string_view key, std::string_view code) {
  if (Key fromCharacter = FromCharacter(key); fromCharacter != Key::None) return fromCharacter;
  return FromPlace(code);
}

bool PageTakesKey(Key key, bool ctrlAltOrMeta) {
  if (key == Key::None || ctrlAltOrMeta) return false;
  // Relies on F1 to F12 being one unbroken range of the enum.
  return key < Key::F1 || key > Key::F12;
}

}  // namespace Frontend
