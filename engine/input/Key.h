#pragma once
// Keys the game can ask about. Mouse buttons are keys too (Mouse0 = left), so "any key" covers
// them, as a player pressing anything expects.
#include <cstddef>

namespace Engine {

enum class Key {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  BackQuote,
  Minus,
  Equals,
  LeftBracket,
  RightBracket,
  Backslash,
  Semicolon,
  Quote,
  Comma,
  Period,
  Slash,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Insert,
  Delete,
  Home,
  End,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Mouse0,
  Mouse1,
  Mouse2,
  // A game controller's buttons (the B button and Back also arrive as the back key).
  GamepadA,
  GamepadB,
  GamepadX,
  GamepadY,
  GamepadBack,
  GamepadStart,
  GamepadDPadUp,
  GamepadDPadDown,
  GamepadDPadLeft,
  GamepadDPadRight,
  Count  // not a key: the size of per-key tables
};

using KeyCode = Key;

// The mouse's buttons; the left one is the primary pointer, as the first finger is.
enum class MouseButton { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// The phone's back key arrives as Escape on every platform.
inline constexpr Key kBackKey = Key::Escape;

}  // namespace Engine
