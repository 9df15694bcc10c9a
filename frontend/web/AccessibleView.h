#pragma once
// What a screen reader is told of the game, which is one canvas to it: the window that is open
// (the innermost focus scope on the highest canvas) with its texts in reading order and its
// buttons (label, pressable or not, focused or not), and the texts marked to be announced. Plain
// C++, so the desktop tests check it; the page side is frontend/web/browser/DomMirror.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonUtility.h"

namespace Engine {
class World;
}
namespace Engine::UI {
class Button;
}

namespace Frontend {

struct AccessibleButton {
  std::uint64_t id = 0;  // the button's instance id, for a press from the page
  std::string label;
  bool enabled = true;
  bool focused = false;
};

struct AccessibleView {
  std::vector<std::string> texts;  // the first one is the window's title
  std::vector<AccessibleButton> buttons;
  std::vector<std::string> announced;  // current texts of the announced labels on screen
};

AccessibleView DescribeScreen(Engine::World& world);
// {"texts": [...], "buttons": [{"id", "label", "enabled", "focused"}], "announced": [...]}
Engine::Json ToJson(const AccessibleView& view);
// The button of that id when it is in the open window now; null otherwise.
Engine::UI::Button* AccessibleButtonById(Engine::World& world, std::uint64_t id);

}  // namespace Frontend
