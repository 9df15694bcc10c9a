#include <gtest/gtest.h>

#include "frontend/web/DomKeys.h"

namespace {
using Engine::Key;
using Frontend::KeyFromDom;
using Frontend::PageTakesKey;

TEST(DomKeysTest, PageKeysBecomeTheKeysTheDesktopGives) {
  struct Case {
    const char* key;
    const char* code;
    Key expected;
  } cases[] = {
      {"ArrowUp", "ArrowUp", Key::UpArrow},
      {"ArrowLeft", "ArrowLeft", Key::LeftArrow},
      {"w", "KeyW", Key::W},
      {"W", "KeyW", Key::W},  // with Shift
      {"a", "KeyQ", Key::A},  // an AZERTY layout: the letter, as the desktop reads it
      {"m", "KeyM", Key::M},
      {"\xd1\x8c", "KeyM", Key::M},  // a Cyrillic layout: the key's place
      {"\xd1\x86", "KeyW", Key::W},
      {"7", "Digit7", Key::Alpha7},
      {"Escape", "Escape", Key::Escape},
      {"Enter", "Enter", Key::Return},
      {"Enter", "NumpadEnter", Key::Return},
      {" ", "Space", Key::Space},
      {"Tab", "Tab", Key::Tab},
      {"Shift", "ShiftLeft", Key::LeftShift},
      {"F12", "F12", Key::F12},
      {"F1", "F1", Key::F1},
      {"Unidentified", "F13", Key::None},
      {"ä", "Quote", Key::None},
      {"", "", Key::None},
      {"Dead", "Backquote", Key::None},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyFromDom(c.key, c.code), c.expected) << c.key << " / " << c.code;
}

TEST(DomKeysTest, ThePageKeepsOnlyGameKeysWithoutModifiersAndNeverFunctionKeys) {
  EXPECT_TRUE(PageTakesKey(Key::UpArrow, false));  // no page scrolling
  EXPECT_TRUE(PageTakesKey(Key::Space, false));
  EXPECT_TRUE(PageTakesKey(Key::Tab, false));  // the focus ring moves in the game, not the page
  EXPECT_FALSE(PageTakesKey(Key::R, true));    // Ctrl+R reloads
  EXPECT_FALSE(PageTakesKey(Key::F5, false));
  EXPECT_FALSE(PageTakesKey(Key::F11, false));
  EXPECT_FALSE(PageTakesKey(Key::F12, false));
  EXPECT_FALSE(PageTakesKey(Key::None, false));
}

}  // namespace
